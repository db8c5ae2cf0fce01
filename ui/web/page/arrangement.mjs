// The main window's two arrangements of the same elements. Where the viewport is as wide as the
// window's controls and a mouse points, the form's own places at one CSS pixel per form pixel.
// Where it is narrower (a small window, a large zoom) or a finger points (a phone, a tablet), one
// column of the window's blocks, each keeping its own grid, scaled so that its text can be read
// and its controls hit with a thumb. The page switches between them as the viewport or the
// pointer changes; the elements stay the same, so their texts, the focus, the selection and an
// open box are never lost.

import { applyFont, coverControls, place } from './drawing.mjs';

// The smallest text that a phone shows legibly, and the smallest targets for a touch screen and
// for a mouse, in CSS pixels.
export const minimumTextPx = 16;
const touchTargetPx = 44;
const pointerTargetPx = 24;
// Room between the column's blocks and at its sides.
const columnGapPx = 8;

// The red of the form: a spell whose damage passes the armour class.
const passingColour = '#ff0000';

const targetKinds = new Set(['editableField', 'readOnlyField', 'button']);

// The column's blocks, in reading order: the groups where the user types, the window's own
// buttons (those side by side make one row), the groups that show results, then the rest. Each
// kind keeps the order of the form's tab sequence, or left to right.
function columnBlocks(form) {
  const topLevel = form.controls.filter((control) => !control.parent && control.kind !== 'hiddenButton');
  const children = new Map();
  for (const control of form.controls) {
    if (!control.parent) continue;
    if (!children.has(control.parent)) children.set(control.parent, []);
    children.get(control.parent).push(control);
  }
  const childrenOf = (group) => children.get(group.name) || [];
  // Where each name first stands in the tab sequence; a group's first stop is its children's
  // earliest, worked out once for each group rather than on each comparison of the sort.
  const stops = new Map();
  form.tabSequence.forEach((name, at) => {
    if (!stops.has(name)) stops.set(name, at);
  });
  const firstStop = (group) => Math.min(form.tabSequence.length,
    ...childrenOf(group).map((child) => stops.get(child.name) ?? Infinity));
  const firstStops = new Map(topLevel.map((control) => [control.name, firstStop(control)]));
  const groups = topLevel.filter((control) => control.kind === 'group')
    .sort((a, b) => firstStops.get(a.name) - firstStops.get(b.name));
  const isInput = (group) => childrenOf(group).some((control) => control.kind === 'editableField');
  const buttonRows = new Map();
  for (const button of topLevel.filter((control) => control.kind === 'button')) {
    if (!buttonRows.has(button.rect.top)) buttonRows.set(button.rect.top, []);
    buttonRows.get(button.rect.top).push(button);
  }
  const rows = [...buttonRows.entries()].sort(([a], [b]) => a - b)
    .map(([, row]) => row.sort((a, b) => a.rect.left - b.rect.left));
  const others = topLevel.filter((control) => control.kind !== 'group' && control.kind !== 'button');
  return [
    ...groups.filter(isInput).map((group) => [group]),
    ...rows,
    ...groups.filter((group) => !isInput(group)).map((group) => [group]),
    ...others.map((control) => [control]),
  ];
}

// CSS pixels per form pixel across and down in the narrow arrangement: text of the form's
// height drawn at the smallest legible size, its narrowest and lowest targets as large as a
// touch screen (coarse) or a mouse needs.
export function narrowScales(form, coarse) {
  const targets = form.controls.filter((control) => targetKinds.has(control.kind));
  const narrowest = Math.min(...targets.map((control) => control.rect.width));
  const lowest = Math.min(...targets.map((control) => control.rect.height));
  const target = coarse ? touchTargetPx : pointerTargetPx;
  const across = Math.max(minimumTextPx / form.font.pixelHeight, target / narrowest);
  return { across, down: Math.max(across, target / lowest) };
}

// The narrow arrangement of form: CSS pixels per form pixel across and down, every control's
// rectangle (those in a group relative to it) and the surface's size. sizeOf(control) gives the
// drawn size of a control sized to its text, at the across scale. coarse: a touch screen.
export function narrowArrangement(form, { coarse, sizeOf }) {
  const { across, down } = narrowScales(form, coarse);
  const rects = new Map();
  for (const control of form.controls) {
    if (!control.parent) continue;
    const { left, top, width, height } = control.rect;
    rects.set(control.name, { left: left * across, top: top * down, width: width * across,
      height: height * down });
  }
  let bottom = columnGapPx;
  let widest = 0;
  for (const block of columnBlocks(form)) {
    const sizes = block.map((control) => (control.rect.width > 0
      ? { width: control.rect.width * across, height: control.rect.height * down }
      : sizeOf(control)));
    const left = Math.min(...block.map((control) => control.rect.left));
    const top = Math.min(...block.map((control) => control.rect.top));
    let right = 0;
    let height = 0;
    block.forEach((control, at) => {
      const rect = { left: columnGapPx + (control.rect.left - left) * across,
        top: bottom + (control.rect.top - top) * down, ...sizes[at] };
      rects.set(control.name, rect);
      right = Math.max(right, rect.left + rect.width);
      height = Math.max(height, rect.top + rect.height - bottom);
    });
    widest = Math.max(widest, right);
    bottom += height + columnGapPx;
  }
  return { across, down, rects, width: widest + columnGapPx, height: bottom };
}

function channels(colour) {
  const hex = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(colour);
  if (hex) return hex.slice(1).map((pair) => parseInt(pair, 16));
  const rgb = /^rgba?\((\d+), (\d+), (\d+)/.exec(colour);
  if (rgb) return rgb.slice(1).map(Number);
  throw new Error(`a colour of an unknown form: ${colour}`);
}

function luminance(colour) {
  const [r, g, b] = channels(colour).map((channel) => {
    const c = channel / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

export function contrastRatio(first, second) {
  const [lighter, darker] = [luminance(first), luminance(second)].sort((a, b) => b - a);
  return (lighter + 0.05) / (darker + 0.05);
}

// colour, darkened as little as it takes to be read as ordinary text on background (WCAG AA,
// 4.5:1); a colour that already reads is kept.
export function legibleColour(colour, background) {
  const [r, g, b] = channels(colour);
  for (let kept = 1; kept > 0; kept -= 0.01) {
    const hex = [r, g, b].map((channel) => Math.round(channel * kept).toString(16).padStart(2, '0'));
    const candidate = `#${hex.join('')}`;
    if (contrastRatio(candidate, background) >= 4.5) return candidate;
  }
  return '#000000';
}

// The drawn boxes of the window's labels, which are sized to their text, by control name. Unless
// one of the window's controls has the focus, which the browser could move away from a control
// taken out of the layout, the others are out of it meanwhile: the measure then lays out the
// labels alone, and the whole window is laid out once, in its arrangement.
function measureLabels(surface, elements, labels) {
  const alone = !surface.contains(document.activeElement);
  if (alone) surface.classList.add('measuring-labels');
  const boxes = new Map(labels.map((control) => [control.name, sizeDrawn(elements.get(control.name))]));
  if (alone) surface.classList.remove('measuring-labels');
  return boxes;
}

function sizeDrawn(element) {
  return { width: element.offsetWidth, height: element.offsetHeight,
    right: element.offsetLeft + element.offsetWidth };
}

// Lays the main window's elements out in the arrangement that the viewport calls for, and again
// whenever that changes. Returns the arrangement: scale(), the CSS pixels per form pixel of the
// page's own text in it (1 for the form's places); onChange(listener), called after each change
// with that scale; and revealResults(control), which in the column scrolls the page to what a
// run started by control wrote.
//
// A touch screen always gets the column. The form's grid at one CSS pixel per form pixel has
// 11-px text and 21-px targets, too small for a thumb, and at a thumb's scale (16-px text, 44-px
// targets) its controls take 1111 × 821 px: more than any phone in either orientation, where it
// would scroll both ways. The column fits every width from 320 px and scrolls one way only, so a
// phone on its side keeps the arrangement it had upright.
export function followViewport(form, surface, elements) {
  const topLevel = form.controls.filter((control) => !control.parent && control.kind !== 'hiddenButton');
  const labels = topLevel.filter((control) => control.kind === 'label');
  // The width that the form's own places cover, as coverControls would find it once drawn: the
  // controls placed with their sizes need no layout to tell it.
  const desktopLabels = measureLabels(surface, elements, labels);
  const desktopWidth = Math.max(0, ...topLevel.map((control) => {
    const label = desktopLabels.get(control.name);
    return label ? label.right : control.rect.left + control.rect.width;
  }));
  const wide = window.matchMedia(`(min-width: ${desktopWidth}px)`);
  const coarse = window.matchMedia('(pointer: coarse)');
  const coloured = form.controls.filter((control) => control.textColour);
  // What the colour of a spell's name says, also said by a drawn mark that assistive technology
  // skips: the field's description already says it.
  const marks = new Map(coloured.map((control) => {
    const mark = document.createElement('span');
    mark.className = 'mark';
    mark.dataset.mark = control.textColour.toLowerCase() === passingColour ? 'passes' : 'fails';
    mark.dataset.for = control.name;
    mark.setAttribute('aria-hidden', 'true');
    mark.hidden = true;
    elements.get(control.parent).append(mark);
    return [control.name, mark];
  }));
  let scaleNow = 1;
  const listeners = [];
  const still = window.matchMedia('(prefers-reduced-motion: reduce)');

  const fonted = form.controls.filter((control) => control.font);
  const laidOut = (control) => control.kind !== 'label' || !control.dockedTopCentred;

  function desktop() {
    applyFont(surface, form.font);
    for (const control of form.controls) {
      const element = elements.get(control.name);
      if (laidOut(control)) place(element, control.rect, control.kind !== 'label');
    }
    for (const control of fonted) applyFont(elements.get(control.name), control.font);
    for (const control of coloured) {
      const field = elements.get(control.name);
      field.style.color = control.textColour;
      const mark = marks.get(control.name);
      mark.hidden = true;
      mark.style.color = '';
    }
    surface.style.removeProperty('--scale');
    document.documentElement.classList.remove('narrow');
    coverControls(surface);
  }

  function narrow() {
    document.documentElement.classList.add('narrow');
    // Text sized to its content is measured at the new scale before the column is made.
    const { across } = narrowScales(form, coarse.matches);
    applyFont(surface, form.font, across);
    for (const control of fonted) applyFont(elements.get(control.name), control.font, across);
    const labelBoxes = measureLabels(surface, elements, labels);
    const sizeOf = (control) => {
      const { width, height } = labelBoxes.get(control.name) || sizeDrawn(elements.get(control.name));
      return { width, height };
    };
    const arrangement = narrowArrangement(form, { coarse: coarse.matches, sizeOf });
    surface.style.setProperty('--scale', String(arrangement.across));
    for (const control of form.controls) {
      const rect = arrangement.rects.get(control.name);
      if (rect && laidOut(control)) {
        place(elements.get(control.name), rect, control.kind !== 'label');
      }
    }
    // Every background read before any colour is set: a read after a change would work the
    // styles out again. The same colour on the same background is made legible once: the
    // window's 35 coloured fields have two colours.
    const legibleOn = new Map();
    const legible = coloured.map((control) => {
      const background = getComputedStyle(elements.get(control.name)).backgroundColor;
      const key = `${control.textColour} ${background}`;
      if (!legibleOn.has(key)) legibleOn.set(key, legibleColour(control.textColour, background));
      return legibleOn.get(key);
    });
    coloured.forEach((control, at) => {
      const field = elements.get(control.name);
      field.style.color = legible[at];
      // In the group's margin before the field: the field's text has no room to spare.
      const rect = arrangement.rects.get(control.name);
      const mark = marks.get(control.name);
      place(mark, { left: 0, top: rect.top, width: rect.left, height: rect.height }, true);
      mark.style.color = field.style.color;
      mark.hidden = false;
    });
    surface.style.width = `${arrangement.width}px`;
    surface.style.height = `${arrangement.height}px`;
    return arrangement.across;
  }

  function arrange() {
    if (wide.matches && !coarse.matches) {
      desktop();
      scaleNow = 1;
    } else {
      scaleNow = narrow();
    }
    for (const listener of listeners) listener(scaleNow);
  }
  wide.addEventListener('change', arrange);
  // A touch screen's arrival or departure changes the arrangement, or the column's targets.
  coarse.addEventListener('change', arrange);
  arrange();
  return {
    scale: () => scaleNow,
    onChange: (listener) => listeners.push(listener),
    // The results' groups follow the window's buttons in the column: with the control at the
    // top of the screen, they fill the rest of it, and the control, which keeps the focus,
    // stays in sight. Measured with the next frame, which lays the written fields out anyway,
    // rather than at once, which would lay them out for this alone.
    revealResults(control) {
      if (scaleNow === 1) return;
      requestAnimationFrame(() => {
        const top = control.getBoundingClientRect().top + window.scrollY - columnGapPx;
        window.scrollTo({ top, behavior: still.matches ? 'instant' : 'smooth' });
      });
    },
  };
}
