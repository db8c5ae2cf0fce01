// Drawing a form from forms.json: each control as an element placed at its form's pixels, one
// CSS pixel each, and the title bar that boxes and windows share.

function fontFamily(font) {
  return font.families.map((family) => `"${family}"`).join(', ') + ', sans-serif';
}

// The font as the CSS font shorthand gives it.
export function cssFont(font) {
  return `${font.pixelHeight}px ${fontFamily(font)}`;
}

// scale: CSS pixels per form pixel, across and down; the text follows the across scale.
export function applyFont(element, font, scale = 1) {
  element.style.fontFamily = fontFamily(font);
  element.style.fontSize = `${font.pixelHeight * scale}px`;
}

export function place(element, rect, withSize, { across = 1, down = 1 } = {}) {
  element.style.left = `${rect.left * across}px`;
  element.style.top = `${rect.top * down}px`;
  if (withSize) {
    element.style.width = `${rect.width * across}px`;
    element.style.height = `${rect.height * down}px`;
  }
}

function describe(element, control) {
  // A group is named by its caption, which it holds; a label by the text it shows.
  if (control.accessibleName && control.kind !== 'group' && control.kind !== 'label') {
    element.setAttribute('aria-label', control.accessibleName);
  }
  if (control.accessibleDescription) {
    element.setAttribute('aria-description', control.accessibleDescription);
  }
}

// A field with everything that all fields share, to be copied: one copy costs less than setting
// each of those on each of the form's many fields.
function fieldTemplate(fieldMaxLength) {
  const field = document.createElement('input');
  field.type = 'text';
  field.className = 'field';
  field.maxLength = fieldMaxLength;
  field.spellcheck = false;
  field.autocomplete = 'off';
  field.setAttribute('autocapitalize', 'off');
  field.setAttribute('autocorrect', 'off');
  // A number may be typed with a sign, in hexadecimal after "$" or "x": only a keyboard of
  // letters has them all.
  field.inputMode = 'text';
  return field;
}

function createControl(control, fieldTemplate, id) {
  switch (control.kind) {
    case 'group': {
      const group = document.createElement('div');
      group.className = 'group';
      group.setAttribute('role', 'group');
      const caption = document.createElement('span');
      caption.className = 'group-caption';
      caption.id = `${id}.caption`;
      caption.textContent = control.text;
      // The caption names the group, and is read as that name only, not again as its content.
      caption.setAttribute('aria-hidden', 'true');
      group.setAttribute('aria-labelledby', caption.id);
      group.append(caption);
      return group;
    }
    case 'editableField':
    case 'readOnlyField': {
      const field = fieldTemplate.cloneNode(false);
      field.readOnly = control.kind === 'readOnlyField';
      field.value = control.text;
      return field;
    }
    case 'button':
    case 'hiddenButton': {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'button';
      button.textContent = control.text;
      button.hidden = control.kind === 'hiddenButton';
      return button;
    }
    case 'label': {
      const label = document.createElement('span');
      label.className = control.dockedTopCentred ? 'label docked' : 'label';
      label.textContent = control.text;
      return label;
    }
    case 'tile': {
      const tile = document.createElement('div');
      tile.className = 'tile';
      tile.setAttribute('aria-hidden', 'true');
      return tile;
    }
    default:
      throw new Error(`a control of an unknown kind: ${control.kind}`);
  }
}

// Draws form's controls into surface, each container before what it holds, at 1 CSS pixel per
// form pixel, every field taking at most fieldMaxLength characters. Returns the elements by
// control name and the tab sequence's elements.
export function drawForm(form, surface, fieldMaxLength) {
  surface.classList.add('surface');
  applyFont(surface, form.font);
  const elements = new Map();
  const field = fieldTemplate(fieldMaxLength);
  form.controls.forEach((control) => {
    const id = `${form.name}.${control.name}`;
    const element = createControl(control, field, id);
    element.id = id;
    element.setAttribute('data-name', control.name);
    // Its place, font and colour in one declaration, read once: what place, applyFont and a
    // colour would set one property at a time.
    let style = '';
    if (control.kind !== 'label' || !control.dockedTopCentred) {
      const { left, top, width, height } = control.rect;
      style += `left: ${left}px; top: ${top}px;`;
      if (control.kind !== 'label') style += ` width: ${width}px; height: ${height}px;`;
    }
    if (control.font) {
      style += ` font-family: ${fontFamily(control.font)}; font-size: ${control.font.pixelHeight}px;`;
    }
    if (control.textColour) style += ` color: ${control.textColour};`;
    if (style) element.style.cssText = style;
    if (control.tooltip) element.setAttribute('data-tooltip', control.tooltip);
    describe(element, control);
    (control.parent ? elements.get(control.parent) : surface).append(element);
    elements.set(control.name, element);
  });
  const tabStops = form.tabSequence.map((name) => elements.get(name));
  return { elements, tabStops };
}

// Condenses each read-only field's text, just enough, where the engine lays it out wider than
// the field's room. WebKitGTK, at one device pixel per CSS pixel, advances every glyph by whole
// pixels, which makes a heading of the 11-px font up to 3 px wider than its design ("Lumiere"
// 38.9 px in a room of 37); an engine that advances by the font's fractions fits every text and
// is left alone. The spacing is in em, so that it scales with the text in either arrangement.
export function condenseToFit(surface) {
  const fields = [...surface.querySelectorAll('input[readonly]')];
  if (fields.length === 0) return;
  // Measured on a canvas, which lays nothing out, in each field's font as drawForm gave it (a
  // field inherits the surface's unless it has its own); every field has the same frame. Only a
  // text to condense is measured again as laid out, where kerning and spacing meet.
  const canvas = document.createElement('canvas').getContext('2d');
  const surfaceFont = getComputedStyle(surface).font;
  const frame = getComputedStyle(fields[0]);
  const inset = ['borderLeftWidth', 'borderRightWidth', 'paddingLeft', 'paddingRight']
    .reduce((sum, property) => sum + parseFloat(frame[property]), 0);
  let canvasFont = '';
  let measure = null;
  const laidOutWidth = (text, font, spacing) => {
    if (!measure) {
      measure = document.createElement('span');
      measure.style.cssText = 'position: absolute; visibility: hidden; white-space: pre;';
      document.body.append(measure);
    }
    measure.style.font = font;
    measure.style.letterSpacing = spacing;
    measure.textContent = text;
    return measure.getBoundingClientRect().width;
  };
  // A spacing, in em, that takes at least the given width in pixels off a text of n characters
  // (letter spacing follows every character).
  const tighter = (em, pixels, n, fontSize) =>
    (Math.round(em * 1e4) - Math.ceil((pixels / n / fontSize) * 1e4)) / 1e4;
  for (const field of fields) {
    const text = field.value;
    const font = field.style.fontFamily ? `${field.style.fontSize} ${field.style.fontFamily}` : surfaceFont;
    if (font !== canvasFont) {
      canvasFont = font;
      canvas.font = font;
    }
    // The width as placed, which needs no layout either.
    const room = parseFloat(field.style.width) - inset;
    let over = canvas.measureText(text).width - room;
    if (over <= 0) continue;
    // The layout rounds spacing to its own units: a step or two more takes up what is left.
    const fontSize = parseFloat(getComputedStyle(field).fontSize);
    let em = 0;
    for (let step = 0; step < 3 && over > 0; ++step) {
      em = tighter(em, over, text.length, fontSize);
      over = laidOutWidth(text, font, `${em}em`) - room;
    }
    field.style.letterSpacing = `${em}em`;
  }
  measure?.remove();
}

// The surface covers every control: labels are as large as their text, known once drawn.
// Returns the size it takes.
export function coverControls(surface) {
  let right = 0;
  let bottom = 0;
  for (const child of surface.children) {
    right = Math.max(right, child.offsetLeft + child.offsetWidth);
    bottom = Math.max(bottom, child.offsetTop + child.offsetHeight);
  }
  surface.style.width = `${right}px`;
  surface.style.height = `${bottom}px`;
  return { width: right, height: bottom };
}

// The title bar of a box or window; its caption, with the given id, labels the dialog.
export function createTitleBar(text, id) {
  const titleBar = document.createElement('div');
  titleBar.className = 'title-bar';
  const caption = document.createElement('span');
  caption.className = 'caption';
  caption.id = id;
  caption.textContent = text;
  titleBar.append(caption);
  return { titleBar, caption };
}
