// The main window where it does not fit the viewport or a finger points: one column on phones in
// either orientation, in small windows and at large zooms, legible and within reach of a thumb,
// with the desktop's controls, Tab order and digits, Help, About and the boxes at its scale, and
// nothing lost when the page switches between its two arrangements.
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { site, launch, openPage, field, fieldTexts, focused, patience } = require('./harness');
const expected = require('./expectations');
const { pageModule } = require('./fake_page');

const shared = site();
// One touch screen for every phone: each page is loaded at its phone's size.
let touchScreen = null;
before(async () => {
  await shared.start();
  touchScreen = await launch({ ...touch, viewport: phone390.viewport });
});
after(async () => {
  if (touchScreen) await touchScreen.close();
  await shared.stop();
});

// Phones of common sizes, upright and on their side.
const phones = [[320, 568], [360, 740], [390, 844], [414, 896], [430, 932]].flatMap(([width, height]) => [
  { name: `a ${width} x ${height} phone`, viewport: { width, height } },
  { name: `a ${width} x ${height} phone on its side`, viewport: { width: height, height: width } },
]);
const phone390 = phones.find((phone) => phone.viewport.width === 390);
const phone390Side = phones.find((phone) => phone.viewport.height === 390);
const touch = { isMobile: true, hasTouch: true, deviceScaleFactor: 3 };

async function onPhone(phone, test) {
  const { page, errors } = await openPage(touchScreen.context, shared.state.server.url,
    { beforeLoad: (fresh) => fresh.setViewportSize(phone.viewport) });
  try {
    await page.evaluate(() => document.fonts.ready);
    await test(page);
    assert.deepEqual(errors, []);
  } finally {
    await page.close();
  }
}

const openDesktop = () => openPage(shared.state.browser.context, shared.state.server.url);

// A change of the viewport reaches the page's listeners before the next frame is drawn.
const nextFrame = (page) => page.evaluate(() => new Promise((done) => {
  requestAnimationFrame(() => requestAnimationFrame(done));
}));

// What the viewport shows: the arrangement, whether the page scrolls sideways, and every shown
// control of the main window and its menu bar with its box and text size.
const drawn = (page) => page.evaluate(() => {
  const shown = [...document.querySelectorAll('#Vrel [data-name], [role=menubar] [role=menuitem]')]
    .filter((element) => element.getClientRects().length > 0);
  return {
    narrow: document.documentElement.classList.contains('narrow'),
    scrollsSideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
    width: document.documentElement.clientWidth,
    scrollHeight: document.documentElement.scrollHeight,
    controls: shown.map((element) => {
      const box = element.getBoundingClientRect();
      const group = element.parentElement.closest('.group');
      return { name: element.dataset.name || element.id, target: !element.matches('.group, .label'),
        parent: group ? group.dataset.name : '',
        left: box.left + scrollX, right: box.right + scrollX, top: box.top + scrollY,
        bottom: box.bottom + scrollY, width: box.width, height: box.height,
        fontSize: parseFloat(getComputedStyle(element).fontSize) };
    }),
  };
});

// Every shown control within the width and the page's height, each in its group's box, its text
// at least 16 px, and a target at least target px square.
function assertLegibleWithin(shown, target) {
  const byName = new Map(shown.controls.map((control) => [control.name, control]));
  for (const control of shown.controls) {
    assert.ok(control.left >= 0 && control.right <= shown.width, `${control.name} outside the width`);
    assert.ok(control.top >= 0 && control.bottom <= shown.scrollHeight, `${control.name} below the page`);
    if (control.parent) {
      const group = byName.get(control.parent);
      assert.ok(control.left >= group.left && control.right <= group.right + 0.5
        && control.top >= group.top && control.bottom <= group.bottom + 0.5,
      `${control.name} outside ${control.parent}`);
    }
    assert.ok(control.fontSize >= 16, `${control.name}: ${control.fontSize}-px text`);
    if (control.target) {
      assert.ok(control.width >= target && control.height >= target,
        `${control.name}: ${control.width} × ${control.height}`);
    }
  }
}

// The open box or window as drawn: its box and the viewport's, its parts (title bar, client or
// body, buttons) and its buttons' boxes, each text's size and family, and its tiles' pictures.
const drawnDialog = (page) => page.evaluate(() => {
  const dialog = document.querySelector('dialog[open]');
  const box = (element) => {
    const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
    return { left, top, right, bottom, width, height };
  };
  const texts = dialog.querySelectorAll('.caption, .label, .box-text, button');
  return {
    viewport: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
    box: box(dialog),
    parts: [...dialog.children].map((part) => ({ name: part.className, ...box(part) })),
    buttons: [...dialog.querySelectorAll('button')].map((button) => ({ name: button.className, ...box(button) })),
    texts: [...texts].map((element) => ({ name: element.dataset.name || element.className,
      fontSize: parseFloat(getComputedStyle(element).fontSize),
      family: getComputedStyle(element).fontFamily })),
    tiles: [...dialog.querySelectorAll('.tile')].map((tile) => getComputedStyle(tile).backgroundImage),
  };
});

// Within the viewport, its parts within it, its text at least 16 px, its buttons 44 px square.
function assertDialogOnPhone(shown, what) {
  const { box, viewport } = shown;
  assert.ok(box.left >= 0 && box.top >= 0 && box.right <= viewport.width && box.bottom <= viewport.height,
    `${what} at ${JSON.stringify(box)} in ${JSON.stringify(viewport)}`);
  for (const part of shown.parts) {
    assert.ok(part.left >= box.left && part.right <= box.right + 0.5 && part.top >= box.top
      && part.bottom <= box.bottom + 0.5, `${what}: ${part.name} cut`);
  }
  for (const text of shown.texts) assert.ok(text.fontSize >= 16, `${what}: ${text.name} at ${text.fontSize} px`);
  for (const button of shown.buttons) {
    assert.ok(button.width >= 44 && button.height >= 44, `${what}: ${button.name} ${button.width} × ${button.height}`);
  }
}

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
      assertLegibleWithin(shown, 44);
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

  for (const phone of phones) {
    it(`${phone.name}: Help, About and the boxes within the screen, 16-px text, 44-px buttons`, () => onPhone(phone, async (page) => {
      const columnScale = await field(page, 'Edit1')
        .evaluate((edit) => parseFloat(getComputedStyle(edit).fontSize)) / expected.mainFontHeight;
      for (const [item, form] of [['CopyRight1', 'Form6'], ['Copyright2', 'Form5']]) {
        await page.locator('#N1').tap();
        await page.locator(`[id="${item}"]`).tap();
        await page.waitForSelector(`#${form}[open]`);
        await page.evaluate(() => document.fonts.ready);
        const shown = await drawnDialog(page);
        assertDialogOnPhone(shown, form);
        // The labels at one scale: the column's, or less where the viewport holds no more.
        const labels = shown.texts.filter((text) => text.name.startsWith('Label'));
        assert.equal(labels.length, Object.keys(expected.labelFontHeights[form]).length);
        const scales = labels.map((label) => label.fontSize / expected.labelFontHeights[form][label.name]);
        assert.ok(Math.max(...scales) - Math.min(...scales) < 0.01, `${form}: ${scales}`);
        assert.ok(scales[0] <= columnScale + 0.01, `${form} at ${scales[0]}, above ${columnScale}`);
        if (scales[0] < columnScale - 0.01) {
          assert.ok(shown.box.width >= shown.viewport.width - 1 || shown.box.height >= shown.viewport.height - 1,
            `${form} at ${scales[0]} in ${JSON.stringify(shown.box)}`);
        }
        // The parchment and the script font kept.
        assert.ok(shown.tiles.length > 0 && shown.tiles.every((tile) => /parchment/.test(tile)), form);
        for (const label of labels) assert.match(label.family, /Dancing Script/, `${form} ${label.name}`);
        await page.locator(`#${form} .close-box`).tap();
        await page.waitForSelector(`#${form}:not([open])`, { state: 'attached' });
      }
      // The longer help message, and an error.
      await field(page, 'Button1').tap();
      await page.waitForSelector('dialog.box[open]');
      assertDialogOnPhone(await drawnDialog(page), 'the power message');
      await page.locator('dialog.box[open] button').tap();
      await page.waitForSelector('dialog.box[open]', { state: 'detached' });
      await field(page, 'Edit1').fill('abc');
      await field(page, 'Button15').tap();
      await page.waitForSelector('dialog.box[open]');
      assertDialogOnPhone(await drawnDialog(page), 'the error box');
    }));
  }

  it('types, taps "Degat" and shows the digits, or the failure\'s box', () => onPhone(phone390, async (page) => {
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

  it('goes round the same Tab order as the desktop', () => onPhone(phone390, async (page) => {
    const reached = [];
    for (let i = 0; i < expected.tabOrder.length; ++i) {
      await page.keyboard.press('Tab');
      reached.push((await focused(page)).name);
    }
    assert.deepEqual(reached, [...expected.tabOrder.slice(1), expected.tabOrder[0]]);
  }));

  it('marks each name passing the armour class or not, in a red that reads', () => onPhone(phone390, async (page) => {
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

  for (const phone of [phone390, phone390Side]) {
    it(`${phone.name}: shows a tapped spell's French name above its name, below it at the screen's top, never over it`, () => onPhone(phone, async (page) => {
      const tooltip = (name) => page.evaluate((tapped) => {
        const tip = document.querySelector('.tooltip');
        if (tip.hidden) return null;
        const box = (element) => {
          const { left, top, right, bottom } = element.getBoundingClientRect();
          return { left, top, right, bottom };
        };
        return { text: tip.textContent, fontSize: getComputedStyle(tip).fontSize, tip: box(tip),
          field: box(document.getElementById(`Vrel.${tapped}`)),
          width: document.documentElement.clientWidth, height: document.documentElement.clientHeight };
      }, name);
      const [first, last] = [expected.spellRows[0], expected.spellRows.at(-1)];
      for (const [row, scrolledTo, side] of [[first, 'center', 'above'], [last, 'center', 'above'],
        [first, 'start', 'below']]) {
        const what = `${row.nameField} at the ${scrolledTo}`;
        await field(page, row.nameField).evaluate((element, block) => element.scrollIntoView({ block }), scrolledTo);
        await field(page, row.nameField).tap();
        const shown = await tooltip(row.nameField);
        assert.deepEqual([shown.text, shown.fontSize], [row.tooltip, '16px'], what);
        const { tip } = shown;
        assert.ok(tip.left >= 0 && tip.top >= 0 && tip.right <= shown.width && tip.bottom <= shown.height,
          `${what}: ${JSON.stringify(tip)}`);
        if (side === 'above') assert.ok(tip.bottom <= shown.field.top, `${what}: ${JSON.stringify(shown)}`);
        else assert.ok(tip.top >= shown.field.bottom, `${what}: ${JSON.stringify(shown)}`);
      }
      await field(page, first.minimumField).tap();
      assert.equal(await tooltip(first.minimumField), null);
    }));
  }

  // Where the page's scrolling comes to rest, once it does.
  const restingScroll = async (page) => {
    let last = null;
    for (const end = Date.now() + patience; Date.now() < end;) {
      const now = await page.evaluate(() => new Promise((done) => {
        requestAnimationFrame(() => requestAnimationFrame(() => done(scrollY)));
      }));
      if (now === last) return now;
      last = now;
    }
    throw new Error(`the page still scrolled after ${patience} ms`);
  };
  // Whether each named control of the main window lies whole on the screen.
  const onScreen = (page, names) => page.evaluate((wanted) => wanted.map((name) => {
    const box = document.getElementById(`Vrel.${name}`).getBoundingClientRect();
    return box.top >= 0 && box.bottom <= document.documentElement.clientHeight;
  }), names);

  const degatIn = expected.tabOrder.indexOf('Button15');
  for (const [phone, press, reducedMotion] of [[phone390, 'tapped', 'no-preference'],
    [phone390Side, 'pressed by Space', 'reduce']]) {
    it(`${phone.name}: brings the results into view after "Degat" ${press}, which keeps the focus`, () => onPhone(phone, async (page) => {
      await page.emulateMedia({ reducedMotion });
      const degat = field(page, 'Button15');
      if (press === 'tapped') {
        await degat.tap();
      } else {
        await degat.focus();
        await page.keyboard.press('Space');
      }
      assert.deepEqual(await fieldTexts(page, expected.resultFields), expected.defaultResults);
      assert.ok(await restingScroll(page) > 0);
      const [firstRow] = expected.spellRows;
      assert.deepEqual(await onScreen(page, ['Button15', firstRow.nameField, firstRow.minimumField,
        firstRow.maximumField]), [true, true, true, true]);
      assert.equal((await focused(page)).name, 'Button15');
      // The Tab order goes on from "Degat", as before.
      await page.keyboard.press('Tab');
      assert.equal((await focused(page)).name, expected.tabOrder[degatIn + 1]);
      await page.keyboard.press('Shift+Tab');
      assert.equal((await focused(page)).name, 'Button15');
    }));
  }

  it('leaves the page where it is after a failed "Degat", and on the desktop', async () => {
    const desktop = await launch({ viewport: { width: 1024, height: 300 } });
    const cases = [
      { where: 'on a phone', context: touchScreen.context, viewport: phone390.viewport, typed: 'abc',
        press: (button) => button.tap() },
      { where: 'on the desktop', context: desktop.context, viewport: { width: 1024, height: 300 },
        typed: null, press: (button) => button.click() },
    ];
    try {
      for (const { where, context, viewport, typed, press } of cases) {
        const { page, errors } = await openPage(context, shared.state.server.url,
          { beforeLoad: (fresh) => fresh.setViewportSize(viewport) });
        if (typed !== null) await field(page, 'Edit1').fill(typed);
        await page.evaluate(() => window.scrollTo(0, 100));
        const before = await restingScroll(page);
        await press(field(page, 'Button15'));
        if (typed !== null) await page.waitForSelector('dialog.box[open]');
        else assert.deepEqual(await fieldTexts(page, expected.resultFields), expected.defaultResults);
        assert.equal(await restingScroll(page), before, where);
        assert.deepEqual(errors, []);
        await page.close();
      }
    } finally {
      await desktop.close();
    }
  });

  it('lets taps through at once and pinch-zoom the page', () => onPhone(phone390, async (page) => {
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

  it('keeps the column on a phone turned on its side and back, an open Help window on the screen', () => onPhone(phone390, async (page) => {
    await page.locator('#N1').tap();
    await page.locator('#CopyRight1').tap();
    await page.waitForSelector('#Form6[open]');
    for (const phone of [phone390Side, phone390]) {
      await page.setViewportSize(phone.viewport);
      await nextFrame(page);
      const shown = await drawn(page);
      assert.deepEqual([shown.narrow, shown.scrollsSideways, shown.width], [true, false, phone.viewport.width]);
      assertLegibleWithin(shown, 44);
      assertDialogOnPhone(await drawnDialog(page), `Help on ${phone.name}`);
    }
  }));

  it('draws Help at the column\'s scale while the column shows, and gives it back where and as it was', async () => {
    const { page, errors } = await openDesktop();
    await page.setViewportSize({ width: 1024, height: 768 });
    await page.click('#N1');
    await page.click('#CopyRight1');
    await page.waitForSelector('#Form6[open]');
    await page.evaluate(() => document.fonts.ready);
    // Moved, as a user may have left it.
    const title = await page.locator('#Form6 .title-bar .caption').boundingBox();
    await page.mouse.move(title.x + 5, title.y + 5);
    await page.mouse.down();
    await page.mouse.move(title.x + 5 + 40, title.y + 5 + 30, { steps: 4 });
    await page.mouse.up();
    const help = () => page.evaluate(() => [...document.querySelectorAll('#Form6, #Form6 *')].map((element) => {
      const { left, top, width, height } = element.getBoundingClientRect();
      return [element.dataset.name || element.className, left, top, width, height,
        getComputedStyle(element).fontSize];
    }));
    const desktop = await help();
    await page.setViewportSize({ width: 390, height: 700 });
    await arrangedAs(page, true);
    await nextFrame(page);
    const narrow = await drawnDialog(page);
    const { box, viewport } = narrow;
    assert.ok(box.left >= 0 && box.top >= 0 && box.right <= viewport.width && box.bottom <= viewport.height,
      JSON.stringify(narrow.box));
    for (const text of narrow.texts) assert.ok(text.fontSize >= 16, `${text.name} at ${text.fontSize} px`);
    await page.setViewportSize({ width: 1024, height: 768 });
    await arrangedAs(page, false);
    assert.deepEqual(await help(), desktop);
    await page.keyboard.press('Escape');
    await page.waitForSelector('#Form6:not([open])', { state: 'attached' });
    await page.click('#N1');
    await page.click('#CopyRight1');
    await page.waitForSelector('#Form6[open]');
    assert.deepEqual(await help(), desktop);
    assert.deepEqual(errors, []);
    await page.close();
  });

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
