// The keyboard in the main window's fields: the tab stops' round, a field entered from the
// keyboard selected whole, and pasting as the desktop editions paste.

// A field entered from the keyboard has its whole text selected, so that typing replaces it.
export function focusFromKeyboard(element) {
  element.focus();
  if (element instanceof HTMLInputElement) element.select();
}

// Tab and Shift+Tab go round the window's tab stops, in the form's order, never leaving it.
export function cycleTab(event, tabStops) {
  const at = tabStops.indexOf(document.activeElement);
  const step = event.shiftKey ? -1 : 1;
  const next = at < 0
    ? (event.shiftKey ? tabStops.length - 1 : 0)
    : (at + step + tabStops.length) % tabStops.length;
  focusFromKeyboard(tabStops[next]);
}

// What a paste inserts: the pasted text's first line, where an <input> would join its lines, cut
// to the room the field's length limit leaves once the selection is replaced, as a desktop edit
// control cuts it.
export function pastedText(pasted, { length, selectionStart, selectionEnd, maxLength }) {
  const end = pasted.search(/[\r\n\u2028\u2029]/);
  const line = end < 0 ? pasted : pasted.slice(0, end);
  const room = Math.max(0, maxLength - (length - (selectionEnd - selectionStart)));
  return line.slice(0, room);
}

export function pasteFirstLine(event) {
  const field = event.target;
  if (!(field instanceof HTMLInputElement) || field.readOnly) return;
  event.preventDefault();
  const pasted = pastedText(event.clipboardData.getData('text/plain'), {
    length: field.value.length, selectionStart: field.selectionStart,
    selectionEnd: field.selectionEnd, maxLength: field.maxLength,
  });
  if (pasted === '' && field.selectionStart === field.selectionEnd) return;
  // insertText keeps the browser's undo; setRangeText where a browser has no such command.
  if (!document.execCommand('insertText', false, pasted)) {
    field.setRangeText(pasted, field.selectionStart, field.selectionEnd, 'end');
    field.dispatchEvent(new Event('input', { bubbles: true }));
  }
}
