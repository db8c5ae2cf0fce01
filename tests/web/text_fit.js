// Whether each text of the main window fits its control, measured the same way in every engine
// (a field's value has no Range of its own, and engines count an input's scroll width apart):
// the text laid out in the control's font, spacing and kerning, against the control's content
// box.
'use strict';

// Runs in the page: the shown controls of the main window whose text is wider than their room,
// each as { name, text, width, room }.
function unfittedTexts() {
  const measure = document.createElement('span');
  measure.style.cssText = 'position: absolute; visibility: hidden; white-space: pre;';
  document.body.append(measure);
  const unfitted = [];
  const controls = document.querySelectorAll('#Vrel input, #Vrel button, #Vrel .label, #Vrel .group-caption');
  for (const control of controls) {
    if (control.getClientRects().length === 0) continue;
    const style = getComputedStyle(control);
    const px = (property) => parseFloat(style[property]);
    measure.style.font = style.font;
    measure.style.letterSpacing = style.letterSpacing;
    measure.style.fontKerning = style.fontKerning;
    const text = control instanceof HTMLInputElement ? control.value : control.textContent;
    measure.textContent = text;
    const width = measure.getBoundingClientRect().width;
    const room = control.getBoundingClientRect().width - px('borderLeftWidth') - px('borderRightWidth')
      - px('paddingLeft') - px('paddingRight');
    // A caption stands on its group's frame: it fits inside the group too.
    const group = control.classList.contains('group-caption') ? control.parentElement : null;
    const outside = group !== null
      && control.getBoundingClientRect().right > group.getBoundingClientRect().right;
    if (width > room + 0.01 || outside) {
      unfitted.push({ name: control.dataset.name || control.id, text, width, room });
    }
  }
  measure.remove();
  return unfitted;
}

module.exports = { unfittedTexts };
