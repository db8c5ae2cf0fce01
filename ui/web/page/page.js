// The web edition's page: draws the three windows from forms.json, the forms as the build wrote
// them, and runs the main window's handlers in Thaumix.wasm. Data flows one way: a click goes
// into the core, which reads each field's current text from here, writes each result back as it
// computes it, and clicks the hidden buttons of the schools' runs through this page, as the
// desktop programs do through their toolkits. Everything shown as a box or a window is the
// page's own, modal through <dialog>.
'use strict';

(() => {
  // ---- Loading ----------------------------------------------------------------------------

  async function fetched(path) {
    const response = await fetch(path);
    if (!response.ok) throw new Error(`${path}: ${response.status}`);
    return response;
  }

  // The page's files: the forms and the core's bytes. A page that carries them itself (the single
  // file) sets window.vrelAssets before this script runs.
  async function loadAssets() {
    if (window.vrelAssets) return window.vrelAssets;
    const [forms, core] = await Promise.all([
      fetched('forms.json').then((response) => response.json()),
      fetched('Thaumix.wasm').then((response) => response.arrayBuffer()),
    ]);
    return { forms, core };
  }

  // ---- The core ---------------------------------------------------------------------------

  const utf8Decoder = new TextDecoder();
  const utf8Encoder = new TextEncoder();

  // No exception may cross the core's frames, whose unwinding it would skip: an import answers 1
  // when done, 0 when it failed, and the core turns that into a failure of its own, reported in
  // a box like any other.
  function guardedImports(imports) {
    return Object.fromEntries(Object.entries(imports).map(([name, body]) => [name, (...args) => {
      try {
        body(...args);
        return 1;
      } catch (error) {
        console.error(error);
        return 0;
      }
    }]));
  }

  // The core's module with the page's side of its imports. A field comes as its control's
  // number in the main form.
  async function startCore(bytes, page) {
    let core = null;
    const memory = (at, length) => new Uint8Array(core.memory.buffer, at, length);
    const text = (at, length) => utf8Decoder.decode(memory(at, length));
    const imports = {
      page: guardedImports({
        readField(index) {
          const encoded = utf8Encoder.encode(page.fieldText(index));
          const buffer = core.receiveText(encoded.length);
          memory(buffer, encoded.length).set(encoded);
        },
        writeField(index, textAt, textLength) {
          page.setFieldText(index, text(textAt, textLength));
        },
        raiseClick(index) {
          page.raiseClick(index);
        },
        showMessage(icon, textAt, textLength, typedOffset, typedLength) {
          // Byte offsets within the UTF-8 text; -1 when nothing in it was typed by the user.
          const parts = typedLength < 0
            ? [text(textAt, textLength), null, '']
            : [text(textAt, typedOffset), text(textAt + typedOffset, typedLength),
              text(textAt + typedOffset + typedLength, textLength - typedOffset - typedLength)];
          page.showMessage(icon === 1 ? 'error' : 'none', parts);
        },
        showModalWindow(at, length) {
          page.showModalWindow(text(at, length));
        },
        closeMainWindow() {
          page.closeMainWindow();
        },
      }),
      env: { emscripten_notify_memory_growth() {} },
      wasi_snapshot_preview1: {
        proc_exit(code) {
          throw new Error(`the core stopped (${code})`);
        },
      },
    };
    const { instance } = await WebAssembly.instantiate(bytes, imports);
    core = instance.exports;
    if (core._initialize) core._initialize();
    return core;
  }

  // ---- Drawing a form ---------------------------------------------------------------------

  function fontFamily(font) {
    return font.families.map((family) => `"${family}"`).join(', ') + ', sans-serif';
  }

  function applyFont(element, font) {
    element.style.fontFamily = fontFamily(font);
    element.style.fontSize = `${font.pixelHeight}px`;
  }

  function place(element, rect, withSize) {
    element.style.left = `${rect.left}px`;
    element.style.top = `${rect.top}px`;
    if (withSize) {
      element.style.width = `${rect.width}px`;
      element.style.height = `${rect.height}px`;
    }
  }

  function describe(element, control) {
    if (control.accessibleName) element.setAttribute('aria-label', control.accessibleName);
    if (control.accessibleDescription) {
      element.setAttribute('aria-description', control.accessibleDescription);
    }
  }

  function createControl(control) {
    switch (control.kind) {
      case 'group': {
        const group = document.createElement('div');
        group.className = 'group';
        group.setAttribute('role', 'group');
        const caption = document.createElement('span');
        caption.className = 'group-caption';
        caption.textContent = control.text;
        caption.setAttribute('aria-hidden', 'true');
        group.append(caption);
        return group;
      }
      case 'editableField':
      case 'readOnlyField': {
        const field = document.createElement('input');
        field.type = 'text';
        field.className = 'field';
        field.readOnly = control.kind === 'readOnlyField';
        field.value = control.text;
        field.spellcheck = false;
        field.autocomplete = 'off';
        field.setAttribute('autocapitalize', 'off');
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
  // form pixel. Returns the elements by control name and the tab sequence's elements.
  function drawForm(form, surface) {
    surface.classList.add('surface');
    applyFont(surface, form.font);
    const elements = new Map();
    form.controls.forEach((control) => {
      const element = createControl(control);
      element.id = `${form.name}.${control.name}`;
      element.dataset.name = control.name;
      if (control.kind !== 'label' || !control.dockedTopCentred) {
        place(element, control.rect, control.kind !== 'label');
      }
      if (control.font) applyFont(element, control.font);
      if (control.textColour) element.style.color = control.textColour;
      if (control.tooltip) element.dataset.tooltip = control.tooltip;
      describe(element, control);
      (control.parent ? elements.get(control.parent) : surface).append(element);
      elements.set(control.name, element);
    });
    const tabStops = form.tabSequence.map((name) => elements.get(name));
    return { elements, tabStops };
  }

  // The surface covers every control: labels are as large as their text, known once drawn.
  function coverControls(surface) {
    let right = 0;
    let bottom = 0;
    for (const child of surface.children) {
      right = Math.max(right, child.offsetLeft + child.offsetWidth);
      bottom = Math.max(bottom, child.offsetTop + child.offsetHeight);
    }
    surface.style.width = `${right}px`;
    surface.style.height = `${bottom}px`;
  }

  // ---- Keyboard focus ---------------------------------------------------------------------

  // A field entered from the keyboard has its whole text selected, so that typing replaces it.
  function focusFromKeyboard(element) {
    element.focus();
    if (element instanceof HTMLInputElement) element.select();
  }

  // Tab and Shift+Tab go round the window's tab stops, in the form's order, never leaving it.
  function cycleTab(event, tabStops) {
    const at = tabStops.indexOf(document.activeElement);
    const step = event.shiftKey ? -1 : 1;
    const next = at < 0
      ? (event.shiftKey ? tabStops.length - 1 : 0)
      : (at + step + tabStops.length) % tabStops.length;
    focusFromKeyboard(tabStops[next]);
  }

  // ---- Pasting ----------------------------------------------------------------------------

  function firstLine(text) {
    const end = text.search(/[\r\n\u2028\u2029]/);
    return end < 0 ? text : text.slice(0, end);
  }

  // A pasted text keeps its first line, where an <input> would join its lines.
  function pasteFirstLine(event) {
    const field = event.target;
    if (!(field instanceof HTMLInputElement) || field.readOnly) return;
    event.preventDefault();
    const pasted = firstLine(event.clipboardData.getData('text/plain'));
    if (pasted === '' && field.selectionStart === field.selectionEnd) return;
    // insertText keeps the browser's undo; setRangeText where a browser has no such command.
    if (!document.execCommand('insertText', false, pasted)) {
      field.setRangeText(pasted, field.selectionStart, field.selectionEnd, 'end');
      field.dispatchEvent(new Event('input', { bubbles: true }));
    }
  }

  // ---- Tooltips ---------------------------------------------------------------------------

  // The page's own tooltip: shown once the mouse has rested wakeUpMs over a control that has one,
  // hidden after shownMs; while one shows, moving onto another control that has one shows its
  // tooltip at once.
  function installTooltips(timing) {
    const tip = document.createElement('div');
    tip.className = 'tooltip';
    tip.setAttribute('role', 'tooltip');
    tip.hidden = true;
    document.body.append(tip);
    let over = null;
    let shownFor = null;
    let waking = 0;
    let sleeping = 0;
    let pointer = { x: 0, y: 0 };

    const hide = () => {
      clearTimeout(waking);
      clearTimeout(sleeping);
      tip.hidden = true;
      shownFor = null;
    };
    const show = (element) => {
      clearTimeout(waking);
      clearTimeout(sleeping);
      tip.textContent = element.dataset.tooltip;
      tip.hidden = false;
      // Below and right of the pointer, kept inside the viewport.
      const width = tip.offsetWidth;
      const height = tip.offsetHeight;
      const left = Math.min(pointer.x + 2, document.documentElement.clientWidth - width);
      const below = pointer.y + 20;
      const top = below + height > document.documentElement.clientHeight
        ? pointer.y - height - 4 : below;
      tip.style.left = `${Math.max(0, left)}px`;
      tip.style.top = `${Math.max(0, top)}px`;
      shownFor = element;
      sleeping = setTimeout(hide, timing.shownMs);
    };

    document.addEventListener('pointermove', (event) => {
      pointer = { x: event.clientX, y: event.clientY };
      const target = event.target instanceof Element
        ? event.target.closest('[data-tooltip]') : null;
      if (target === over) return;
      over = target;
      if (target === null) {
        hide();
      } else if (shownFor !== null) {
        show(target);
      } else {
        clearTimeout(waking);
        waking = setTimeout(() => show(target), timing.wakeUpMs);
      }
    });
    document.addEventListener('pointerleave', () => {
      over = null;
      hide();
    });
    for (const type of ['pointerdown', 'keydown', 'wheel']) {
      document.addEventListener(type, hide, true);
    }
    return { hide };
  }

  // ---- Boxes ------------------------------------------------------------------------------

  // The title bar of a box or window; its caption, with the given id, labels the dialog.
  function createTitleBar(text, id) {
    const titleBar = document.createElement('div');
    titleBar.className = 'title-bar';
    const caption = document.createElement('span');
    caption.className = 'caption';
    caption.id = id;
    caption.textContent = text;
    titleBar.append(caption);
    return { titleBar, caption };
  }

  // A modal box with one OK, which Enter (OK has the focus) and Escape press. The text is set as
  // text, never as markup; the part the user typed (null: none), even an empty one, is isolated,
  // so that a right-to-left text stays apart from the French sentence around it, which reads
  // left to right.
  function showBox(title, icon, [before, typed, after]) {
    const box = document.createElement('dialog');
    box.className = 'box';
    const { titleBar, caption } = createTitleBar(title,
      `box-caption-${showBox.count = (showBox.count || 0) + 1}`);
    const body = document.createElement('div');
    body.className = 'box-body';
    if (icon === 'error') {
      const image = document.createElement('div');
      image.className = 'icon-error';
      image.setAttribute('role', 'img');
      image.setAttribute('aria-label', 'Erreur');
      body.append(image);
    }
    const message = document.createElement('p');
    message.className = 'box-text';
    message.dir = 'ltr';
    message.id = `${caption.id}-text`;
    message.append(before);
    if (typed !== null) {
      const isolated = document.createElement('bdi');
      isolated.textContent = typed;
      message.append(isolated);
    }
    message.append(after);
    body.append(message);
    const buttons = document.createElement('div');
    buttons.className = 'box-buttons';
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'button';
    ok.textContent = 'OK';
    ok.addEventListener('click', () => box.close());
    // Enter presses OK wherever the focus is in the box, as Escape does.
    box.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      box.close();
    });
    buttons.append(ok);
    box.append(titleBar, body, buttons);
    box.setAttribute('aria-labelledby', caption.id);
    box.setAttribute('aria-describedby', message.id);
    box.addEventListener('close', () => box.remove());
    document.body.append(box);
    box.showModal();
    ok.focus();
    return box;
  }

  // ---- Help and About ---------------------------------------------------------------------

  // An in-page window over the main one, created once and only shown and hidden afterwards, so
  // that it reopens where, and as large as, it was left. Its outer rectangle is the form's, placed
  // as the form places it against the main window; dragged by its title bar, it moves.
  function createStaticWindow(form, mainForm) {
    const window_ = document.createElement('dialog');
    window_.className = 'static-window';
    window_.id = form.name;
    const { titleBar, caption } = createTitleBar(form.caption, `${form.name}-caption`);
    const closeBox = document.createElement('button');
    closeBox.type = 'button';
    closeBox.className = 'close-box';
    closeBox.setAttribute('aria-label', 'Fermer');
    closeBox.tabIndex = -1;
    closeBox.addEventListener('click', () => window_.close());
    titleBar.append(closeBox);
    const client = document.createElement('div');
    client.className = 'client';
    const surface = document.createElement('div');
    client.append(surface);
    window_.append(titleBar, client);
    window_.setAttribute('aria-labelledby', caption.id);
    window_.style.left = `${form.outer.left - mainForm.outer.left}px`;
    window_.style.top = `${form.outer.top - mainForm.outer.top}px`;
    window_.style.width = `${form.outer.width}px`;
    window_.style.height = `${form.outer.height}px`;
    drawForm(form, surface);
    document.body.append(window_);
    // The client has the keyboard focus, so that Escape reaches the window and nothing behind it.
    client.tabIndex = -1;
    window_.addEventListener('cancel', (event) => {
      event.preventDefault();
      window_.close();
    });
    dragByTitleBar(window_, titleBar);
    let measured = false;
    return {
      element: window_,
      show() {
        window_.showModal();
        keepTitleBarInView(window_);
        // Labels have their size only once shown.
        if (!measured) coverControls(surface);
        measured = true;
        client.focus();
      },
    };
  }

  // A window left, or first placed, beyond a viewport smaller than the form's screen comes back
  // far enough that its title bar can be reached; a place within the viewport stays.
  function keepTitleBarInView(window_) {
    const viewport = document.documentElement;
    const left = Math.min(window_.offsetLeft, Math.max(0, viewport.clientWidth - window_.offsetWidth));
    const top = Math.min(window_.offsetTop, Math.max(0, viewport.clientHeight - window_.offsetHeight));
    window_.style.left = `${Math.max(0, left)}px`;
    window_.style.top = `${Math.max(0, top)}px`;
  }

  function dragByTitleBar(window_, titleBar) {
    titleBar.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || event.target.closest('.close-box')) return;
      event.preventDefault();
      titleBar.setPointerCapture(event.pointerId);
      const start = { x: event.clientX, y: event.clientY };
      const from = { left: window_.offsetLeft, top: window_.offsetTop };
      const move = (moved) => {
        window_.style.left = `${from.left + moved.clientX - start.x}px`;
        window_.style.top = `${from.top + moved.clientY - start.y}px`;
      };
      const end = () => {
        titleBar.removeEventListener('pointermove', move);
        titleBar.removeEventListener('pointerup', end);
        titleBar.removeEventListener('pointercancel', end);
      };
      titleBar.addEventListener('pointermove', move);
      titleBar.addEventListener('pointerup', end);
      titleBar.addEventListener('pointercancel', end);
    });
  }

  // ---- The menu bar -----------------------------------------------------------------------

  function keyedCaption([before, key, after]) {
    const fragment = document.createDocumentFragment();
    fragment.append(before);
    if (key !== '') {
      const underlined = document.createElement('u');
      underlined.textContent = key;
      fragment.append(underlined, after);
    }
    return fragment;
  }

  const accessKeyOf = (caption) => caption[1].toLocaleLowerCase('fr');

  // A menu bar as the desktop's: a click opens a menu; F10 enters the bar from the keyboard,
  // Alt with a menu's key opens it; in an open menu an item's key or Enter runs it; the arrows
  // move; Escape goes back a step and then to the field the keyboard left, as it was.
  function createMenuBar(menuBar, runCommand) {
    const bar = document.createElement('div');
    bar.className = 'menu-bar';
    bar.setAttribute('role', 'menubar');
    bar.id = menuBar.name;
    const menus = menuBar.menus.map((menu, menuIndex) => {
      const title = document.createElement('div');
      title.className = 'menu-title';
      title.id = menu.name;
      title.setAttribute('role', 'menuitem');
      title.setAttribute('aria-haspopup', 'menu');
      title.setAttribute('aria-expanded', 'false');
      title.tabIndex = -1;
      title.append(keyedCaption(menu.caption));
      const list = document.createElement('div');
      list.className = 'menu';
      list.setAttribute('role', 'menu');
      list.hidden = true;
      const items = menu.items.map((item) => {
        const entry = document.createElement('div');
        entry.className = 'menu-item';
        entry.id = item.name;
        entry.setAttribute('role', 'menuitem');
        entry.tabIndex = -1;
        entry.append(keyedCaption(item.caption));
        entry.addEventListener('click', () => choose(item.command));
        entry.addEventListener('pointerenter', () => entry.focus());
        return { entry, key: accessKeyOf(item.caption), command: item.command };
      });
      list.append(...items.map((item) => item.entry));
      title.append(list);
      bar.append(title);
      title.addEventListener('pointerdown', (event) => {
        if (event.target.closest('.menu')) return;
        event.preventDefault();
        if (openMenu === menuIndex) leave();
        else open(menuIndex, false);
      });
      title.addEventListener('pointerenter', () => {
        if (openMenu >= 0 && openMenu !== menuIndex) open(menuIndex, false);
      });
      return { title, list, items, key: accessKeyOf(menu.caption) };
    });

    let active = -1; // the menu whose title the keyboard is on; -1: the bar is left
    let openMenu = -1;
    let left = null; // the element that had the focus before the bar took it

    const close = () => {
      if (openMenu < 0) return;
      menus[openMenu].list.hidden = true;
      menus[openMenu].title.setAttribute('aria-expanded', 'false');
      openMenu = -1;
    };
    const enter = (menuIndex) => {
      if (active < 0) left = document.activeElement;
      active = menuIndex;
      menus.forEach((menu, i) => menu.title.classList.toggle('active', i === menuIndex));
      menus[menuIndex].title.focus();
    };
    const open = (menuIndex, fromKeyboard) => {
      close();
      enter(menuIndex);
      const menu = menus[menuIndex];
      menu.list.hidden = false;
      menu.title.setAttribute('aria-expanded', 'true');
      openMenu = menuIndex;
      if (fromKeyboard && menu.items.length > 0) menu.items[0].entry.focus();
    };
    const leave = () => {
      close();
      if (active < 0) return;
      menus[active].title.classList.remove('active');
      active = -1;
      const back = left;
      left = null;
      if (back && back.isConnected) back.focus();
    };
    const choose = (command) => {
      leave();
      runCommand(command);
    };

    document.addEventListener('pointerdown', (event) => {
      if (active >= 0 && !bar.contains(event.target)) leave();
    });

    // Returns whether the key was the menu bar's.
    const onKey = (event) => {
      const plain = !event.ctrlKey && !event.metaKey;
      if (event.key === 'F10' && plain && !event.altKey && !event.shiftKey) {
        if (active >= 0) leave();
        else enter(0);
        return true;
      }
      if (event.altKey && plain && event.key.length === 1) {
        const wanted = event.key.toLocaleLowerCase('fr');
        const menuIndex = menus.findIndex((menu) => menu.key !== '' && menu.key === wanted);
        if (menuIndex < 0) return false;
        open(menuIndex, true);
        return true;
      }
      if (active < 0) return false;
      const count = menus.length;
      switch (event.key) {
        case 'Escape':
          if (openMenu >= 0) {
            close();
            menus[active].title.focus();
          } else {
            leave();
          }
          return true;
        case 'ArrowLeft':
        case 'ArrowRight': {
          const next = (active + (event.key === 'ArrowLeft' ? count - 1 : 1)) % count;
          if (openMenu >= 0) open(next, true);
          else enter(next);
          return true;
        }
        case 'ArrowDown':
        case 'ArrowUp': {
          if (openMenu < 0) {
            open(active, true);
            return true;
          }
          const items = menus[openMenu].items;
          const at = items.findIndex((item) => item.entry === document.activeElement);
          const step = event.key === 'ArrowUp' ? items.length - 1 : 1;
          items[(at < 0 ? 0 : at + step) % items.length].entry.focus();
          return true;
        }
        case 'Enter':
        case ' ':
          if (openMenu < 0) {
            open(active, true);
          } else {
            const chosen = menus[openMenu].items.find((item) => item.entry === document.activeElement);
            if (chosen) choose(chosen.command);
          }
          return true;
        case 'Tab':
          leave();
          return true;
        default: {
          if (!plain || event.altKey || event.key.length !== 1) return true;
          const wanted = event.key.toLocaleLowerCase('fr');
          if (openMenu < 0) {
            const menuIndex = menus.findIndex((menu) => menu.key === wanted);
            if (menuIndex >= 0) open(menuIndex, true);
          } else {
            const chosen = menus[openMenu].items.find((item) => item.key === wanted);
            if (chosen) choose(chosen.command);
          }
          return true;
        }
      }
    };
    return { element: bar, onKey, leave };
  }

  // ---- Quitting ---------------------------------------------------------------------------

  // An installed app's window closes. A tab cannot be closed by its page, so the program ends in
  // place, as the desktop program would: its windows go, and the page says so.
  function endProgram(title) {
    window.close();
    if (window.closed) return;
    document.body.replaceChildren();
    document.body.className = 'ended';
    const notice = document.createElement('main');
    notice.className = 'ended-notice';
    const heading = document.createElement('h1');
    heading.textContent = `${title} est fermé.`;
    const explanation = document.createElement('p');
    explanation.textContent =
      'Le navigateur ne laisse pas une page fermer son onglet : fermez-le, ou rechargez la page ' +
      'pour relancer le programme.';
    notice.append(heading, explanation);
    document.body.append(notice);
  }

  // ---- The page ---------------------------------------------------------------------------

  function widenViewportTo(width) {
    const viewport = document.querySelector('meta[name="viewport"]');
    if (viewport) viewport.content = `width=${width}`;
  }

  async function start() {
    const { forms, core: coreBytes } = await loadAssets();
    const [mainForm, ...staticForms] = forms.forms;
    document.title = mainForm.caption;
    widenViewportTo(mainForm.outer.width);

    const surface = document.createElement('div');
    surface.id = mainForm.name;
    const { elements, tabStops } = drawForm(mainForm, surface);
    const controlsByIndex = mainForm.controls.map((control) => elements.get(control.name));

    let core = null;
    const menuBar = createMenuBar(forms.menuBar, (command) => core.command(command));
    const windows = new Map(
      staticForms.map((form) => [form.name, createStaticWindow(form, mainForm)]));
    document.body.prepend(menuBar.element, surface);
    coverControls(surface);
    const tooltips = installTooltips(forms.tooltip);

    const fieldAt = (index) => {
      const field = controlsByIndex[index];
      if (!(field instanceof HTMLInputElement)) throw new Error(`control ${index} is no field`);
      return field;
    };
    const page = {
      fieldText: (index) => fieldAt(index).value,
      setFieldText: (index, text) => {
        fieldAt(index).value = text;
      },
      raiseClick: (index) => controlsByIndex[index].click(),
      showMessage: (icon, parts) => {
        tooltips.hide();
        showBox(forms.title, icon, parts);
      },
      showModalWindow: (name) => {
        tooltips.hide();
        windows.get(name).show();
      },
      closeMainWindow: () => endProgram(mainForm.caption),
    };
    core = await startCore(coreBytes, page);

    mainForm.controls.forEach((control, index) => {
      if (control.clicks) controlsByIndex[index].addEventListener('click', () => core.click(index));
    });
    surface.addEventListener('paste', pasteFirstLine);
    // A click on the window's face, a group or a label leaves the focus where it was. The root
    // element is left alone: the page's scroll bars are its.
    document.addEventListener('mousedown', (event) => {
      const target = event.target;
      if (target === document.documentElement || !(target instanceof Element)) return;
      if (!target.closest('input, button, dialog')) event.preventDefault();
    });
    document.addEventListener('keydown', (event) => {
      if (document.querySelector('dialog[open]')) {
        // A box or window has nothing to reach by Tab but what has the focus.
        if (event.key === 'Tab') event.preventDefault();
        return;
      }
      if (menuBar.onKey(event)) {
        event.preventDefault();
        return;
      }
      if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        cycleTab(event, tabStops);
      }
    });

    focusFromKeyboard(elements.get(mainForm.initialFocus));
    document.documentElement.dataset.ready = 'true';
  }

  start().catch((error) => {
    document.body.textContent = `Vrel Thaumix n'a pas pu démarrer : ${error.message}`;
    throw error;
  });
})();
