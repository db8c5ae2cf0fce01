// Keys as every engine names them.

// Whether a key event is the Tab key, Shift+Tab included: WebKitGTK names Shift+Tab's key
// "Unidentified" (the toolkit's ISO_Left_Tab) and tells it by its code alone.
export function isTab(event) {
  return event.key === 'Tab' || (event.key === 'Unidentified' && event.code === 'Tab');
}
