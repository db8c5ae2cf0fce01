// The main window where it does not fit the viewport: one column on phones, in small windows and
// at large zooms, legible and within reach of a thumb, with the desktop's controls, Tab order
// and digits, and nothing lost when the page switches between its two arrangements.
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { site, launch, openPage, field, fieldTexts, focused } = require('./harness');
const expected = require('./expectations');
const { pageModule } = require('./fake_page');

const shared = site();
before(() => shared.start());
after(() => shared.stop());

const phones = [
  { name: 'a 390-pixel phone', viewport: { width: 390, height: 844 } },
  { name: 'a 320-pixel phone', viewport: { width: 320, height: 568 } },
];
const touch = { isMobile: true, hasTouch: true, deviceScaleFactor: 3 };

async function onPhone(phone, test) {
  const browser = await launch({ ...touch, viewport: phone.viewport });
  try {
    const { page, errors } = await openPage(browser.context, shared.state.server.url);
    await page.evaluate(() => document.fonts.ready);
    await test(page);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
}

const openDesktop = () => openPage(shared.state.browser.context, shared.state.server.url);

// What the viewport shows: the arrangement, whether the page scrolls sideways, and every shown
// control of the main window and its menu bar with its box and text size.
const drawn = (page) => page.evaluate(() => {
  const shown = [...document.querySelectorAll('#Vrel [data-name], [role=menubar] [role=menuitem]')]
    .filter((element) => element.getClientRects().length > 0);
  return {
    narrow: document.documentElement.classList.contains('narrow'),
    scrollsSideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
    width: document.documentElement.clientWidth,
    controls: shown.map((element) => {
      const box = element.getBoundingClientRect();
      return { name: element.dataset.name || element.id, target: !element.matches('.group, .label'),
        left: box.left + scrollX, right: box.right + scrollX, top: box.top + scrollY,
        bottom: box.bottom + scrollY, width: box.width, height: box.height,
        fontSize: parseFloat(getComputedStyle(element).fontSize) };
    }),
  };
});

// Every place in the form, relative to its container, scaled by one factor across and one down.
function assertScaledGrid(shown) {
  const byName = new Map(shown.controls.map((control) => [control.name, control]));
  const inGroups = expected.places.filter((place) => place.parent !== '');
  const relative = (place) => {
    const control = byName.get(place.name);
    const group = byName.get(place.parent);
    return { left: control.left - group.left, top: control.top - group.top,
      width: control.width, height: control.height };
  };
  const first = inGroups.find((place) => place.left > 0 && place.top > 0);
  const across = relative(first).left / first.left;
  const down = relative(first).top / first.top;
  for (const place of inGroups) {
    const wanted = { left: place.left * across, top: place.top * down,
      width: place.width * across, height: place.height * down };
    const got = relative(place);
    for (const key of Object.keys(wanted)) {
      assert.ok(Math.abs(got[key] - wanted[key]) < 0.5,
        `${place.name} ${key}: ${got[key]}, not ${wanted[key]}`);
    }
  }
  return { across, down };
}

describe('on a phone', () => {
  for (const phone of phones) {
    it(`${phone.name}: one column within the width, 16-px text, 44-px targets`, () => onPhone(phone, async (page) => {
      const shown = await drawn(page);
      assert.equal(shown.narrow, true);
      assert.equal(shown.scrollsSideways, false);
      assert.equal(shown.width, phone.viewport.width);
      for (const control of shown.controls) {
        assert.ok(control.left >= 0 && control.right <= shown.width, `${control.name} outside the width`);
        assert.ok(control.fontSize >= 16, `${control.name}: ${control.fontSize}-px text`);
        if (control.target) {
          assert.ok(control.width >= 44 && control.height >= 44,
            `${control.name}: ${control.width} × ${control.height}`);
        }
      }
      // Stats, powers and resistances, the window's buttons, then the schools; nothing overlaps.
      const order = ['GroupBox1', 'GroupBox2', 'Button15', ...expected.resultGroupBoxes, 'Label1'];
      const blocks = order.map((name) => shown.controls.find((control) => control.name === name));
      for (let at = 1; at < blocks.length; ++at) {
        assert.ok(blocks[at].top >= blocks[at - 1].bottom, `${order[at]} above ${order[at - 1]}`);
      }
      const aide = shown.controls.find((control) => control.name === 'Button14');
      assert.equal(aide.top, blocks[2].top);
      assert.ok(aide.left > blocks[2].left);
      const { across, down } = assertScaledGrid(shown);
      assert.ok(down >= across);
      // Every text of the grid still fits its field.
      assert.deepEqual(await page.evaluate(() => [...document.querySelectorAll('#Vrel input')]
        .filter((input) => input.scrollWidth > input.clientWidth).map((input) => input.dataset.name)), []);
    }));
  }

  it('types, taps "Degat" and shows the digits, or the failure\'s box', () => onPhone(phones[0], async (page) => {
    // $19 is 25 in hexadecimal: the initial inputs again, typed on the page's keyboard.
    await field(page, 'Edit1').tap();
    await page.keyboard.press('Control+A');
    await page.keyboard.type('$19');
    await field(page, 'Button15').tap();
    assert.deepEqual(await fieldTexts(page, expected.resultFields), expected.defaultResults);
    const [failure] = expected.failures;
    for (const [name, text] of Object.entries(failure.inputs)) await field(page, name).fill(text);
    await field(page, 'Button15').tap();
    await page.waitForSelector('dialog.box[open]');
    const box = await page.evaluate(() => {
      const dialog = document.querySelector('dialog.box[open]');
      const shown = dialog.getBoundingClientRect();
      const ok = dialog.querySelector('button').getBoundingClientRect();
      return { text: dialog.querySelector('.box-text').textContent,
        inside: shown.left >= 0 && shown.right <= innerWidth,
        okSize: [ok.width >= 44, ok.height >= 44],
        fontSize: parseFloat(getComputedStyle(dialog.querySelector('.box-text')).fontSize) };
    });
    assert.deepEqual(box, { text: failure.shown, inside: true, okSize: [true, true], fontSize: 16 });
    await page.locator('dialog.box[open] button').tap();
    await page.waitForSelector('dialog.box[open]', { state: 'detached' });
  }));

  it('goes round the same Tab order as the desktop', () => onPhone(phones[0], async (page) => {
    const reached = [];
    for (let i = 0; i < expected.tabOrder.length; ++i) {
      await page.keyboard.press('Tab');
      reached.push((await focused(page)).name);
    }
    assert.deepEqual(reached, [...expected.tabOrder.slice(1), expected.tabOrder[0]]);
  }));

  it('marks each name passing the armour class or not, in a red that reads', () => onPhone(phones[0], async (page) => {
    const marks = await page.evaluate((names) => names.map((name) => {
      const field = document.getElementById(`Vrel.${name}`);
      const mark = field.parentElement.querySelector(`.mark[data-for="${name}"]`);
      const fieldBox = field.getBoundingClientRect();
      const markBox = mark.getBoundingClientRect();
      return { name, mark: mark.dataset.mark, hidden: mark.getAttribute('aria-hidden'),
        beside: markBox.width > 0 && markBox.right <= fieldBox.left + 0.5
          && markBox.top >= fieldBox.top - 0.5 && markBox.bottom <= fieldBox.bottom + 0.5,
        colour: getComputedStyle(field).color, markColour: getComputedStyle(mark).color,
        background: getComputedStyle(field).backgroundColor };
    }), expected.spellRows.map((row) => row.nameField));
    const { contrastRatio } = await pageModule('arrangement.mjs');
    for (const [at, row] of expected.spellRows.entries()) {
      const shown = marks[at];
      assert.deepEqual([shown.mark, shown.hidden, shown.beside, shown.markColour],
        [row.red ? 'passes' : 'fails', 'true', true, shown.colour], row.nameField);
      assert.ok(contrastRatio(shown.colour, shown.background) >= 4.5, `${row.nameField}: ${shown.colour}`);
      // Still red or green: the hue's strongest channel stays the form's.
      const channels = shown.colour.match(/\d+/g).map(Number);
      assert.equal(channels.indexOf(Math.max(...channels)), row.red ? 0 : 1, row.nameField);
    }
  }));

  it('shows a spell\'s French name when its name is tapped', () => onPhone(phones[0], async (page) => {
    const tooltip = () => page.evaluate(() => {
      const tip = document.querySelector('.tooltip');
      return tip.hidden ? null : { text: tip.textContent, fontSize: getComputedStyle(tip).fontSize };
    });
    for (const row of [expected.spellRows[0], expected.spellRows.at(-1)]) {
      await field(page, row.nameField).tap();
      assert.deepEqual(await tooltip(), { text: row.tooltip, fontSize: '16px' }, row.nameField);
    }
    await field(page, expected.spellRows[0].minimumField).tap();
    assert.equal(await tooltip(), null);
  }));

  it('lets taps through at once and pinch-zoom the page', () => onPhone(phones[0], async (page) => {
    const lagging = await page.evaluate(() => [...document.querySelectorAll('#Vrel input, #Vrel button, [role=menuitem]')]
      .filter((element) => getComputedStyle(element).touchAction !== 'manipulation').map((element) => element.id));
    assert.deepEqual(lagging, []);
    const session = await page.context().newCDPSession(page);
    await session.send('Input.synthesizePinchGesture',
      { x: 150, y: 300, scaleFactor: 2.5, gestureSourceType: 'default' });
    await page.waitForFunction(() => visualViewport.scale > 2);
    // A pinch zooms the page's picture: the column stays as it was laid out.
    assert.equal((await drawn(page)).narrow, true);
  }));
});

describe('switching arrangements', () => {
  // Every control's box, and the surface's, relative to the surface.
  const boxes = (page) => page.evaluate(() => {
    const surface = document.getElementById('Vrel');
    const origin = surface.getBoundingClientRect();
    return [surface, ...surface.querySelectorAll('[data-name], .mark')].map((element) => {
      const box = element.getBoundingClientRect();
      return [element.id || element.className, box.left - origin.left, box.top - origin.top,
        box.width, box.height, getComputedStyle(element).fontSize, getComputedStyle(element).color];
    });
  });
  const narrowNow = (page) => page.evaluate(() => document.documentElement.classList.contains('narrow'));
  // The viewport's change reaches the page with its next frame.
  const arrangedAs = (page, narrow) => page.waitForFunction(
    (wanted) => document.documentElement.classList.contains('narrow') === wanted, narrow);

  it('keeps texts, focus, selection and an open box, and gives the desktop back to the pixel', async () => {
    const { page, errors } = await openDesktop();
    await page.setViewportSize({ width: 1024, height: 768 });
    const desktop = await boxes(page);
    await field(page, 'Edit2').fill('31415');
    await page.evaluate(() => {
      const wisdom = document.getElementById('Vrel.Edit2');
      wisdom.focus();
      wisdom.setSelectionRange(1, 3);
      window.keptElements = [...document.querySelectorAll('#Vrel [data-name]')];
    });
    const kept = () => page.evaluate(() => {
      const now = [...document.querySelectorAll('#Vrel [data-name]')];
      return now.length === window.keptElements.length
        && now.every((element, at) => element === window.keptElements[at]);
    });
    for (const width of [390, 1024, 320]) {
      await page.setViewportSize({ width, height: 768 });
      await arrangedAs(page, width < 1024);
      assert.deepEqual(await focused(page), { name: 'Edit2', selection: [1, 3], length: 5 }, `${width}`);
      assert.equal(await field(page, 'Edit2').inputValue(), '31415');
      assert.equal(await kept(page), true);
    }
    // An error box stays open through the switches, and answers as before.
    await field(page, 'Edit1').fill('abc');
    await field(page, 'Button15').click();
    await page.waitForSelector('dialog.box[open]');
    await page.evaluate(() => {
      window.keptBox = document.querySelector('dialog.box[open]');
    });
    for (const width of [1024, 390]) {
      await page.setViewportSize({ width, height: 768 });
      await arrangedAs(page, width < 1024);
      assert.equal(await page.evaluate(() => document.querySelector('dialog.box[open]') === window.keptBox),
        true, `${width}`);
    }
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog.box[open]', { state: 'detached' });
    await page.setViewportSize({ width: 1024, height: 768 });
    await arrangedAs(page, false);
    assert.deepEqual(await boxes(page), desktop);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('follows a phone turned on its side and back', () => onPhone(phones[0], async (page) => {
    for (const [viewport, narrow] of [[{ width: 844, height: 390 }, false],
      [{ width: 390, height: 844 }, true]]) {
      await page.setViewportSize(viewport);
      await arrangedAs(page, narrow);
      assert.equal((await drawn(page)).scrollsSideways, false, JSON.stringify(viewport));
    }
  }));

  it('takes the column at 400% zoom of a 1280-pixel window, with a mouse\'s targets', async () => {
    const browser = await launch({ viewport: { width: 1280, height: 800 } });
    try {
      const { page, errors } = await openPage(browser.context, shared.state.server.url);
      assert.equal(await narrowNow(page), false);
      // A zoom of 400% leaves a quarter of the window's pixels as CSS pixels, four device pixels each.
      const session = await browser.context.newCDPSession(page);
      await session.send('Emulation.setDeviceMetricsOverride',
        { width: 320, height: 200, deviceScaleFactor: 4, mobile: false });
      await arrangedAs(page, true);
      const shown = await drawn(page);
      assert.equal(shown.scrollsSideways, false);
      for (const control of shown.controls) {
        assert.ok(control.left >= 0 && control.right <= shown.width, `${control.name} outside the width`);
        assert.ok(control.fontSize >= 16, `${control.name}: ${control.fontSize}-px text`);
        if (control.target) {
          assert.ok(control.width >= 24 && control.height >= 24,
            `${control.name}: ${control.width} × ${control.height}`);
        }
      }
      const { across, down } = assertScaledGrid(shown);
      assert.ok(Math.abs(across - down) < 0.01, `${across} across, ${down} down`);
      await session.send('Emulation.clearDeviceMetricsOverride');
      await arrangedAs(page, false);
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
    }
  });
});
