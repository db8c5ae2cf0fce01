// The page in Firefox ESR, driven through WebDriver BiDi by puppeteer-core: the same digits as
// everywhere else, every text in its control, a failure's box, the Help window, and the single
// file opened from disk.
//   VREL_FIREFOX  the browser (default /usr/bin/firefox-esr)
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { describe, it, before, after } = require('node:test');
const puppeteer = require('puppeteer-core');
const { patience, siteFolder, singleFile, serve } = require('./harness');
const { startNetworkSink } = require('./network_sink');
const { unfittedTexts } = require('./text_fit');
const expected = require('./expectations');

const field = (name) => `[id="Vrel.${name}"]`;

function fieldTexts(page, names) {
  return page.evaluate((wanted) => Object.fromEntries(
    wanted.map((name) => [name, document.getElementById(`Vrel.${name}`).value])), names);
}

async function openPage(browser, url) {
  const page = await browser.newPage();
  page.setDefaultTimeout(patience);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  return { page, errors };
}

async function runAllSchools(page) {
  await page.click(field('Button15'));
  return fieldTexts(page, expected.resultFields);
}

describe('Firefox ESR', () => {
  let server;
  let sink;
  let browser;
  let profile;
  before(async () => {
    server = await serve(siteFolder());
    sink = await startNetworkSink();
    profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-firefox-profile-'));
    browser = await puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: process.env.VREL_FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      timeout: patience,
      userDataDir: profile,
      // Firefox's own traffic goes to the sink; 127.0.0.1 is never proxied.
      extraPrefsFirefox: {
        'network.proxy.type': 1,
        'network.proxy.http': '127.0.0.1',
        'network.proxy.http_port': sink.port,
        'network.proxy.ssl': '127.0.0.1',
        'network.proxy.ssl_port': sink.port,
        'network.proxy.share_proxy_settings': true,
      },
    });
  });
  after(async () => {
    await browser?.close();
    await sink?.close();
    await server?.close();
    if (profile) fs.rmSync(profile, { recursive: true, force: true });
  });

  it('opens with the initial texts and computes the same digits twice over', async () => {
    const { page, errors } = await openPage(browser, server.url);
    assert.equal(await page.title(), expected.mainCaption);
    assert.deepEqual(await fieldTexts(page, Object.keys(expected.initialInputs)),
      expected.initialInputs);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Vrel.Edit1');
    assert.deepEqual(await runAllSchools(page), expected.defaultResults);
    assert.deepEqual(await runAllSchools(page), expected.defaultResults);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('fits every text of the window in its control', async () => {
    const { page } = await openPage(browser, server.url);
    assert.deepEqual(await page.evaluate(unfittedTexts), []);
    await page.close();
  });

  it('stops a run at its failure, with the fields before it written and one box', async () => {
    const { page } = await openPage(browser, server.url);
    for (const failure of expected.failures) {
      await page.reload();
      await page.waitForSelector('html[data-ready]');
      for (const [name, text] of Object.entries(failure.inputs)) {
        await page.locator(field(name)).fill(text);
      }
      // Marks every result, so that a write shows whatever it wrote.
      await page.evaluate((names) => {
        for (const name of names) document.getElementById(`Vrel.${name}`).value = 'marked';
      }, expected.resultFields);
      await page.click(field('Button15'));
      await page.waitForSelector('dialog.box[open]');
      assert.deepEqual(await page.$$eval('dialog.box[open] .box-text',
        (texts) => texts.map((text) => text.textContent)), [failure.shown], failure.name);
      const texts = await fieldTexts(page, expected.resultFields);
      const written = expected.resultFields.filter((name) => texts[name] !== 'marked');
      assert.deepEqual(written.sort(), [...failure.written].sort(), failure.name);
      for (const [name, text] of Object.entries(failure.then || {})) {
        assert.equal(texts[name], text, failure.name);
      }
      await page.keyboard.press('Enter');
      await page.waitForSelector('dialog.box[open]', { hidden: true });
    }
    await page.close();
  });

  it('opens the Help window from the menu and closes it by Escape', async () => {
    const { page } = await openPage(browser, server.url);
    await page.click('#N1');
    await page.click('[id="CopyRight1"]');
    await page.waitForSelector('dialog.static-window[open]');
    assert.equal(await page.$eval('dialog.static-window[open]', (w) => w.id), 'Form6');
    await page.keyboard.press('Escape');
    await page.waitForSelector('dialog.static-window[open]', { hidden: true });
    await page.close();
  });

  it('computes the same digits in the single file opened from disk', async () => {
    const { page, errors } = await openPage(browser, pathToFileURL(singleFile()).href);
    assert.deepEqual(await runAllSchools(page), expected.defaultResults);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
