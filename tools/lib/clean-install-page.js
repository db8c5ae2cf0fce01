// Opens the web edition from a static server in Chromium with a fresh profile, presses "Degat"
// and prints the 70 result fields as JSON ({"Edit36": "8", ...}) on stdout.
//   VREL_CHROMIUM=PATH node tools/lib/clean-install-page.js URL FIELD...
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

async function main() {
  const [url, ...fields] = process.argv.slice(2);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-clean-install-'));
  const patience = Number(process.env.VREL_TEST_PATIENCE_MS || 30000);
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.VREL_CHROMIUM,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
    timeout: patience,
  });
  try {
    context.setDefaultTimeout(patience);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.goto(url);
    await page.waitForSelector('html[data-ready]', { state: 'attached' });
    await page.locator('[id="Vrel.Button15"]').click();
    const texts = await page.evaluate((names) => Object.fromEntries(
      names.map((name) => [name, document.getElementById(`Vrel.${name}`).value])), fields);
    if (errors.length) throw new Error(`the page failed: ${errors.join('; ')}`);
    process.stdout.write(`${JSON.stringify(texts)}\n`);
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`clean-install-page: ${error.message}`);
  process.exit(1);
});
