// The page's own tooltip: shown once the mouse has rested wakeUpMs over a control that has one,
// hidden after shownMs; while one shows, moving onto another control that has one shows its
// tooltip at once. A touch screen has no hover: a tap on the control shows it at once, below
// the control, for as long.
export function installTooltips(timing) {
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
    if (event.pointerType === 'touch') return;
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
  document.addEventListener('pointerup', (event) => {
    if (event.pointerType !== 'touch' || !(event.target instanceof Element)) return;
    const target = event.target.closest('[data-tooltip]');
    if (target === null) return;
    const box = target.getBoundingClientRect();
    pointer = { x: box.left, y: box.bottom - 18 };
    show(target);
  });
  // A finger leaves the page each time it is lifted.
  document.addEventListener('pointerleave', (event) => {
    if (event.pointerType === 'touch') return;
    over = null;
    hide();
  });
  for (const type of ['pointerdown', 'keydown', 'wheel']) {
    document.addEventListener(type, hide, true);
  }
  return { hide };
}
