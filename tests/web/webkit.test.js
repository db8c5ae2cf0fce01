// The page in WebKit: WebKitGTK's MiniBrowser driven over W3C WebDriver (./webdriver.js), each
// suite on an Xvfb screen of its own. The same digits online, offline and from the single file;
// the keyboard round the window and through every failure's box; the Help and About windows;
// every text in its control; and the narrow arrangement on a phone's screen.
'use strict';

const assert = require('node:assert/strict');
const { pathToFileURL } = require('node:url');
const { describe, it, before, after } = require('node:test');
// fieldTexts and focused evaluate in the page through anything with Playwright's evaluate(fn, arg),
// as the session's is.
const { siteFolder, singleFile, serve, fieldTexts, focused } = require('./harness');
const { unfittedTexts } = require('./text_fit');
const { Key, startWebKit } = require('./webdriver');
const expected = require('./expectations');

// Keeps what the page's scripts throw from here on (a classic session hears nothing of them).
const recordErrors = `
  window.vrelErrors = [];
  addEventListener('error', (event) => vrelErrors.push(String(event.message)));
  addEventListener('unhandledrejection', (event) => vrelErrors.push(String(event.reason)));`;

async function whenReady(session) {
  await session.waitFor('the page to be ready', 'return document.documentElement.dataset.ready === "true"');
  await session.execute(recordErrors);
}

async function open(session, url) {
  await session.navigate(url);
  await whenReady(session);
}

async function reload(session) {
  await session.refresh();
  await whenReady(session);
}

const errors = (session) => session.execute('return window.vrelErrors');

const openBoxTexts = (session) => session.evaluate(() => [...document.querySelectorAll('dialog.box[open]')]
  .map((box) => box.querySelector('.box-text').textContent));

// Tab from the focused control on to the named one, in the form's order.
async function tabTo(session, name) {
  const from = expected.tabOrder.indexOf((await focused(session)).name);
  const to = expected.tabOrder.indexOf(name);
  const steps = (to - from + expected.tabOrder.length) % expected.tabOrder.length;
  if (steps > 0) await session.press(Key.Tab.repeat(steps));
  assert.equal((await focused(session)).name, name);
}

// Types into the focused field, which Tab entered selected: the text replaces what it held.
async function type(session, text) {
  await session.press(text === '' ? '\uE003' : text); // Backspace clears it
}

const markResults = (session) => session.evaluate((names) => {
  for (const name of names) document.getElementById(`Vrel.${name}`).value = 'marked';
}, expected.resultFields);

describe('WebKit', () => {
  let server;
  let webkit;
  let session;
  before(async () => {
    server = await serve(siteFolder());
    webkit = await startWebKit({ width: 800, height: 480 });
    session = webkit.session;
  });
  after(async () => {
    await webkit?.stop();
    await server?.close();
  });

  it('opens with the initial texts, Edit1 focused and selected, and the same digits twice', async () => {
    await open(session, server.url);
    assert.equal(await session.title(), expected.mainCaption);
    assert.deepEqual(await fieldTexts(session, Object.keys(expected.initialInputs)), expected.initialInputs);
    assert.deepEqual(Object.values(await fieldTexts(session, expected.resultFields)),
      expected.resultFields.map(() => '0'));
    assert.deepEqual(await focused(session), { name: 'Edit1', selection: [0, 2], length: 2 });
    for (let time = 0; time < 2; ++time) {
      await session.click('[id="Vrel.Button15"]');
      assert.deepEqual(await fieldTexts(session, expected.resultFields), expected.defaultResults);
    }
    assert.deepEqual(await openBoxTexts(session), []);
    assert.deepEqual(await errors(session), []);
  });

  it('fits every text of the window in its control', async () => {
    await open(session, server.url);
    assert.deepEqual(await session.evaluate(unfittedTexts), []);
  });

  it('goes round the Tab order forwards, and backwards by Shift+Tab, each field entered selected', async () => {
    await open(session, server.url);
    for (const [keys, modifiers, order] of [
      [Key.Tab, [], [...expected.tabOrder.slice(1), expected.tabOrder[0]]],
      [Key.Tab, [Key.Shift], [...expected.tabOrder].reverse()],
    ]) {
      const reached = [];
      for (let step = 0; step < expected.tabOrder.length; ++step) {
        await session.press(keys, { modifiers: [...modifiers] });
        const now = await focused(session);
        reached.push(now.name);
        if (now.selection) assert.deepEqual(now.selection, [0, now.length], now.name);
      }
      assert.deepEqual(reached, order);
    }
  });

  it('computes from typed inputs, "Degat" pressed by Space and by Enter', async () => {
    await open(session, server.url);
    // 25 in hexadecimal and with a sign: the initial inputs again, typed.
    await type(session, '$19');
    await tabTo(session, 'Edit2');
    await type(session, '+25');
    await tabTo(session, 'Button15');
    for (const key of [' ', Key.Enter]) {
      await session.evaluate((names) => {
        for (const name of names) document.getElementById(`Vrel.${name}`).value = '0';
      }, expected.resultFields);
      await session.press(key);
      assert.deepEqual(await fieldTexts(session, expected.resultFields), expected.defaultResults, key);
      assert.equal((await focused(session)).name, 'Button15');
    }
    assert.deepEqual(await fieldTexts(session, ['Edit1', 'Edit2']), { Edit1: '$19', Edit2: '+25' });
    assert.deepEqual(await errors(session), []);
  });

  describe('every failure played by the keyboard', () => {
    for (const failure of expected.failures) {
      it(`${failure.name}: its box, the fields before it written, Enter closing it`, async () => {
        await open(session, server.url);
        for (const [name, text] of Object.entries(failure.inputs)) {
          await tabTo(session, name);
          await type(session, text);
        }
        assert.deepEqual(await fieldTexts(session, Object.keys(failure.inputs)), failure.inputs);
        // Marks every result, so that a write shows whatever it wrote.
        await markResults(session);
        await tabTo(session, 'Button15');
        await session.press(' ');
        await session.waitFor('the error box', 'return document.querySelector("dialog.box[open]") !== null')
          .catch(async (error) => {
            throw new Error(`${error.message}; the page threw ${JSON.stringify(await errors(session))}`);
          });
        assert.deepEqual(await openBoxTexts(session), [failure.shown]);
        const texts = await fieldTexts(session, expected.resultFields);
        const written = expected.resultFields.filter((name) => texts[name] !== 'marked');
        assert.deepEqual(written.sort(), [...failure.written].sort());
        for (const [name, text] of Object.entries(failure.then)) assert.equal(texts[name], text);
        await session.press(Key.Enter);
        await session.waitFor('the box to close', 'return document.querySelector("dialog.box") === null');
        assert.equal((await focused(session)).name, 'Button15');
        assert.deepEqual(await errors(session), []);
      });
    }
  });

  it('opens Help and About from the "?" menu by the keyboard, modal, focused and whole, closed by Escape', async () => {
    await open(session, server.url);
    // F10 enters the menu bar, the right arrow reaches "?", the down arrow opens it on "Aide".
    for (const [keys, form] of [[Key.Enter, 'Form6'], ['c', 'Form5']]) {
      await session.press([Key.F10, Key.ArrowRight, Key.ArrowDown, keys].join(''));
      await session.waitFor(`${form} to open`, `return document.querySelector('#${form}[open]') !== null`);
      const shown = () => session.evaluate((name) => {
        const window_ = document.getElementById(name);
        return { modal: window_.matches(':modal'), focusInside: window_.contains(document.activeElement),
          open: [...document.querySelectorAll('dialog[open]')].map((dialog) => dialog.id) };
      }, form);
      assert.deepEqual(await shown(), { modal: true, focusInside: true, open: [form] });
      // Its client holds what it shows with no scroll bar, once its script font has come.
      await session.waitFor(`${form}'s client to hold its controls`, `return document.fonts.status === 'loaded' &&
        document.querySelector('#${form} > .client').scrollWidth <= document.querySelector('#${form} > .client').clientWidth`);
      // Tab reaches nothing behind it.
      await session.press(Key.Tab);
      assert.deepEqual(await shown(), { modal: true, focusInside: true, open: [form] });
      await session.press(Key.Escape);
      await session.waitFor(`${form} to close`, `return !document.getElementById('${form}').open`);
      assert.deepEqual(await focused(session), { name: 'Edit1', selection: [0, 2], length: 2 });
    }
    assert.deepEqual(await errors(session), []);
  });

  it('computes the same digits in the single file opened from disk', async () => {
    await open(session, pathToFileURL(singleFile()).href);
    await session.click('[id="Vrel.Button15"]');
    assert.deepEqual(await fieldTexts(session, expected.resultFields), expected.defaultResults);
    assert.deepEqual(await errors(session), []);
  });

  // WebKitGTK's service worker registers on 127.0.0.1, fills its cache and controls the page
  // from its first reload: the page then loads and computes with its server gone.
  it('loads and computes offline after a first visit', async () => {
    const own = await serve(siteFolder());
    try {
      await open(session, own.url);
      await session.execute('return navigator.serviceWorker.ready.then(() => true)');
      await reload(session);
      assert.equal(await session.execute('return navigator.serviceWorker.controller !== null'), true);
    } finally {
      await own.close();
    }
    await reload(session);
    await session.click('[id="Vrel.Button15"]');
    assert.deepEqual(await fieldTexts(session, expected.resultFields), expected.defaultResults);
    assert.deepEqual(await errors(session), []);
  });
});

describe('WebKit on a 390 × 844 screen', () => {
  const width = 390;
  let server;
  let webkit;
  before(async () => {
    server = await serve(siteFolder());
    webkit = await startWebKit({ width, height: 844 });
  });
  after(async () => {
    await webkit?.stop();
    await server?.close();
  });

  it('lays the window out in one column of 16-px text within the width, every text fitting', async () => {
    const { session } = webkit;
    await open(session, server.url);
    await session.waitFor('the narrow arrangement', 'return document.documentElement.classList.contains("narrow")');
    const shown = await session.evaluate(() => {
      const controls = [...document.querySelectorAll('#Vrel [data-name], [role=menubar] [role=menuitem]')]
        .filter((element) => element.getClientRects().length > 0);
      return {
        width: document.documentElement.clientWidth,
        scrollsSideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
        controls: controls.map((element) => {
          const box = element.getBoundingClientRect();
          return { name: element.dataset.name || element.id, left: box.left, right: box.right,
            top: box.top + scrollY, bottom: box.bottom + scrollY,
            fontSize: parseFloat(getComputedStyle(element).fontSize) };
        }),
      };
    });
    assert.deepEqual([shown.width, shown.scrollsSideways], [width, false]);
    for (const control of shown.controls) {
      assert.ok(control.left >= 0 && control.right <= width, `${control.name} outside the width`);
      assert.ok(control.fontSize >= 16, `${control.name}: ${control.fontSize}-px text`);
    }
    // Stats, powers and resistances, "Degat", then the schools, one under the other.
    const order = ['GroupBox1', 'GroupBox2', 'Button15', ...expected.resultGroupBoxes, 'Label1'];
    const blocks = order.map((name) => shown.controls.find((control) => control.name === name));
    for (let at = 1; at < blocks.length; ++at) {
      assert.ok(blocks[at].top >= blocks[at - 1].bottom, `${order[at]} above ${order[at - 1]}`);
    }
    assert.deepEqual(await session.evaluate(unfittedTexts), []);
    await session.click('[id="Vrel.Button15"]');
    assert.deepEqual(await fieldTexts(session, expected.resultFields), expected.defaultResults);
    assert.deepEqual(await errors(session), []);
  });
});
