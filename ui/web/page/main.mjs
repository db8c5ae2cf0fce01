// The web edition's page: draws the three windows from forms.json, the forms as the build wrote
// them, every text it shows among them, and runs the main window's handlers in Thaumix.wasm.
// Everything shown as a box or a window is the page's own, modal through <dialog>.

import { followViewport } from './arrangement.mjs';
import { showBox } from './boxes.mjs';
import { compileCore, startCore } from './core_bridge.mjs';
import { condenseToFit, cssFont, drawForm } from './drawing.mjs';
import { cycleTab, focusFromKeyboard, pasteFirstLine } from './fields.mjs';
import { isTab } from './keys.mjs';
import { createMenuBar } from './menu_bar.mjs';
import { registerServiceWorker } from './offline.mjs';
import { createStaticWindow } from './static_windows.mjs';
import { installTooltips } from './tooltips.mjs';
// The one text shown when the forms themselves could not be had, taken from them by the build.
import { startUpFailed } from 'built:texts';

async function fetched(path) {
  const response = await fetch(path);
  if (!response.ok) throw new Error(`${path}: ${response.status}`);
  return response;
}

// The page's files: the forms, and the core's module, compiling while the page draws. A page
// that carries them itself (the single file) sets window.vrelAssets before this script runs.
async function loadAssets() {
  if (window.vrelAssets) {
    const { forms, core } = window.vrelAssets;
    return { forms, core: compileCore(core) };
  }
  const core = fetched('Thaumix.wasm').then(compileCore);
  // Its failure is the start's, reported when awaited; not one of its own meanwhile.
  core.catch(() => {});
  const forms = await fetched('forms.json').then((response) => response.json());
  return { forms, core };
}

// An installed app's window closes. A tab cannot be closed by its page, so the program ends in
// place, as the desktop program would: its windows go, and the page says so.
function endProgram(title, texts) {
  window.close();
  if (window.closed) return;
  document.body.replaceChildren();
  document.body.className = 'ended';
  const notice = document.createElement('main');
  notice.className = 'ended-notice';
  const heading = document.createElement('h1');
  heading.textContent = texts.programEnded.replaceAll('{title}', title);
  const explanation = document.createElement('p');
  explanation.textContent = texts.programEndedExplanation;
  notice.append(heading, explanation);
  document.body.append(notice);
}

// What a search engine or a shared link shows of the page.
function describePage(description) {
  const meta = document.createElement('meta');
  meta.name = 'description';
  meta.content = description;
  document.head.append(meta);
}

// The page's one main landmark: the main window, headed by its caption, which the window itself
// shows only in the tab's title, so the heading is for assistive technology alone.
function mainLandmark(caption, ...contents) {
  const landmark = document.createElement('main');
  const heading = document.createElement('h1');
  heading.className = 'visually-hidden';
  heading.textContent = caption;
  landmark.append(heading, ...contents);
  return landmark;
}

async function start() {
  const { forms, core: coreModule } = await loadAssets();
  const { texts, fieldMaxLength } = forms;
  const [mainForm, ...staticForms] = forms.forms;
  // The window's font before its first layout: a layout with the font still loading is laid out
  // again, whole, once it comes, and shows nothing meanwhile. A font that cannot load leaves the
  // browser's next one.
  await document.fonts.load(cssFont(mainForm.font)).catch(() => []);
  document.title = mainForm.caption;
  describePage(texts.description);

  const surface = document.createElement('div');
  surface.id = mainForm.name;
  const { elements, tabStops } = drawForm(mainForm, surface, fieldMaxLength);
  const controlsByIndex = mainForm.controls.map((control) => elements.get(control.name));

  let core = null;
  const menuBar = createMenuBar(forms.menuBar, (command) => core.command(command));
  const windows = new Map(staticForms.map((form) => [form.name,
    createStaticWindow(form, mainForm, { closeName: texts.close, fieldMaxLength })]));
  document.body.prepend(mainLandmark(mainForm.caption, menuBar.element, surface));
  // Measured in the desktop's places, with the window's font loaded.
  condenseToFit(surface);
  // Before the core's start, which the page awaits: a phone never paints the desktop's places.
  const arrangement = followViewport(mainForm, surface, elements);
  const arrangeWindows = (scale) => {
    for (const window_ of windows.values()) window_.arrange(scale);
  };
  arrangeWindows(arrangement.scale());
  arrangement.onChange(arrangeWindows);
  const tooltips = installTooltips(forms.tooltip);

  // Known once, not asked of each element on each of a run's many reads and writes.
  const fieldsByIndex = controlsByIndex.map((element) =>
    (element instanceof HTMLInputElement ? element : null));
  const fieldAt = (index) => {
    const field = fieldsByIndex[index];
    if (!field) throw new Error(`control ${index} is no field`);
    return field;
  };
  let raisedClick = new Event('click');
  // Whether the click that the user made, and the runs it raised, wrote a field, or reported a
  // failure, so far.
  let wrote = false;
  let reported = false;
  const page = {
    fieldText: (index) => fieldAt(index).value,
    setFieldText: (index, text) => {
      fieldAt(index).value = text;
      wrote = true;
    },
    // A click raised from code, as a toolkit's Click(): a plain click event through the same
    // listeners, with none of a mouse event's pointer details. One event object serves every
    // raise, initialised anew each time (a new one only for a raise within a raise, while it is
    // still being dispatched): making an event from its options costs about as much as its
    // dispatch, and "Degat" raises six.
    raiseClick: (index) => {
      if (raisedClick.eventPhase !== Event.NONE) raisedClick = new Event('click');
      raisedClick.initEvent('click', true, true);
      controlsByIndex[index].dispatchEvent(raisedClick);
    },
    showMessage: (icon, parts) => {
      reported = true;
      tooltips.hide();
      showBox(forms.title, icon, parts, texts);
    },
    showModalWindow: (name) => {
      tooltips.hide();
      windows.get(name).show();
    },
    closeMainWindow: () => endProgram(mainForm.caption, texts),
  };
  core = await startCore(await coreModule, page);

  // A click raised by a run comes while the user's click is handled; the user's alone, once its
  // runs have written their results with no failure to report, brings them into view.
  let clicking = false;
  mainForm.controls.forEach((control, index) => {
    if (!control.clicks) return;
    const element = controlsByIndex[index];
    element.addEventListener('click', () => {
      if (clicking) {
        core.click(index);
        return;
      }
      clicking = true;
      wrote = false;
      reported = false;
      try {
        core.click(index);
      } finally {
        clicking = false;
      }
      if (wrote && !reported) arrangement.revealResults(element);
    });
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
      if (isTab(event)) event.preventDefault();
      return;
    }
    if (menuBar.onKey(event)) {
      event.preventDefault();
      return;
    }
    if (isTab(event) && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      cycleTab(event, tabStops);
    }
  });

  focusFromKeyboard(elements.get(mainForm.initialFocus));
  document.documentElement.dataset.ready = 'true';
}

// The single file, which carries its files, has no worker to keep them.
const keepOffline = () => {
  if (!window.vrelAssets) registerServiceWorker();
};
start().then(keepOffline, (error) => {
  document.body.textContent = startUpFailed.replaceAll('{reason}', error.message);
  keepOffline();
  throw error;
});
