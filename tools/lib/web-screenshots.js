// Takes the web edition's screenshots for tools/web-screenshots: the main window (its menu bar
// and controls) after "Degat" at the initial inputs, then the Help and About windows as the "?"
// menu opens them, each as large as it is drawn.
//   node tools/lib/web-screenshots.js SITE_FOLDER OUTPUT_FOLDER
'use strict';

const path = require('node:path');
const { serve, launch, openPage } = require('../../tests/web/harness');

async function main() {
  const [site, output] = process.argv.slice(2);
  if (!site || !output) {
    console.error('usage: node tools/lib/web-screenshots.js SITE_FOLDER OUTPUT_FOLDER');
    process.exit(2);
  }
  const server = await serve(path.resolve(site));
  const browser = await launch({ viewport: { width: 1024, height: 768 } });
  try {
    const { page } = await openPage(browser.context, server.url);
    await page.evaluate(() => document.fonts.ready);
    // Clicked from the script, as the desktop pictures are taken: Edit1 keeps the focus.
    await page.evaluate(() => document.getElementById('Vrel.Button15').click());
    // The menu bar spans the viewport; the window is as wide as its controls.
    const box = await page.evaluate(() => {
      const menuBar = document.querySelector('[role=menubar]').getBoundingClientRect();
      const surface = document.getElementById('Vrel').getBoundingClientRect();
      return { x: surface.left, y: menuBar.top, width: surface.width,
        height: surface.bottom - menuBar.top };
    });
    await page.screenshot({ path: path.join(output, 'web-main-window.png'), clip: box });
    for (const [item, name] of [['CopyRight1', 'help'], ['Copyright2', 'about']]) {
      await page.click('#N1');
      await page.click(`[id="${item}"]`);
      const window_ = page.locator('dialog.static-window[open]');
      await page.evaluate(() => document.fonts.ready);
      await window_.screenshot({ path: path.join(output, `web-${name}-window.png`) });
      await page.keyboard.press('Escape');
      await window_.waitFor({ state: 'detached' });
    }
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
