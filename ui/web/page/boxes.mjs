// The page's message boxes: modal through <dialog>, with one OK.

import { createTitleBar } from './drawing.mjs';

let boxesShown = 0;

// The message as text, never as markup. The core names a typed part (null: none) only when it
// needs isolating, so that a right-to-left text stays apart from the French sentence around it,
// which reads left to right; any other typed text is already in before, exactly as typed.
function messageText([before, typed, after]) {
  const message = document.createElement('p');
  message.className = 'box-text';
  message.dir = 'ltr';
  message.append(before);
  if (typed !== null) {
    const isolated = document.createElement('bdi');
    isolated.textContent = typed;
    message.append(isolated);
  }
  message.append(after);
  return message;
}

// A modal box with one OK, which Enter (OK has the focus) and Escape press. texts gives the
// error icon's name and OK's caption.
export function showBox(title, icon, parts, texts) {
  const box = document.createElement('dialog');
  box.className = 'box';
  // An error interrupts the user, who must answer it; a help message is only shown.
  if (icon === 'error') box.setAttribute('role', 'alertdialog');
  const { titleBar, caption } = createTitleBar(title, `box-caption-${++boxesShown}`);
  const body = document.createElement('div');
  body.className = 'box-body';
  if (icon === 'error') {
    const image = document.createElement('div');
    image.className = 'icon-error';
    image.setAttribute('role', 'img');
    image.setAttribute('aria-label', texts.error);
    body.append(image);
  }
  const message = messageText(parts);
  message.id = `${caption.id}-text`;
  body.append(message);
  const buttons = document.createElement('div');
  buttons.className = 'box-buttons';
  const ok = document.createElement('button');
  ok.type = 'button';
  ok.className = 'button';
  ok.textContent = texts.ok;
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
