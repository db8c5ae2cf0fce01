// The Help and About windows: in-page windows over the main one, moved by their title bars.

import { coverControls, createTitleBar, drawForm } from './drawing.mjs';


// An in-page window over the main one, created once and only shown and hidden afterwards, so
// that it reopens where, and as large as, it was left. Its outer rectangle is the form's, placed
// as the form places it against the main window; dragged by its title bar, it moves.
// closeName names the close box for assistive technology; the form's fields take at most
// fieldMaxLength characters.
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
  drawForm(form, surface, fieldMaxLength);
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
