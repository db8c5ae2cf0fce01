// What every browser test needs: the built page served on 127.0.0.1 by a small server of our
// own, and the system's Chromium driven by Playwright with a fresh profile.
//   VREL_WEB_SITE          the built page's folder (BUILD_DIR/ui/web/site)
//   VREL_WEB_SINGLE_FILE   the single-file page (default: Thaumix.html beside the site's folder)
//   VREL_EXPECTATIONS      what tests/expectations/write_expectations prints (expectations.js)
//   VREL_CHROMIUM          the browser (default: chromium on PATH)
//   VREL_TEST_PATIENCE_MS  how long a wait for a condition may last (default 30000, as for the
//                          Qt suites: a passing wait lasts only as long as its condition takes)
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

const patience = (() => {
  const given = process.env.VREL_TEST_PATIENCE_MS;
  if (given === undefined || given === '') return 30000;
  if (!/^[0-9]+$/.test(given) || Number(given) === 0) {
    throw new Error(`VREL_TEST_PATIENCE_MS must be a positive number of milliseconds, not '${given}'`);
  }
  return Number(given);
})();

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2',
  '.webmanifest': 'application/manifest+json',
};

function siteFolder() {
  const site = process.env.VREL_WEB_SITE;
  if (!site || !fs.existsSync(path.join(site, 'index.html'))) {
    throw new Error('VREL_WEB_SITE must name the built page (BUILD_DIR/ui/web/site)');
  }
  return path.resolve(site);
}

function singleFile() {
  const file = process.env.VREL_WEB_SINGLE_FILE || path.join(siteFolder(), '..', 'Thaumix.html');
  if (!fs.existsSync(file)) throw new Error(`no single-file page at ${file} (VREL_WEB_SINGLE_FILE)`);
  return path.resolve(file);
}

// Serves on 127.0.0.1 at a free port either a folder at the root or folders at paths
// ({ '/first/': folder, ... }); resolves to { url, requests, close }. Every file is sent with
// no-store, unless caching is 'ordinary': then as a plain static host sends it, kept max-age
// seconds and revalidated by its ETag or Last-Modified, an unchanged file answered 304.
function serve(folders, { caching = 'none', maxAge = 600 } = {}) {
  const mounts = Object.entries(typeof folders === 'string' ? { '/': folders } : folders)
    .map(([at, folder]) => [at, path.resolve(folder)]);
  const requests = [];
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    requests.push(url.pathname);
    const mount = mounts.find(([at]) => url.pathname.startsWith(at));
    const [at, folder] = mount || ['/', null];
    const relative = decodeURIComponent(url.pathname.slice(at.length)).replace(/^\/+/, '') || 'index.html';
    const file = folder && path.resolve(folder, relative);
    if (!file || !file.startsWith(folder + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    const headers = { 'Content-Type': contentTypes[path.extname(file)] || 'application/octet-stream' };
    if (caching === 'ordinary') {
      const body = fs.readFileSync(file);
      const tag = `"${crypto.createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
      const modified = new Date(Math.floor(fs.statSync(file).mtimeMs / 1000) * 1000);
      Object.assign(headers, {
        'Cache-Control': `max-age=${maxAge}`, ETag: tag, 'Last-Modified': modified.toUTCString(),
      });
      const since = Date.parse(request.headers['if-modified-since'] || '');
      const unchanged = request.headers['if-none-match'] !== undefined
        ? request.headers['if-none-match'] === tag : since >= modified.getTime();
      if (unchanged) {
        response.writeHead(304, headers).end();
        return;
      }
      response.writeHead(200, headers).end(body);
      return;
    }
    response.writeHead(200, { ...headers, 'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

function chromiumPath() {
  if (process.env.VREL_CHROMIUM) return process.env.VREL_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(folder, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH; set VREL_CHROMIUM');
}

// A browser with a fresh profile; options go to launchPersistentContext (a viewport, a device).
async function launch(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-web-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    viewport: { width: 800, height: 480 },
    // The browser's start is a wait like any other.
    timeout: patience,
    ...options,
  });
  context.setDefaultTimeout(patience);
  return {
    context,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The page, loaded and ready (Edit1 focused), with the errors its scripts threw.
async function openPage(context, url, { beforeLoad } = {}) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  if (beforeLoad) await beforeLoad(page);
  await page.goto(url);
  await page.waitForSelector('html[data-ready]', { state: 'attached' });
  return { page, errors };
}

// The suite's shared setting: one server and one browser for a test file.
function site() {
  const state = {};
  return {
    async start(options) {
      state.server = await serve(siteFolder());
      state.browser = await launch(options);
      return state;
    },
    async stop() {
      if (state.browser) await state.browser.close();
      if (state.server) await state.server.close();
    },
    state,
  };
}

const control = (page, form, name) => page.locator(`[id="${form}.${name}"]`);
const field = (page, name) => control(page, 'Vrel', name);

async function fieldTexts(page, names) {
  return page.evaluate((wanted) => Object.fromEntries(
    wanted.map((name) => [name, document.getElementById(`Vrel.${name}`).value])), names);
}

// The name of the control that has the keyboard focus ('' for none), and its selection.
async function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    const name = element && element.dataset ? element.dataset.name || element.id || '' : '';
    const selection = element instanceof HTMLInputElement
      ? [element.selectionStart, element.selectionEnd] : null;
    return { name, selection, length: element instanceof HTMLInputElement ? element.value.length : 0 };
  });
}

module.exports = { patience, siteFolder, singleFile, serve, launch, openPage, site, control, field, fieldTexts, focused };
