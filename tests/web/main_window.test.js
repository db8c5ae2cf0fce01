// The main window in Chromium: its texts and results, failures in the middle of a run, the
// keyboard, the boxes, the tooltips, the menu and what assistive technology is told.
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {
  site, siteFolder, serve, patience, openPage, field, fieldTexts, focused,
} = require('./harness');
const { unfittedTexts } = require('./text_fit');
const expected = require('./expectations');

const shared = site();
before(() => shared.start());
after(() => shared.stop());

const open = (options) => openPage(shared.state.browser.context, shared.state.server.url, options);

async function setInputs(page, inputs) {
  for (const [name, text] of Object.entries(inputs)) await field(page, name).fill(text);
}

// The open boxes: their captions, texts, whether they carry the error icon.
async function openBoxes(page) {
  return page.evaluate(() => [...document.querySelectorAll('dialog.box[open]')].map((box) => ({
    caption: box.querySelector('.caption').textContent,
    text: box.querySelector('.box-text').textContent,
    errorIcon: box.querySelector('.icon-error') !== null,
  })));
}

async function waitForBox(page) {
  await page.waitForSelector('dialog.box[open]');
  return openBoxes(page);
}

async function pressAndWaitClosed(page, key) {
  await page.keyboard.press(key);
  await page.waitForSelector('dialog.box[open]', { state: 'detached' });
}

describe('texts and results', () => {
  it('opens with the initial texts, the caption as title and Edit1 focused and selected', async () => {
    const { page, errors } = await open();
    assert.equal(await page.title(), expected.mainCaption);
    assert.deepEqual(await fieldTexts(page, Object.keys(expected.initialInputs)),
      expected.initialInputs);
    const results = await fieldTexts(page, expected.resultFields);
    assert.deepEqual(Object.values(results), expected.resultFields.map(() => '0'));
    assert.deepEqual(await focused(page), { name: 'Edit1', selection: [0, 2], length: 2 });
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('fills the 70 result fields with the same digits on every "Degat"', async () => {
    const { page } = await open();
    await field(page, 'Button15').click();
    assert.deepEqual(await fieldTexts(page, expected.resultFields), expected.defaultResults);
    await field(page, 'Button15').click();
    assert.deepEqual(await fieldTexts(page, expected.resultFields), expected.defaultResults);
    assert.deepEqual(await openBoxes(page), []);
    await page.close();
  });

  it('starts the school runs as clicks of their hidden buttons, in order', async () => {
    const { page } = await open();
    await page.evaluate((names) => {
      window.clicked = [];
      for (const name of names) {
        document.getElementById(`Vrel.${name}`).addEventListener('click', (event) => {
          // Each a click of its own, whatever a listener did to the one before.
          window.clicked.push([name, event.type, event.bubbles, event.cancelable, event.defaultPrevented]);
          event.preventDefault();
          event.stopPropagation();
        });
      }
    }, expected.hiddenButtons);
    await field(page, 'Button15').click();
    assert.deepEqual(await page.evaluate(() => window.clicked),
      expected.schoolRunButtons.map((name) => [name, 'click', true, true, false]));
    await page.close();
  });

  it('changes exactly the Air, Earth and Light results when only Wisdom changes', async () => {
    const { page } = await open();
    await field(page, 'Button15').click();
    await setInputs(page, { Edit2: '200' });
    await field(page, 'Button15').click();
    const after = await fieldTexts(page, expected.resultFields);
    const changed = expected.resultFields.filter((name) => after[name] !== expected.defaultResults[name]);
    assert.deepEqual(new Set(changed), new Set(expected.resultFieldsOf('Air', 'Earth', 'Light')));
    assert.deepEqual(await openBoxes(page), []);
    await page.close();
  });

  it('shows the spell names in red or green, every other text in the window\'s colour', async () => {
    const { page } = await open();
    const colours = await page.evaluate(() => Object.fromEntries(
      [...document.querySelectorAll('#Vrel input')].map((e) => [e.dataset.name, getComputedStyle(e).color])));
    const plain = colours.Edit1;
    for (const [name, colour] of Object.entries(colours)) {
      const row = expected.spellRows.find((spell) => spell.nameField === name);
      const wanted = row ? row.colour : plain;
      assert.equal(colour, wanted, name);
    }
    assert.ok(!expected.spellRows.some((row) => row.colour === plain));
    await page.close();
  });

  it('takes any text as typed: hexadecimal, signs and leading spaces reach the runs', async () => {
    const { page } = await open();
    for (const text of ['$19', 'x19', '0X19', '+25', '   25']) {
      await setInputs(page, { Edit1: text });
      await field(page, 'Button15').click();
      assert.deepEqual(await fieldTexts(page, ['Edit142', 'Edit145']),
        { Edit142: '35', Edit145: '60' }, text);
      assert.deepEqual(await openBoxes(page), [], text);
    }
    await page.close();
  });
});

describe('starting', () => {
  it('says so when the forms cannot be had, the notice carried by the page itself', async () => {
    // The site without its forms, on a server of its own.
    const site = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-web-site-'));
    fs.cpSync(siteFolder(), site, { recursive: true });
    fs.rmSync(path.join(site, 'forms.json'));
    const server = await serve(site);
    const page = await shared.state.browser.context.newPage();
    try {
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(server.url);
      const notice = "Vrel Thaumix n'a pas pu démarrer : forms.json: 404";
      const end = Date.now() + patience;
      while (await page.textContent('body') !== notice && Date.now() < end) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      assert.equal(await page.textContent('body'), notice);
      assert.deepEqual(errors, ['forms.json: 404']);
    } finally {
      await page.close();
      await server.close();
      fs.rmSync(site, { recursive: true, force: true });
    }
  });
});

describe('failures in the middle of the all-schools run', () => {
  for (const failure of expected.failures) {
    it(`${failure.name}: the fields before it written, one box, the next run correct`, async () => {
      const { page } = await open();
      await setInputs(page, failure.inputs);
      // Marks every result, so that a write shows whatever it wrote.
      await page.evaluate((names) => {
        for (const name of names) document.getElementById(`Vrel.${name}`).value = 'marked';
      }, expected.resultFields);
      await field(page, 'Button15').click();
      assert.deepEqual(await waitForBox(page),
        [{ caption: expected.boxTitle, text: failure.shown, errorIcon: true }]);
      const texts = await fieldTexts(page, expected.resultFields);
      const written = expected.resultFields.filter((name) => texts[name] !== 'marked');
      assert.deepEqual(written.sort(), [...failure.written].sort());
      for (const [name, text] of Object.entries(failure.then || {})) assert.equal(texts[name], text);
      // Every result shows from its first digit, however long.
      assert.deepEqual(await page.evaluate((names) => names.filter(
        (name) => document.getElementById(`Vrel.${name}`).scrollLeft !== 0), written), []);
      // The box is modal: "Degat" behind it takes no click, and Enter closes it.
      await pressAndWaitClosed(page, 'Enter');
      await setInputs(page, expected.initialInputs);
      await field(page, 'Button15').click();
      assert.deepEqual(await fieldTexts(page, expected.resultFields), expected.defaultResults);
      assert.deepEqual(await openBoxes(page), []);
      await page.close();
    });
  }
});

describe('keyboard and focus', () => {
  it('goes round the Tab order, hidden buttons never reached, each field entered selected', async () => {
    const { page } = await open();
    const reached = [];
    for (let i = 0; i < expected.tabOrder.length; ++i) {
      await page.keyboard.press('Tab');
      const now = await focused(page);
      reached.push(now.name);
      if (now.selection) assert.deepEqual(now.selection, [0, now.length], now.name);
    }
    assert.deepEqual(reached, [...expected.tabOrder.slice(1), expected.tabOrder[0]]);
    const backwards = [];
    for (let i = 0; i < 3; ++i) {
      await page.keyboard.press('Shift+Tab');
      backwards.push((await focused(page)).name);
    }
    assert.deepEqual(backwards, expected.tabOrder.slice(-3).reverse());
    for (const name of expected.hiddenButtons) assert.equal(await field(page, name).isVisible(), false);
    await page.close();
  });

  it('presses the focused button with Enter and with Space', async () => {
    const { page } = await open();
    for (const key of ['Enter', ' ']) {
      await page.evaluate((names) => {
        for (const name of names) document.getElementById(`Vrel.${name}`).value = '0';
      }, expected.resultFields);
      await field(page, 'Button15').focus();
      await page.keyboard.press(key);
      assert.deepEqual(await fieldTexts(page, expected.resultFields), expected.defaultResults, key);
    }
    await page.close();
  });

  it('puts the caret where a click lands, selecting nothing', async () => {
    const { page } = await open();
    await setInputs(page, { Edit2: '123456' });
    const box = await field(page, 'Edit2').boundingBox();
    await page.mouse.click(box.x + box.width - 3, box.y + box.height / 2);
    const now = await focused(page);
    assert.equal(now.name, 'Edit2');
    assert.equal(now.selection[0], now.selection[1]);
    assert.equal(now.selection[0], 6);
    await page.close();
  });

  it('keeps the focus where it was when the window\'s face or a group is clicked', async () => {
    const { page } = await open();
    for (const name of ['GroupBox3', 'Label1']) {
      const box = await field(page, name).boundingBox();
      await page.mouse.click(box.x + box.width - 2, box.y + box.height - 2);
      assert.deepEqual(await focused(page), { name: 'Edit1', selection: [0, 2], length: 2 }, name);
    }
    await page.mouse.click(790, 470);
    assert.equal((await focused(page)).name, 'Edit1');
    await page.close();
  });

  it('lets read-only fields be focused, selected and copied but not changed', async () => {
    const { page } = await open();
    await shared.state.browser.context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await field(page, 'Button15').click();
    await field(page, 'Edit36').focus();
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Control+C');
    await page.keyboard.type('99');
    await page.keyboard.press('Backspace');
    assert.equal(await field(page, 'Edit36').inputValue(), '8');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '8');
    await page.close();
  });

  it('takes at most 32,767 characters in every field, typed or pasted', async () => {
    const { page } = await open();
    await shared.state.browser.context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const limits = await page.evaluate(() => [...new Set(
      [...document.querySelectorAll('input')].map((input) => input.maxLength))]);
    assert.deepEqual(limits, [32767]);
    // Seven characters of room: the paste is cut to them, and typing adds nothing more.
    await page.evaluate(() => {
      document.getElementById('Vrel.Edit1').value = '1'.repeat(32760);
    });
    await page.evaluate(() => navigator.clipboard.writeText('abcdefghij\nklm'));
    await field(page, 'Edit1').focus();
    await page.keyboard.press('End');
    await page.keyboard.press('Control+V');
    await page.keyboard.type('z');
    assert.equal(await field(page, 'Edit1').inputValue(), '1'.repeat(32760) + 'abcdefg');
    // A selection makes room for as many characters as it holds.
    await page.evaluate(() => document.getElementById('Vrel.Edit1').setSelectionRange(0, 3));
    await page.keyboard.press('Control+V');
    assert.equal(await field(page, 'Edit1').inputValue(), 'abc' + '1'.repeat(32757) + 'abcdefg');
    await page.close();
  });

  it('pastes the first line of a multi-line text', async () => {
    const { page } = await open();
    await shared.state.browser.context.grantPermissions(['clipboard-read', 'clipboard-write']);
    for (const [pasted, kept] of [['12\n34', '12'], ['7\r\n8', '7'], ['5\u2028six', '5']]) {
      await page.evaluate((text) => navigator.clipboard.writeText(text), pasted);
      await field(page, 'Edit1').focus();
      await field(page, 'Edit1').selectText();
      await page.keyboard.press('Control+V');
      assert.equal(await field(page, 'Edit1').inputValue(), kept, JSON.stringify(pasted));
    }
    // A read-only field takes no paste.
    await field(page, 'Edit6').focus();
    await page.keyboard.press('Control+V');
    assert.equal(await field(page, 'Edit6').inputValue(), 'Intelligence');
    await page.close();
  });
});

describe('layout', () => {
  it('places every control at its form\'s pixels, one CSS pixel each', async () => {
    const { page } = await open();
    const rects = await page.evaluate((places) => places.map(({ name, parent }) => {
      const box = document.getElementById(`Vrel.${name}`).getBoundingClientRect();
      const origin = (parent ? document.getElementById(`Vrel.${parent}`) : document.getElementById('Vrel'))
        .getBoundingClientRect();
      return { name, parent, left: box.left - origin.left, top: box.top - origin.top,
        width: box.width, height: box.height };
    }), expected.places);
    assert.deepEqual(rects, expected.places);
    await page.close();
  });

  it('fits every text in its control, and every control in its group', async () => {
    const { page } = await open();
    const overflowing = await page.evaluate(() => [...document.querySelectorAll('#Vrel input')]
      .filter((input) => input.scrollWidth > input.clientWidth).map((input) => input.dataset.name));
    assert.deepEqual(overflowing, []);
    assert.deepEqual(await page.evaluate(unfittedTexts), []);
    // Nothing here needs condensing: Chromium lays the texts out as designed.
    assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('#Vrel input')]
      .filter((input) => input.style.letterSpacing !== '').map((input) => input.dataset.name)), []);
    const outside = await page.evaluate(() => [...document.querySelectorAll('#Vrel .group > [data-name]')]
      .filter((control) => {
        const group = control.parentElement;
        return control.offsetLeft < 0 || control.offsetTop < 0
          || control.offsetLeft + control.offsetWidth > group.offsetWidth
          || control.offsetTop + control.offsetHeight > group.offsetHeight;
      }).map((control) => control.dataset.name));
    assert.deepEqual(outside, []);
    await page.close();
  });

  it('scrolls to every control when the viewport is smaller than the window', async () => {
    const { page } = await open();
    await page.setViewportSize({ width: 400, height: 250 });
    const arcane = field(page, 'Edit145');
    await arcane.scrollIntoViewIfNeeded();
    const box = await arcane.boundingBox();
    assert.ok(box.x >= 0 && box.x + box.width <= 400 && box.y >= 0 && box.y + box.height <= 250,
      JSON.stringify(box));
    await page.setViewportSize({ width: 800, height: 480 });
    await page.close();
  });
});

describe('boxes', () => {
  it('names the error icon, OK and the windows\' close boxes in French', async () => {
    const { page } = await open();
    await setInputs(page, { Edit1: 'abc' });
    await field(page, 'Button15').click();
    await waitForBox(page);
    assert.deepEqual(await page.evaluate(() => ({
      icon: document.querySelector('dialog.box[open] .icon-error').getAttribute('aria-label'),
      buttons: [...document.querySelectorAll('dialog.box[open] button')].map((b) => b.textContent),
      closeBoxes: [...document.querySelectorAll('.static-window .close-box')]
        .map((box) => box.getAttribute('aria-label')),
    })), { icon: 'Erreur', buttons: ['OK'], closeBoxes: ['Fermer', 'Fermer'] });
    await pressAndWaitClosed(page, 'Enter');
    await page.close();
  });

  it('shows each help message with no icon, OK pressed by Enter and by Escape', async () => {
    const { page } = await open();
    for (const [button, text, key] of [['Button14', expected.colourLegend, 'Enter'],
      ['Button1', expected.powerHelp, 'Escape']]) {
      await field(page, button).click();
      assert.deepEqual(await waitForBox(page),
        [{ caption: expected.boxTitle, text, errorIcon: false }]);
      const [textWidth, viewport] = await page.evaluate(() => [
        document.querySelector('dialog.box[open] .box-text').getBoundingClientRect().width,
        document.documentElement.clientWidth]);
      assert.ok(textWidth <= viewport / 2 + 1, `${textWidth} wider than half of ${viewport}`);
      assert.equal(await focused(page).then((now) => now.name), '');
      await pressAndWaitClosed(page, key);
    }
    await page.close();
  });

  it('shows the typed text as text, never as markup, isolated only when it needs it', async () => {
    const { page } = await open();
    // A text of left-to-right or neutral characters comes character for character as typed; one
    // with a right-to-left character or a directional control is isolated from the sentence.
    const cases = [
      ['abc', false],
      ['<img src=x onerror="document.title=1">', false],
      ['\u05e9\u05dc\u05d5\u05dd 12', true],
      ['\u202eabc', true],
    ];
    for (const [typed, isolated] of cases) {
      await setInputs(page, { Edit1: typed });
      await field(page, 'Button15').click();
      const [box] = await waitForBox(page);
      assert.equal(box.text, `'${typed}' n'est pas une valeur entière correcte.`, typed);
      const shown = await page.evaluate(() => {
        const text = document.querySelector('dialog.box[open] .box-text');
        return { elements: [...text.children].map((e) => e.tagName), dir: text.dir,
          isolated: text.querySelector('bdi')?.textContent ?? null };
      });
      assert.deepEqual(shown, isolated ? { elements: ['BDI'], dir: 'ltr', isolated: typed }
        : { elements: [], dir: 'ltr', isolated: null }, typed);
      await pressAndWaitClosed(page, 'Escape');
    }
    assert.equal(await page.title(), expected.mainCaption);
    await page.close();
  });

  it('keeps a box of 40,000 characters inside the viewport, its text scrolling', async () => {
    const { page } = await open();
    await page.evaluate(() => {
      document.getElementById('Vrel.Edit1').value = 'x'.repeat(20000) + ' ' + 'y'.repeat(19999);
    });
    await field(page, 'Button15').click();
    await waitForBox(page);
    const fit = await page.evaluate(() => {
      const box = document.querySelector('dialog.box[open]').getBoundingClientRect();
      const body = document.querySelector('dialog.box[open] .box-body');
      const ok = document.querySelector('dialog.box[open] .box-buttons button').getBoundingClientRect();
      return {
        inside: box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight,
        okInside: ok.bottom <= innerHeight,
        scrolls: body.scrollHeight > body.clientHeight,
      };
    });
    assert.deepEqual(fit, { inside: true, okInside: true, scrolls: true });
    await pressAndWaitClosed(page, 'Enter');
    await page.close();
  });
});

describe('tooltips', () => {
  const tooltip = (page) => page.evaluate(() => {
    const tip = document.querySelector('.tooltip');
    return tip.hidden ? null : tip.textContent;
  });
  const hover = async (page, name) => {
    const box = await field(page, name).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  };

  // The page's timers run on a clock that only the test moves.
  const openWithClock = async () => {
    const opened = await open({ beforeLoad: (p) => p.clock.install() });
    await opened.page.clock.pauseAt(await opened.page.evaluate(() => Date.now() + 1000));
    return opened;
  };

  it('shows a name\'s French name after 500 ms for 2500 ms, and the next one at once', async () => {
    const { page } = await openWithClock();
    await hover(page, 'Edit3');
    await page.clock.runFor(499);
    assert.equal(await tooltip(page), null);
    await page.clock.runFor(1);
    assert.equal(await tooltip(page), 'Dard de feu');
    await hover(page, 'Edit4');
    assert.equal(await tooltip(page), 'Fleche enflamme');
    await page.clock.runFor(2499);
    assert.equal(await tooltip(page), 'Fleche enflamme');
    await page.clock.runFor(1);
    assert.equal(await tooltip(page), null);
    // Shown and gone, it comes back only once the mouse rests on a name again.
    await hover(page, 'Edit36');
    await hover(page, 'Edit8');
    await page.clock.runFor(500);
    assert.equal(await tooltip(page), 'Eclair de feu');
    await page.close();
  });

  it('shows tooltips on the 35 spell names only', async () => {
    const { page } = await openWithClock();
    const withTooltips = await page.evaluate(() => Object.fromEntries(
      [...document.querySelectorAll('[data-tooltip]')].map((e) => [e.dataset.name, e.dataset.tooltip])));
    assert.deepEqual(withTooltips,
      Object.fromEntries(expected.spellRows.map((row) => [row.nameField, row.tooltip])));
    for (const name of ['Edit36', 'Edit47', 'Edit1', 'Edit35', 'Button15']) {
      await hover(page, name);
      await page.clock.runFor(1000);
      assert.equal(await tooltip(page), null, name);
    }
    await page.close();
  });
});

describe('menu', () => {
  const captions = (page) => page.evaluate(() => [...document.querySelectorAll('[role=menuitem]')]
    .map((item) => [item.id, item.querySelector(':scope > u')?.textContent ?? '']));

  it('underlines the access keys F, Q, A and C, and none in "?"', async () => {
    const { page } = await open();
    assert.deepEqual(await captions(page), [['Fichier1', 'F'], ['Quitter1', 'Q'], ['N1', ''],
      ['CopyRight1', 'A'], ['Copyright2', 'C']]);
    await page.close();
  });

  it('opens the Help window by mouse and by F10, and Escape gives the field back as it was', async () => {
    const { page } = await open();
    await page.click('#N1');
    await page.click('#CopyRight1');
    await page.waitForSelector('#Form6[open]');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#Form6:not([open])', { state: 'attached' });

    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('c');
    await page.waitForSelector('#Form5[open]');
    await page.keyboard.press('Escape');
    await page.waitForSelector('#Form5:not([open])', { state: 'attached' });

    await page.keyboard.press('Alt+F');
    assert.equal(await page.isVisible('#Quitter1'), true);
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#Quitter1'), false);
    assert.deepEqual(await focused(page), { name: 'Edit1', selection: [0, 2], length: 2 });
    assert.deepEqual(await openBoxes(page), []);
    await page.close();
  });

  it('"Quitter" closes a window that the page may close, as an installed app\'s', async () => {
    const { page } = await open();
    const [popup] = await Promise.all([page.waitForEvent('popup'),
      page.evaluate((url) => { window.open(url); }, shared.state.server.url)]);
    await popup.waitForSelector('html[data-ready]', { state: 'attached' });
    const closed = popup.waitForEvent('close');
    await popup.click('#Fichier1');
    await popup.click('#Quitter1');
    await closed;
    assert.equal(popup.isClosed(), true);
    await page.close();
  });

  it('"Quitter" ends the program in a tab, saying so, since a page cannot close its tab', async () => {
    const { page, errors } = await open();
    await page.keyboard.press('Alt+F');
    await page.keyboard.press('q');
    await page.waitForSelector('.ended-notice');
    assert.equal(await page.locator('#Vrel').count(), 0);
    assert.equal(await page.textContent('.ended-notice h1'), `${expected.mainCaption} est fermé.`);
    assert.equal(await page.textContent('.ended-notice p'), 'Le navigateur ne laisse pas une page ' +
      'fermer son onglet : fermez-le, ou rechargez la page pour relancer le programme.');
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('accessibility', () => {
  // The browser's own accessibility tree, as a screen reader gets it.
  async function accessibilityTree(page) {
    const session = await page.context().newCDPSession(page);
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
    return nodes.filter((node) => !node.ignored).map((node) => ({
      role: node.role?.value,
      name: node.name?.value ?? '',
      description: node.description?.value ?? '',
      readonly: property(node, 'readonly') === true,
    }));
  }

  it('names every field and button apart, describes the spell names, marks read-only ones', async () => {
    const { page } = await open();
    const tree = await accessibilityTree(page);
    const textboxes = tree.filter((node) => node.role === 'textbox');
    const heard = (nodes) => nodes.map((node) => [node.name, node.description]).sort();
    assert.deepEqual(heard(textboxes),
      heard(expected.accessibleFields.map((field) => ({ name: field.name, description: field.description }))));
    // Read-only are the headings, spell names and results: all but the inputs.
    const inputNames = new Set(expected.accessibleFields
      .filter((field) => field.field in expected.initialInputs).map((field) => field.name));
    assert.equal(inputNames.size, Object.keys(expected.initialInputs).length);
    for (const node of textboxes) assert.equal(node.readonly, !inputNames.has(node.name), node.name);
    const buttons = tree.filter((node) => node.role === 'button').map((node) => node.name).sort();
    assert.deepEqual(buttons, expected.accessibleButtons.map((button) => button.name).sort());
    for (const button of expected.accessibleButtons) {
      assert.equal(await field(page, button.button).textContent(), button.text, button.button);
    }
    const menuBars = tree.filter((node) => node.role === 'menubar').map((node) => node.name);
    assert.deepEqual(menuBars, [expected.menuBarName]);
    await page.close();
  });

  it('has one main landmark headed by the caption, and groups named once by their captions', async () => {
    const { page } = await open();
    const tree = await accessibilityTree(page);
    assert.deepEqual(tree.filter((node) => node.role === 'main').map((node) => node.name), ['']);
    assert.deepEqual(tree.filter((node) => node.role === 'heading').map((node) => node.name),
      [expected.mainCaption]);
    assert.equal(await page.locator('h1').evaluate((heading) => heading.closest('main') !== null), true);
    const groups = tree.filter((node) => node.role === 'group').map((node) => node.name);
    const captions = ['Stats', 'Puissance/Resistance', 'Feu', 'Eau', 'Air', 'Lumiere', 'Terre',
      'Necromancie', 'Arcane'];
    assert.deepEqual(groups, captions);
    // The caption is the group's name, not also a text inside it (where no field shows it).
    const texts = tree.filter((node) => node.role === 'StaticText').map((node) => node.name);
    const shown = await page.evaluate(() => [...document.querySelectorAll('input')].map((i) => i.value));
    const onlyCaptions = captions.filter((caption) => !shown.includes(caption));
    assert.deepEqual(onlyCaptions, ['Stats', 'Puissance/Resistance', 'Necromancie', 'Arcane']);
    for (const caption of onlyCaptions) assert.ok(!texts.includes(caption), caption);
    assert.equal(await page.locator('meta[name="description"]').getAttribute('content'),
      expected.pageDescription);
    await page.close();
  });

  it('labels the boxes and the Help and About windows', async () => {
    const { page } = await open();
    await field(page, 'Button14').click();
    await waitForBox(page);
    const box = (await accessibilityTree(page)).find((node) => node.role === 'dialog');
    assert.deepEqual([box.name, box.description], [expected.boxTitle, expected.colourLegend]);
    await pressAndWaitClosed(page, 'Enter');
    // An error box asks for an answer: an alert dialog, named and described as the others.
    const failure = expected.failures[0];
    await setInputs(page, failure.inputs);
    await field(page, 'Button15').click();
    await waitForBox(page);
    const roles = (await accessibilityTree(page)).filter((node) => /dialog/.test(node.role));
    assert.deepEqual(roles.map((node) => [node.role, node.name, node.description]),
      [['alertdialog', expected.boxTitle, failure.shown]]);
    await pressAndWaitClosed(page, 'Enter');
    for (const [item, form, caption] of [['#CopyRight1', '#Form6', 'Aide'],
      ['#Copyright2', '#Form5', 'Copyright']]) {
      await page.click('#N1');
      await page.click(item);
      await page.waitForSelector(`${form}[open]`);
      const dialog = (await accessibilityTree(page)).find((node) => node.role === 'dialog');
      assert.equal(dialog.name, caption);
      await page.keyboard.press('Escape');
      await page.waitForSelector(`${form}:not([open])`, { state: 'attached' });
    }
    await page.close();
  });
});
