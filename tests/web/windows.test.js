// The Help and About windows over the main one, and the main window on a phone.
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { site, launch, openPage, field, focused } = require('./harness');
const { devices } = require('playwright-core');

const shared = site();
before(() => shared.start());
after(() => shared.stop());

const open = () => openPage(shared.state.browser.context, shared.state.server.url);

const windows = [
  { item: '#CopyRight1', form: 'Form6', caption: 'Aide', labels: 8, tiles: 6 },
  { item: '#Copyright2', form: 'Form5', caption: 'Copyright', labels: 5, tiles: 6 },
];

async function showWindow(page, { item, form }) {
  await page.click('#N1');
  await page.click(item);
  await page.waitForSelector(`#${form}[open]`);
}

async function closedWindow(page, form) {
  await page.waitForSelector(`#${form}:not([open])`, { state: 'attached' });
}

// What a window shows: its place, size, caption, and each control's rectangle and text.
function drawn(page, form) {
  return page.evaluate((name) => {
    const window_ = document.getElementById(name);
    const rect = (element) => {
      const r = element.getBoundingClientRect();
      return [r.left, r.top, r.width, r.height].map(Math.round);
    };
    return {
      outer: rect(window_),
      caption: window_.querySelector('.title-bar .caption').textContent,
      controls: [...window_.querySelectorAll('[data-name]')].map((element) => ({
        name: element.dataset.name, rect: rect(element), text: element.textContent,
      })),
    };
  }, form);
}

describe('Help and About', () => {
  for (const spec of windows) {
    it(`${spec.caption}: modal, twice alike, closed by Escape and the close box`, async () => {
      const { page } = await open();
      await showWindow(page, spec);
      const first = await drawn(page, spec.form);
      assert.equal(first.caption, spec.caption);
      assert.equal(first.controls.filter((c) => c.name.startsWith('Label')).length, spec.labels);
      assert.equal(first.controls.filter((c) => c.name.startsWith('Image')).length, spec.tiles);
      // The main window behind takes no input while the window is open.
      await page.keyboard.type('9');
      assert.equal(await field(page, 'Edit1').inputValue(), '25');
      const degat = await field(page, 'Button15').boundingBox();
      await page.mouse.click(degat.x + degat.width / 2, degat.y + degat.height / 2);
      assert.equal(await field(page, 'Edit36').inputValue(), '0');
      await page.keyboard.press('Escape');
      await closedWindow(page, spec.form);

      await showWindow(page, spec);
      assert.deepEqual(await drawn(page, spec.form), first);
      await page.click(`#${spec.form} .close-box`);
      await closedWindow(page, spec.form);
      // The main window takes input again, from where it was.
      await page.keyboard.type('7');
      assert.equal(await field(page, 'Edit1').inputValue(), '7');
      await page.close();
    });

    it(`${spec.caption}: dragged by its title bar, reopens where it was left`, async () => {
      const { page } = await open();
      await showWindow(page, spec);
      const before = await drawn(page, spec.form);
      const title = await page.locator(`#${spec.form} .title-bar .caption`).boundingBox();
      await page.mouse.move(title.x + 5, title.y + 5);
      await page.mouse.down();
      await page.mouse.move(title.x + 5 - 60, title.y + 5 + 30, { steps: 4 });
      await page.mouse.up();
      const moved = await drawn(page, spec.form);
      assert.deepEqual(moved.outer, [before.outer[0] - 60, before.outer[1] + 30,
        before.outer[2], before.outer[3]]);
      await page.keyboard.press('Escape');
      await closedWindow(page, spec.form);
      await showWindow(page, spec);
      assert.deepEqual(await drawn(page, spec.form), moved);
      await page.close();
    });
  }

  it('draws the tiles unscaled from the parchment\'s top-left corner, clipped to 105 x 105', async () => {
    const { page } = await open();
    await showWindow(page, windows[0]);
    const tiles = await page.evaluate(() => [...document.querySelectorAll('#Form6 .tile')].map((tile) => {
      const style = getComputedStyle(tile);
      return [tile.offsetWidth, tile.offsetHeight, style.backgroundSize, style.backgroundPosition,
        style.backgroundRepeat];
    }));
    assert.deepEqual(tiles, Array(6).fill([105, 105, 'auto', '0px 0px', 'no-repeat']));
    const picture = await page.evaluate(async () => {
      const image = new Image();
      image.src = 'parchment.png';
      await image.decode();
      return [image.naturalWidth, image.naturalHeight];
    });
    assert.deepEqual(picture, [247, 289]);
    await page.close();
  });

  it('centres About\'s title across the client, the other labels sized to their text', async () => {
    const { page } = await open();
    await showWindow(page, windows[1]);
    const labels = await page.evaluate(() => {
      const client = document.querySelector('#Form5 .client').getBoundingClientRect();
      return [...document.querySelectorAll('#Form5 .label')].map((label) => {
        const box = label.getBoundingClientRect();
        const range = document.createRange();
        range.selectNodeContents(label);
        const text = range.getBoundingClientRect();
        return { name: label.dataset.name, box: [box.left - client.left, box.width],
          text: [text.left - client.left, text.width], clientWidth: client.width,
          family: getComputedStyle(label).fontFamily };
      });
    });
    const title = labels.find((label) => label.name === 'Label1');
    assert.equal(Math.round(title.box[1]), Math.round(title.clientWidth));
    const leftMargin = title.text[0];
    const rightMargin = title.clientWidth - title.text[0] - title.text[1];
    assert.ok(Math.abs(leftMargin - rightMargin) <= 1, `${leftMargin} / ${rightMargin}`);
    for (const label of labels.filter((l) => l.name !== 'Label1')) {
      assert.ok(Math.abs(label.box[1] - label.text[1]) <= 1, label.name);
    }
    for (const label of labels) assert.match(label.family, /Dancing Script/, label.name);
    await page.close();
  });
});

describe('on a phone', () => {
  it('shows the whole main window at load in a 390-pixel viewport, and can be zoomed', async () => {
    const mobile = await launch({ ...devices['iPhone 13'], viewport: { width: 390, height: 664 } });
    try {
      const { page, errors } = await openPage(mobile.context, shared.state.server.url);
      const shown = await page.evaluate(() => {
        const surface = document.getElementById('Vrel').getBoundingClientRect();
        const viewport = window.visualViewport;
        return {
          viewport: document.querySelector('meta[name=viewport]').content,
          fits: surface.right <= viewport.width + 0.5 && surface.bottom <= viewport.height + 0.5,
          scale: viewport.scale,
          innerWidth,
        };
      });
      assert.equal(shown.fits, true, JSON.stringify(shown));
      assert.ok(shown.scale < 0.6, JSON.stringify(shown));
      assert.doesNotMatch(shown.viewport, /user-scalable\s*=\s*no|maximum-scale/);
      assert.deepEqual(await focused(page).then((now) => now.name), 'Edit1');
      assert.deepEqual(errors, []);
    } finally {
      await mobile.close();
    }
  });
});
