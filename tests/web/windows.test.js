// The Help and About windows over the main one.
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { site, openPage, field, patience } = require('./harness');
const expected = require('./expectations');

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
  // The window's script font is fetched when it is first laid out; its labels take their final
  // size only once it is there.
  await page.evaluate((name) => {
    document.getElementById(name).getBoundingClientRect();
    return document.fonts.ready;
  }, form);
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
  for (const modalWindow of windows) {
    it(`${modalWindow.caption}: modal, twice alike, closed by Escape and the close box`, async () => {
      const { page } = await open();
      await showWindow(page, modalWindow);
      const first = await drawn(page, modalWindow.form);
      assert.equal(first.caption, modalWindow.caption);
      assert.deepEqual(first.outer.slice(2), expected.staticWindowSizes[modalWindow.form]);
      assert.equal(first.controls.filter((c) => c.name.startsWith('Label')).length, modalWindow.labels);
      assert.equal(first.controls.filter((c) => c.name.startsWith('Image')).length, modalWindow.tiles);
      // The main window behind takes no input while the window is open.
      await page.keyboard.type('9');
      assert.equal(await field(page, 'Edit1').inputValue(), '25');
      const degat = await field(page, 'Button15').boundingBox();
      await page.mouse.click(degat.x + degat.width / 2, degat.y + degat.height / 2);
      assert.equal(await field(page, 'Edit36').inputValue(), '0');
      await page.keyboard.press('Escape');
      await closedWindow(page, modalWindow.form);

      await showWindow(page, modalWindow);
      assert.deepEqual(await drawn(page, modalWindow.form), first);
      await page.click(`#${modalWindow.form} .close-box`);
      await closedWindow(page, modalWindow.form);
      // The main window takes input again, from where it was.
      await page.keyboard.type('7');
      assert.equal(await field(page, 'Edit1').inputValue(), '7');
      await page.close();
    });

    it(`${modalWindow.caption}: dragged by its title bar, reopens where it was left`, async () => {
      const { page } = await open();
      await showWindow(page, modalWindow);
      const before = await drawn(page, modalWindow.form);
      const title = await page.locator(`#${modalWindow.form} .title-bar .caption`).boundingBox();
      await page.mouse.move(title.x + 5, title.y + 5);
      await page.mouse.down();
      await page.mouse.move(title.x + 5 - 60, title.y + 5 + 30, { steps: 4 });
      await page.mouse.up();
      const moved = await drawn(page, modalWindow.form);
      assert.deepEqual(moved.outer, [before.outer[0] - 60, before.outer[1] + 30,
        before.outer[2], before.outer[3]]);
      await page.keyboard.press('Escape');
      await closedWindow(page, modalWindow.form);
      await showWindow(page, modalWindow);
      assert.deepEqual(await drawn(page, modalWindow.form), moved);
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
    // The page may ship only the corner that the tiles show, never less.
    assert.ok(picture[0] >= 105 && picture[1] >= 105, String(picture));
    // Unscaled from the top-left corner: a pixel of the tile that no label covers is the
    // picture's pixel at the same place.
    const at = { x: 5, y: 50 };
    const tile = await page.locator('#Form6 [data-name=Image6]').boundingBox();
    const pixelOf = (png) => page.evaluate(async ({ png: shown, x, y }) => {
      const pixel = async (source, left, top) => {
        const canvas = new OffscreenCanvas(1, 1);
        const context = canvas.getContext('2d');
        context.drawImage(await createImageBitmap(source), left, top, 1, 1, 0, 0, 1, 1);
        return [...context.getImageData(0, 0, 1, 1).data.slice(0, 3)];
      };
      if (shown === null) return pixel(await (await fetch('parchment.png')).blob(), x, y);
      const bytes = Uint8Array.from(atob(shown), (c) => c.charCodeAt(0));
      return pixel(new Blob([bytes], { type: 'image/png' }), 0, 0);
    }, { png, ...at });
    const own = await pixelOf(null);
    const close = (pixel) => pixel.every((value, channel) => Math.abs(value - own[channel]) <= 2);
    // The tile shows the picture once the browser has decoded it: wait for that, with patience.
    let shown = null;
    for (const end = Date.now() + patience; Date.now() < end;) {
      const shot = await page.screenshot({ clip: { x: tile.x + at.x, y: tile.y + at.y, width: 1, height: 1 } });
      shown = await pixelOf(shot.toString('base64'));
      if (close(shown)) break;
    }
    assert.ok(close(shown),
      `the tile's pixel was ${shown} after ${patience} ms of waiting for the parchment's ${own}`);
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

describe('Help and About texts', () => {
  it('shows the Help window\'s lines in order, and About\'s title', async () => {
    const { page } = await open();
    await showWindow(page, windows[0]);
    const help = await drawn(page, 'Form6');
    assert.deepEqual(help.controls.filter((c) => c.name.startsWith('Label')).map((c) => c.text),
      expected.helpLines);
    await page.keyboard.press('Escape');
    await closedWindow(page, 'Form6');
    await showWindow(page, windows[1]);
    const about = await drawn(page, 'Form5');
    assert.equal(about.controls.find((c) => c.name === 'Label1').text, expected.aboutTitle);
    await page.close();
  });

  it('scrolls a window made smaller than its controls, and reopens it as large as it was left', async () => {
    const { page } = await open();
    await showWindow(page, windows[0]);
    // As the resize handle does.
    await page.evaluate(() => Object.assign(document.getElementById('Form6').style,
      { width: '200px', height: '120px' }));
    const scrolls = await page.evaluate(() => {
      const client = document.querySelector('#Form6 .client');
      return [client.scrollWidth > client.clientWidth, client.scrollHeight > client.clientHeight];
    });
    assert.deepEqual(scrolls, [true, true]);
    const small = await drawn(page, 'Form6');
    await page.keyboard.press('Escape');
    await closedWindow(page, 'Form6');
    await showWindow(page, windows[0]);
    assert.deepEqual((await drawn(page, 'Form6')).outer, small.outer);
    await page.close();
  });
});
