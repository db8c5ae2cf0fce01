// axe-core, from the lockfile, over the page as each arrangement draws it: the main window, the
// Help and About windows and an error box. What it may still find is written per arrangement,
// down to the elements; anything else fails.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { describe, it, before, after } = require('node:test');
const { serve, siteFolder, launch, openPage, field } = require('./harness');
const expected = require('./expectations');

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const spellNames = new Set(expected.spellRows.map((row) => `Vrel.${row.nameField}`));
// The main window's own fields, which the form makes 21 pixels high.
const formFields = new Set(expected.places
  .filter((place) => place.height === 21 && /^Edit/.test(place.name))
  .map((place) => `Vrel.${place.name}`));

// Whether a violation of rule at the element with id may remain in an arrangement.
const desktopAllows = (rule, id) =>
  // The window is the form's to the pixel: its red and green spell names at 11 pixels...
  (rule === 'color-contrast' && spellNames.has(id)) ||
  // ... and its fields, 21 pixels high, side by side.
  (rule === 'target-size' && formFields.has(id));
const allowsNothing = () => false;

// Each arrangement by the viewport that brings it, as launchPersistentContext takes it.
const arrangements = [
  {
    name: 'desktop',
    browser: { viewport: { width: 800, height: 480 } },
    allows: desktopAllows,
    remains: ['color-contrast', 'target-size'],
  },
  {
    name: 'narrow (390 x 844, touch)',
    browser: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
      hasTouch: true },
    allows: allowsNothing,
    remains: [],
  },
  {
    name: 'narrow (844 x 390, touch, a phone on its side)',
    browser: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true,
      hasTouch: true },
    allows: allowsNothing,
    remains: [],
  },
];

// What the user may have in front of them, each opened from the main window as it loads.
const states = [
  { name: 'the main window', open: async () => {} },
  {
    name: 'the Help window',
    open: async (page) => {
      await page.click('#N1');
      await page.click('#CopyRight1');
      await page.waitForSelector('#Form6[open]');
    },
  },
  {
    name: 'the About window',
    open: async (page) => {
      await page.click('#N1');
      await page.click('#Copyright2');
      await page.waitForSelector('#Form5[open]');
    },
  },
  {
    name: 'an error box',
    open: async (page) => {
      for (const [name, text] of Object.entries(expected.failures[0].inputs)) {
        await field(page, name).fill(text);
      }
      await field(page, 'Button15').click();
      await page.waitForSelector('dialog.box[open]');
    },
  },
];

// Each violation of axe's rules on the page as it is, as [rule, id of the element (or its
// selector where it has none)].
async function violations(page) {
  // Evaluated through the debugging protocol, which the page's script policy does not govern.
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    // Every rule that axe runs by default, and the target size of WCAG 2.2, which it does not.
    const results = await window.axe.run(document, {
      resultTypes: ['violations'], rules: { 'target-size': { enabled: true } },
    });
    return results.violations.flatMap((violation) => violation.nodes.map((node) => {
      const element = document.querySelector(node.target[0]);
      return [violation.id, (element && element.id) || node.target.join(' ')];
    }));
  });
}

// Each state's violations, as violations gives them, in a browser of arrangement's.
async function audit(arrangement, url) {
  const browser = await launch(arrangement.browser);
  try {
    const found = {};
    for (const state of states) {
      const { page } = await openPage(browser.context, url);
      await state.open(page);
      found[state.name] = await violations(page);
      await page.close();
    }
    return found;
  } finally {
    await browser.close();
  }
}

describe('axe-core', () => {
  let server;
  before(async () => {
    server = await serve(siteFolder());
  });
  after(() => server.close());

  for (const arrangement of arrangements) {
    it(`finds only what the ${arrangement.name} arrangement allows`, { skip: arrangement.skip },
      async () => {
        const found = await audit(arrangement, server.url);
        const disallowed = Object.fromEntries(Object.entries(found).map(([state, list]) =>
          [state, list.filter(([rule, id]) => !arrangement.allows(rule, id))]));
        assert.deepEqual(disallowed, Object.fromEntries(states.map((state) => [state.name, []])));
        // What is allowed is still found: an allowance that nothing needs is one to drop.
        const rules = new Set(found['the main window'].map(([rule]) => rule));
        assert.deepEqual([...rules].sort(), arrangement.remains);
      });
  }
});
