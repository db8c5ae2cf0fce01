// The page on its own, in Chromium: it asks for nothing beyond its own files and stores nothing
// but its worker's cache, keeps to its Content-Security-Policy, loads and computes with no
// network after a first visit, gives way to a new version, and works as the single file opened
// from disk.
//   VREL_PYTHON  the Python that runs the build's scripts (default python3)
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { describe, it, before, after } = require('node:test');
const {
  patience, siteFolder, singleFile, serve, launch, openPage, field, fieldTexts,
} = require('./harness');
const { startNetworkSink } = require('./network_sink');
const expected = require('./expectations');

const buildOffline = path.join(__dirname, '..', '..', 'ui', 'web', 'offline', 'build_offline.py');
const projectLicence = path.join(__dirname, '..', '..', 'LICENSE');
// What the site holds: the page's files, and the licences beside them.
const siteFiles = ['LICENSE.txt', 'Thaumix.wasm', 'fonts/Carlito-LICENSE.txt',
  'fonts/DancingScript-LICENSE.txt', 'fonts/carlito.woff2', 'fonts/dancing-script.woff2', 'forms.json',
  'icons/16.png', 'icons/256.png', 'icons/32.png', 'icons/48.png', 'icons/apple-touch-icon.png',
  'icons/thaumix.svg', 'index.html', 'manifest.webmanifest', 'page.css', 'page.js', 'parchment.png',
  'sw.js'];
const licences = siteFiles.filter((file) => file.endsWith('LICENSE.txt'));
// The prefix of the caches of the page served at url (its worker's scope).
const cachesOf = (url) => `vrel-thaumix ${url} `;
// A static host's headers: files kept ten minutes by the browser and revalidated by their
// validators, so that only the worker's own checks tell a new version from the old.
const ordinaryCaching = { caching: 'ordinary', maxAge: 600 };

// A copy of the built site that a test may change, as a new version of the page would.
function copyOfSite() {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-web-site-'));
  fs.cpSync(siteFolder(), copy, { recursive: true });
  return copy;
}

// Records what the page reports breaking its policy, from before its first script runs.
async function recordPolicyViolations(page) {
  await page.addInitScript(() => {
    window.vrelViolations = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.vrelViolations.push(`${event.effectiveDirective} ${event.blockedURI}`);
    });
  });
}

// Resolves once condition() resolves to true, polling; fails after the harness's patience.
async function waitUntil(condition, what) {
  const end = Date.now() + patience;
  while (!(await condition())) {
    if (Date.now() > end) throw new Error(`still waiting for ${what} after ${patience} ms`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Resolves once the page's service worker is active, its cache then complete. The page that
// registered it stays as it loaded, served by no worker: a page is served by one version only.
async function waitForServiceWorker(page) {
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
}

// The page at url served by its worker's version from its load: a first visit, then a reload.
async function openControlledPage(context, url) {
  const opened = await openPage(context, url);
  await waitForServiceWorker(opened.page);
  await opened.page.reload();
  await opened.page.waitForSelector('html[data-ready]', { state: 'attached' });
  assert.equal(await opened.page.evaluate(() => navigator.serviceWorker.controller !== null), true);
  return opened;
}

// Every request of the browser's pages and workers for anything but what own() accepts.
function recordForeignRequests(context, own) {
  const foreign = [];
  context.on('request', (request) => {
    const url = request.url();
    if (!own(url) && !url.startsWith('data:') && !url.startsWith('blob:')) foreign.push(url);
  });
  return foreign;
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

async function runAllSchools(page) {
  await field(page, 'Button15').click();
  return fieldTexts(page, expected.resultFields);
}

// Degat at the initial inputs, a failure's box, and the Help and About windows (the parchment,
// the script font): all that the page may ask for in use.
async function useEverything(page) {
  assert.deepEqual(await runAllSchools(page), expected.defaultResults);
  await field(page, 'Edit1').fill('abc');
  await field(page, 'Button15').click();
  await page.waitForSelector('dialog.box[open]');
  await page.keyboard.press('Enter');
  await page.waitForSelector('dialog.box[open]', { state: 'detached' });
  for (const item of ['CopyRight1', 'Copyright2']) {
    await page.click('#N1');
    await page.click(`[id="${item}"]`);
    await page.waitForSelector('dialog.static-window[open]');
    await page.evaluate(() => document.fonts.ready);
    await page.keyboard.press('Escape');
    await page.waitForSelector('dialog.static-window[open]', { state: 'detached' });
  }
}

// Whether a script the page does not carry runs: it must not.
const injectedScriptRuns = (page) => page.evaluate(() => {
  const script = document.createElement('script');
  script.textContent = 'window.vrelInjected = true;';
  document.head.append(script);
  return window.vrelInjected === true;
});

// The browser's own traffic (Chromium asks Google's hosts for updates and accounts, whatever its
// flags say) goes to a sink: nothing leaves this machine, and what the pages ask for is told
// apart by the browser's report of each request.
describe('the page served on 127.0.0.1', () => {
  let server;
  let sink;
  let browser;
  let foreign;
  before(async () => {
    server = await serve(siteFolder(), ordinaryCaching);
    sink = await startNetworkSink();
    browser = await launch({ proxy: { server: sink.url, bypass: '127.0.0.1' } });
    foreign = recordForeignRequests(browser.context, (url) => url.startsWith(server.url));
  });
  after(async () => {
    await browser?.close();
    await sink?.close();
    await server?.close();
  });

  it('would see a page ask for another address', async () => {
    const page = await browser.context.newPage();
    await page.evaluate(() => fetch('http://vrel-thaumix.invalid/probe').catch(() => {}));
    assert.deepEqual(foreign, ['http://vrel-thaumix.invalid/probe']);
    assert.ok(sink.attempts.includes('http://vrel-thaumix.invalid/probe'));
    await page.close();
    foreign.length = 0;
  });

  it('asks for its own files only, stores nothing but its cache and keeps to its policy', async () => {
    const { page, errors } = await openPage(browser.context, server.url,
      { beforeLoad: recordPolicyViolations });
    await waitForServiceWorker(page);
    await useEverything(page);
    await page.reload();
    await page.waitForSelector('html[data-ready]', { state: 'attached' });
    await useEverything(page);

    assert.deepEqual(foreign, []);
    const site = siteFolder();
    const missing = server.requests.filter((request) => request !== '/' &&
      !fs.existsSync(path.join(site, decodeURIComponent(request))));
    assert.deepEqual(missing, []);
    assert.deepEqual(await page.evaluate(async () => ({
      local: localStorage.length,
      session: sessionStorage.length,
      cookie: document.cookie,
      databases: (await indexedDB.databases()).length,
    })), { local: 0, session: 0, cookie: '', databases: 0 });
    const caches = await cacheNames(page);
    assert.equal(caches.length, 1);
    assert.ok(caches[0].startsWith(cachesOf(server.url)), caches[0]);

    assert.deepEqual(await page.evaluate(() => window.vrelViolations), []);
    assert.equal(await injectedScriptRuns(page), false);
    assert.deepEqual(await page.evaluate(() => window.vrelViolations.map((v) => v.split(' ')[0])),
      ['script-src-elem']);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('the site', () => {
  it('holds the page\'s files and the licences, its worker keeping all but the licences', async () => {
    const site = siteFolder();
    assert.deepEqual(fs.readdirSync(site, { recursive: true })
      .filter((file) => fs.statSync(path.join(site, file)).isFile()).sort(), siteFiles);
    const server = await serve(site);
    const browser = await launch();
    try {
      const { page } = await openPage(browser.context, server.url);
      await waitForServiceWorker(page);
      const kept = await page.evaluate(async () => {
        const [name] = await caches.keys();
        const requests = await (await caches.open(name)).keys();
        return requests.map((request) => request.url.slice(document.baseURI.length) || './');
      });
      assert.deepEqual(kept.sort(), ['./', ...siteFiles.filter((file) => file !== 'sw.js' &&
        !licences.includes(file))].sort());
      // The project's licence, as the repository has it.
      assert.equal(await page.evaluate(async () => (await fetch('LICENSE.txt')).text()),
        fs.readFileSync(projectLicence, 'utf8'));
    } finally {
      await browser.close();
      await server.close();
    }
  });
});

describe('installing the page', () => {
  it('finds nothing in the way, the manifest naming the app after its window', async () => {
    const server = await serve(siteFolder());
    const browser = await launch();
    try {
      const { page } = await openPage(browser.context, server.url);
      await waitForServiceWorker(page);
      const session = await browser.context.newCDPSession(page);
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const { errors, data } = await session.send('Page.getAppManifest');
      assert.deepEqual(errors, []);
      const manifest = JSON.parse(data);
      assert.equal(manifest.name, expected.mainCaption);
      assert.equal(manifest.short_name, expected.boxTitle);
      assert.equal(manifest.display, 'standalone');

      // Every icon as large as the manifest says; the phone's home-screen icon, which the page
      // names, is the maskable one.
      const icons = await page.evaluate(async (entries) => Promise.all(entries.map(async (icon) => {
        const image = await createImageBitmap(await (await fetch(icon.src)).blob());
        return { ...icon, drawn: `${image.width}x${image.height}` };
      })), manifest.icons.filter((icon) => icon.type === 'image/png'));
      assert.ok(icons.length > 1);
      for (const icon of icons) assert.equal(icon.drawn, icon.sizes, icon.src);
      // Both relative to the page, which is the manifest's folder.
      const touchIcon = await page.evaluate(() =>
        document.querySelector('link[rel="apple-touch-icon"]').getAttribute('href'));
      assert.deepEqual(icons.filter((icon) => icon.purpose === 'maskable')
        .map((icon) => [icon.src, icon.sizes]), [[touchIcon, '180x180']]);
    } finally {
      await browser.close();
      await server.close();
    }
  });
});

describe('after a first visit', () => {
  it('loads and computes with the server stopped', async () => {
    const server = await serve(siteFolder(), ordinaryCaching);
    const browser = await launch();
    try {
      const { page } = await openPage(browser.context, server.url);
      await waitForServiceWorker(page);
      await server.close();

      await page.reload();
      await page.waitForSelector('html[data-ready]', { state: 'attached' });
      assert.deepEqual(await fieldTexts(page, Object.keys(expected.initialInputs)),
        expected.initialInputs);
      assert.deepEqual(await runAllSchools(page), expected.defaultResults);
      // What is loaded only when shown comes from the cache too: the parchment, the script font.
      await page.click('#N1');
      await page.click('[id="Copyright2"]');
      await page.waitForSelector('dialog.static-window[open]');
      assert.deepEqual(await page.evaluate(async () => {
        await document.fonts.ready;
        return {
          parchment: (await fetch('parchment.png')).ok,
          touchIcon: (await fetch(document.querySelector('link[rel="apple-touch-icon"]').href)).ok,
          fonts: [...document.fonts].map((font) => `${font.family} ${font.status}`).sort(),
        };
      }), { parchment: true, touchIcon: true, fonts: ['Carlito loaded', 'Dancing Script loaded'] });
    } finally {
      await browser.close();
      await server.close();
    }
  });

  it('serves an open page its own version to the end, the new one once no old page is open', async () => {
    // Two copies of the page on one origin; the first gets a new version.
    const first = copyOfSite();
    const second = copyOfSite();
    const server = await serve({ '/first/': first, '/second/': second }, ordinaryCaching);
    const firstUrl = `${server.url}first/`;
    const secondUrl = `${server.url}second/`;
    const browser = await launch();
    // What a page of the first copy is served: its style sheet, whether it carries the new
    // version's marker, and the parchment's size; the parchment and the script font are
    // asked for only when Help or About first open, long after the page loaded.
    const marker = '/* a later version */';
    const parchment = path.join(first, 'parchment.png');
    const served = (page) => page.evaluate(async (wanted) => ({
      newStyle: (await (await fetch('page.css')).text()).includes(wanted),
      parchment: (await (await fetch('parchment.png')).arrayBuffer()).byteLength,
    }), marker);
    const workers = (page) => page.evaluate(async () => {
      const found = await navigator.serviceWorker.getRegistration();
      return { installing: found.installing !== null, waiting: found.waiting?.state ?? null };
    });
    try {
      const { page: old } = await openControlledPage(browser.context, firstUrl);
      const { page: other } = await openControlledPage(browser.context, secondUrl);
      const [oldCache] = (await cacheNames(old)).filter((name) => name.startsWith(cachesOf(firstUrl)));
      const [otherCache] = (await cacheNames(old)).filter((name) => name.startsWith(cachesOf(secondUrl)));
      assert.ok(oldCache && otherCache, JSON.stringify(await cacheNames(old)));
      const oldParchment = fs.statSync(parchment).size;

      // The new version: another style sheet and another parchment (a PNG ignores what follows
      // its end), under a new worker.
      fs.appendFileSync(path.join(first, 'page.css'), `\n${marker}\n`);
      fs.appendFileSync(parchment, Buffer.alloc(64));
      execFileSync(process.env.VREL_PYTHON || 'python3', [buildOffline, 'service-worker', first, 'later']);
      await old.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await waitUntil(async () => !(await workers(old)).installing &&
        (await cacheNames(old)).filter((name) => name.startsWith(cachesOf(firstUrl))).length > 1,
      'the new version installed');

      // Installed, it waits: the open page, and one opened now, are served the old version
      // whole, its cache kept beside the new one and the other copy's.
      const { page: opened } = await openPage(browser.context, firstUrl);
      for (const page of [old, opened]) {
        assert.deepEqual(await served(page), { newStyle: false, parchment: oldParchment });
      }
      await old.click('#N1');
      await old.click('[id="Copyright2"]');
      await old.waitForSelector('dialog.static-window[open]');
      await old.evaluate(() => document.fonts.ready);
      assert.deepEqual(await served(old), { newStyle: false, parchment: oldParchment });
      assert.deepEqual(await workers(old), { installing: false, waiting: 'installed' });
      const caches = await cacheNames(old);
      assert.equal(caches.length, 3, JSON.stringify(caches));
      assert.ok(caches.includes(oldCache) && caches.includes(otherCache), JSON.stringify(caches));

      // Once no page of the old version is open, the new one takes over and the old cache goes;
      // the other copy's stays.
      await old.close();
      await opened.close();
      const page = await browser.context.newPage();
      await page.goto(firstUrl);
      await waitUntil(async () => {
        const names = await cacheNames(page);
        return names.length === 2 && !names.includes(oldCache) && names.includes(otherCache);
      }, 'the new version in place of the old');
      await page.reload();
      await page.waitForSelector('html[data-ready]', { state: 'attached' });
      assert.deepEqual(await served(page), { newStyle: true, parchment: oldParchment + 64 });
      assert.deepEqual(await runAllSchools(page), expected.defaultResults);

      // The other copy, offline, still loads and computes from its own cache.
      await server.close();
      await other.reload();
      await other.waitForSelector('html[data-ready]', { state: 'attached' });
      assert.deepEqual(await runAllSchools(other), expected.defaultResults);
    } finally {
      await browser.close();
      await server.close();
      fs.rmSync(first, { recursive: true, force: true });
      fs.rmSync(second, { recursive: true, force: true });
    }
  });
});

describe('the single file opened from disk', () => {
  it('computes, asks for nothing and keeps to its policy', async () => {
    const sink = await startNetworkSink();
    const browser = await launch({ proxy: { server: sink.url } });
    try {
      const url = pathToFileURL(singleFile()).href;
      const foreign = recordForeignRequests(browser.context, (request) => request === url);
      const page = await browser.context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error));
      await recordPolicyViolations(page);
      await page.goto(url);
      await page.waitForSelector('html[data-ready]', { state: 'attached' });
      assert.equal(await page.title(), expected.mainCaption);
      await useEverything(page);

      assert.deepEqual(foreign, []);
      assert.deepEqual(await page.evaluate(() => window.vrelViolations), []);
      assert.equal(await injectedScriptRuns(page), false);
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
      await sink.close();
    }
  });

  it('carries the licences as comments, and the home-screen icon', () => {
    const text = fs.readFileSync(singleFile(), 'utf8');
    for (const licence of licences) {
      const served = fs.readFileSync(path.join(siteFolder(), licence), 'utf8');
      assert.ok(text.includes(`<!-- ${path.basename(licence)}:\n${served}-->`), licence);
    }
    assert.ok(text.includes(`<!-- LICENSE.txt:\n${fs.readFileSync(projectLicence, 'utf8')}-->`));
    const [, icon] = /<link rel="apple-touch-icon" href="data:image\/png;base64,([^"]+)">/.exec(text);
    assert.deepEqual(Buffer.from(icon, 'base64'),
      fs.readFileSync(path.join(siteFolder(), 'icons', 'apple-touch-icon.png')));
  });
});
