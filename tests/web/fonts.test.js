// The fonts shipped with the page, in Chromium: every character that the page shows in Carlito or
// Dancing Script is one that the cut-down font has, and their licences are served beside them.
'use strict';

const assert = require('node:assert/strict');
const { describe, it, before, after } = require('node:test');
const { site, openPage, field } = require('./harness');

const shared = site();
before(() => shared.start());
after(() => shared.stop());

const shippedFamilies = ['Carlito', 'Dancing Script'];

// The characters shown in each shipped family now, by family: every element's own text, a
// field's value, a tooltip's text in the tooltip's font.
function charactersShown(page) {
  return page.evaluate((families) => {
    const shown = Object.fromEntries(families.map((family) => [family, new Set()]));
    const familyOf = (element) => {
      const style = getComputedStyle(element);
      return families.find((family) => style.fontFamily.includes(`"${family}"`) ||
        style.fontFamily.split(',').map((name) => name.trim()).includes(family));
    };
    const add = (element, text) => {
      const family = familyOf(element);
      if (family) for (const character of text) shown[family].add(character);
    };
    const tooltip = document.querySelector('[role=tooltip]');
    for (const element of document.querySelectorAll('body *')) {
      if (element.checkVisibility && !element.checkVisibility()) continue;
      for (const node of element.childNodes) {
        if (node.nodeType === Node.TEXT_NODE) add(element, node.textContent.trim());
      }
      if (element instanceof HTMLInputElement) add(element, element.value);
      if (element.dataset.tooltip && tooltip) add(tooltip, element.dataset.tooltip);
    }
    return Object.fromEntries(families.map((family) => [family, [...shown[family]].join('')]));
  }, shippedFamilies);
}

// The characters of text that family, once loaded, lacks: measured with two fallbacks of
// different widths, such a character takes the fallback's width, every other one the family's.
function charactersLacking(page, family, text) {
  return page.evaluate(async ([name, characters]) => {
    await document.fonts.load(`16px "${name}"`, characters);
    const context = document.createElement('canvas').getContext('2d');
    const width = (character, fallback) => {
      context.font = `16px "${name}", ${fallback}`;
      return context.measureText(character).width;
    };
    return [...characters].filter((c) => width(c, 'serif') !== width(c, 'monospace')).join('');
  }, [family, text]);
}

async function addShown(page, all) {
  const shown = await charactersShown(page);
  for (const family of shippedFamilies) all[family] += shown[family];
}

describe('the shipped fonts', () => {
  it('have every character that the page shows in them', async () => {
    const { page } = await openPage(shared.state.browser.context, shared.state.server.url);
    const all = { Carlito: '', 'Dancing Script': '' };
    await field(page, 'Button15').click();
    await addShown(page, all);
    // A failure's box, the two help messages, and the Help and About windows.
    await field(page, 'Edit1').fill('abc');
    for (const button of ['Button15', 'Button1', 'Button14']) {
      await field(page, button).click();
      await page.waitForSelector('dialog.box[open]');
      await addShown(page, all);
      await page.keyboard.press('Escape');
      await page.waitForSelector('dialog.box[open]', { state: 'detached' });
    }
    for (const item of ['CopyRight1', 'Copyright2']) {
      await page.click('#N1');
      await addShown(page, all);
      await page.click(`[id="${item}"]`);
      await page.waitForSelector('dialog.static-window[open]');
      await addShown(page, all);
      await page.keyboard.press('Escape');
      await page.waitForSelector('dialog.static-window[open]', { state: 'detached' });
    }

    for (const family of shippedFamilies) {
      const characters = [...new Set(all[family])].join('');
      assert.ok(characters.length > 0, `nothing is shown in ${family}`);
      assert.equal(await charactersLacking(page, family, characters), '', family);
    }
    // What the measure tells of a character that no form has.
    assert.equal(await charactersLacking(page, 'Carlito', 'aЖ'), 'Ж');
    await page.close();
  });

  it('are served with their licences', async () => {
    const { page } = await openPage(shared.state.browser.context, shared.state.server.url);
    const licences = await page.evaluate(() => Promise.all(
      ['fonts/Carlito-LICENSE.txt', 'fonts/DancingScript-LICENSE.txt'].map(async (file) =>
        (await fetch(file)).text())));
    for (const [licence, holder] of [[licences[0], 'Carlito'], [licences[1], 'Dancing Script']]) {
      assert.match(licence, /SIL OPEN FONT LICENSE Version 1\.1/);
      assert.match(licence, new RegExp(`Reserved Font Name "?${holder}`));
    }
    await page.close();
  });
});
