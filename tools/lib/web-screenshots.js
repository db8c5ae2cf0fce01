// Takes the web edition's screenshots for tools/web-screenshots: the main window (its menu bar
// and controls) after "Degat" at the initial inputs, then the Help and About windows as the "?"
// menu opens them, each as large as it is drawn; then the main window on a 390-pixel touch
// phone, in its one column: the screen at the start, with the Help window, the whole column after
// "Degat", and the screen with the error box of an Intelligence that is no number; and the phone
// on its side after "Degat", the results brought into view.
//   node tools/lib/web-screenshots.js SITE_FOLDER OUTPUT_FOLDER
'use strict';

const path = require('node:path');
const { serve, launch, openPage } = require('../../tests/web/harness');

// The phone's pictures at two device pixels per CSS pixel: sharp, and a tenth of a phone's three.
async function phoneScreenshots(url, output) {
  const phone = await launch({ viewport: { width: 390, height: 844 }, isMobile: true,
    hasTouch: true, deviceScaleFactor: 2 });
  try {
    const { page } = await openPage(phone.context, url);
    await page.evaluate(() => document.fonts.ready);
    await page.screenshot({ path: path.join(output, 'web-phone-start.png') });
    await page.tap('#N1');
    await page.tap('#CopyRight1');
    await page.waitForSelector('#Form6[open]');
    await page.evaluate(() => document.fonts.ready);
    await page.screenshot({ path: path.join(output, 'web-phone-help.png') });
    await page.tap('#Form6 .close-box');
    await page.tap('[id="Vrel.Button15"]');
    // The whole column in one picture, the phone made as tall as the page: a full-page
    // screenshot would drop the touch screen, and the column's rows with it.
    const height = await page.evaluate(() => document.documentElement.scrollHeight);
    await page.setViewportSize({ width: 390, height });
    await page.screenshot({ path: path.join(output, 'web-phone-results.png') });
    await page.setViewportSize({ width: 390, height: 844 });
    await page.tap('[id="Vrel.Edit1"]');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('abc');
    await page.tap('[id="Vrel.Button15"]');
    await page.waitForSelector('dialog.box[open]');
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: path.join(output, 'web-phone-error.png') });
    await page.close();

    // On its side, a fresh start: "Degat" scrolls its results into view, smoothly unless asked not
    // to, and a picture waits for no animation.
    const { page: turned } = await openPage(phone.context, url, {
      beforeLoad: (fresh) => fresh.setViewportSize({ width: 844, height: 390 }) });
    await turned.emulateMedia({ reducedMotion: 'reduce' });
    await turned.evaluate(() => document.fonts.ready);
    await turned.tap('[id="Vrel.Button15"]');
    await turned.screenshot({ path: path.join(output, 'web-phone-landscape.png') });
  } finally {
    await phone.close();
  }
}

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
    await phoneScreenshots(server.url, output);
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
