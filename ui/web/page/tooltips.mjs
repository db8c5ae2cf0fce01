// The page's own tooltip: shown once the mouse has rested wakeUpMs over a control that has one,
// hidden after shownMs; while one shows, moving onto another control that has one shows its
// tooltip at once. A touch screen has no hover: a tap on the control shows it at once, for as
// long, above the control, where the finger does not cover it, or below where there is no room
// above; never over the control's own text.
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
  // tapped: the control's box, when a finger showed it.
  const show = (element, tapped = null) => {
    clearTimeout(waking);
    clearTimeout(sleeping);
    tip.textContent = element.dataset.tooltip;
    tip.hidden = false;
    // Below and right of the pointer, or by the tapped control, kept inside the viewport.
    const width = tip.offsetWidth;
    const height = tip.offsetHeight;
    const viewport = document.documentElement;
    let left = pointer.x + 2;
    let top = pointer.y + 20;
    if (tapped) {
      left = tapped.left;
      top = tapped.top - height - 2 >= 0 ? tapped.top - height - 2 : tapped.bottom + 2;
    } else if (top + height > viewport.clientHeight) {
      top = pointer.y - height - 4;
    }
    tip.style.left = `${Math.max(0, Math.min(left, viewport.clientWidth - width))}px`;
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
    show(target, target.getBoundingClientRect());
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
