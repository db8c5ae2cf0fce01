// The Help and About windows: in-page windows over the main one, moved by their title bars.

import { minimumTextPx } from './arrangement.mjs';
import { applyFont, coverControls, createTitleBar, cssFont, drawForm, place } from './drawing.mjs';

// An in-page window over the main one, created once and only shown and hidden afterwards, so
// that it reopens where, and as large as, it was left. Its outer rectangle is the form's, placed
// as the form places it against the main window; dragged by its title bar, it moves.
// closeName names the close box for assistive technology; the form's fields take at most
// fieldMaxLength characters. arrange(scale) follows the main window's arrangement: at 1, the
// form's places; above, the column's scale of scale CSS pixels per form pixel.
export function createStaticWindow(form, mainForm, { closeName, fieldMaxLength }) {
  const window_ = document.createElement('dialog');
  window_.className = 'static-window';
  window_.id = form.name;
  const { titleBar, caption } = createTitleBar(form.caption, `${form.name}-caption`);
  const closeBox = document.createElement('button');
  closeBox.type = 'button';
  closeBox.className = 'close-box';
  closeBox.setAttribute('aria-label', closeName);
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
  const { elements } = drawForm(form, surface, fieldMaxLength);
  document.body.append(window_);
  // The client has the keyboard focus, so that Escape reaches the window and nothing behind it.
  client.tabIndex = -1;
  window_.addEventListener('cancel', (event) => {
    event.preventDefault();
    window_.close();
  });
  dragByTitleBar(window_, titleBar);
  let measured = false;
  let columnScale = 1;
  let drawnScale = 1;
  // Where the window was, and how large, at the form's scale, to come back to.
  let formPlace = null;
  const outerStyle = ['left', 'top', 'width', 'height'];
  const laidOut = form.controls.filter((control) => control.kind !== 'label' || !control.dockedTopCentred);
  const extent = {
    width: Math.max(...laidOut.map((control) => control.rect.left + control.rect.width)),
    height: Math.max(...laidOut.map((control) => control.rect.top + control.rect.height)),
  };
  const shownText = form.controls.filter((control) => control.kind !== 'tile')
    .map((control) => (control.font || form.font).pixelHeight);
  const legibleScale = minimumTextPx / Math.min(...shownText);
  const windowFonts = [...new Set([form.font, ...form.controls.map((control) => control.font)]
    .filter((font) => font).map(cssFont))];

  const draw = (scale) => {
    applyFont(surface, form.font, scale);
    for (const control of form.controls) {
      const element = elements.get(control.name);
      if (laidOut.includes(control)) {
        place(element, control.rect, control.kind !== 'label', { across: scale, down: scale });
      }
      if (control.font) applyFont(element, control.font, scale);
    }
    drawnScale = scale;
  };
  // Scaled, the window is at the column's scale where the viewport holds it, else as large as the
  // viewport holds, but never with text under the legible size: it scrolls inside then. It takes
  // the size of what it shows, and stays in view as the viewport changes.
  const fitScaled = () => {
    if (!window_.open || columnScale === 1) return;
    const viewport = document.documentElement;
    const frame = window_.offsetWidth - window_.clientWidth;
    const room = Math.min((viewport.clientWidth - frame) / extent.width,
      (viewport.clientHeight - frame - titleBar.offsetHeight) / extent.height);
    const scale = Math.min(columnScale, Math.max(legibleScale, room));
    if (scale !== drawnScale) {
      draw(scale);
      window_.style.width = '';
      window_.style.height = '';
    }
    coverControls(surface);
    measured = true;
    keepTitleBarInView(window_);
  };
  return {
    element: window_,
    show() {
      window_.showModal();
      if (columnScale === 1) {
        keepTitleBarInView(window_);
        // Labels have their size only once shown.
        if (!measured) coverControls(surface);
        measured = true;
      } else {
        fitScaled();
      }
      client.focus();
      // A font that the window's first layout began to load was measured in its fallback's
      // sizes (WebKit loads it only then), which may be wider: measured again once it is here.
      Promise.all(windowFonts.map((font) => document.fonts.load(font))).catch(() => []).then(() => {
        if (!window_.open) return;
        if (columnScale === 1) coverControls(surface);
        else fitScaled();
      });
    },
    arrange(scale) {
      if (scale === columnScale) return;
      if (columnScale === 1) {
        formPlace = outerStyle.map((property) => window_.style[property]);
        window.addEventListener('resize', fitScaled);
      }
      columnScale = scale;
      measured = false;
      if (scale === 1) {
        window.removeEventListener('resize', fitScaled);
        draw(1);
        outerStyle.forEach((property, at) => {
          window_.style[property] = formPlace[at];
        });
        if (window_.open) {
          coverControls(surface);
          measured = true;
          keepTitleBarInView(window_);
        }
      } else {
        // Drawn anew when it is next fitted.
        drawnScale = null;
        fitScaled();
      }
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
