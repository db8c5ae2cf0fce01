// The main window's menu bar, driven by the mouse and the keyboard as the desktop's.

import { isTab } from './keys.mjs';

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
export function createMenuBar(menuBar, runCommand) {
  const bar = document.createElement('div');
  bar.className = 'menu-bar';
  bar.setAttribute('role', 'menubar');
  bar.setAttribute('aria-label', menuBar.accessibleName);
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
    if (isTab(event)) {
      leave();
      return true;
    }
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
