// Benchmarks of the web edition's page in Chromium, each beside its least counterparts in the
// same run, all taking turns:
//   - load to interactive (Edit1 focused, its text selected), and to the next frame drawn after
//     that, from 127.0.0.1 with nothing cached and no service worker, beside two floors: a least
//     page with the same title and one input, focused and selected the same way; and a
//     bare-controls page, which fetches the same forms.json and draws the main window's controls
//     and menu titles at the same places as plain elements, with no fonts, images, style sheet
//     or core;
//   - "Degat" until its 70 result fields are written, beside 70 bare writes of the same texts
//     into the same fields' values;
//   - the bytes of a first visit, gzipped, in all and by kind: the page's own requests, and those
//     of its service worker filling its cache.
// Prints the medians and their ratios. Times come from the page's own clock, which Chromium
// makes fine-grained for a cross-origin isolated page; the server here isolates every page.
//   node bench/web/page_bench.js SITE_FOLDER [RUNS] [--viewport WIDTHxHEIGHT] [--touch] [--scale S]
// (default 25 loads and 400 runs of each, in an 800 x 480 window with a mouse; --touch makes it a
// phone's: touch events and the page's meta viewport obeyed; --scale sets the device pixel ratio).
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { launch, patience } = require('../../tests/web/harness');

const kinds = {
  '.html': 'page', '.js': 'script', '.css': 'style', '.json': 'forms', '.wasm': 'core',
  '.woff2': 'fonts', '.png': 'images', '.svg': 'images', '.webmanifest': 'manifest',
  '.txt': 'licences',
};
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.json': 'application/json', '.wasm': 'application/wasm',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.woff2': 'font/woff2',
  '.webmanifest': 'application/manifest+json', '.txt': 'text/plain; charset=utf-8',
};

const leastPage = `<!doctype html>
<html lang="fr">
<head><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>Vrel Thaumix</title></head>
<body>
<input id="Vrel.Edit1" value="25">
<script>
  const field = document.getElementById('Vrel.Edit1');
  field.focus();
  field.select();
  document.documentElement.dataset.ready = 'true';
</script>
</body>
</html>
`;

// The floor that holds what the page draws and nothing else: the main form's controls from the
// same forms.json, each an input, button, span or div placed at its pixels, nested as the form
// nests them, the menu titles above them; then the initial focus, selected. Serialised into the
// bare page's one script.
function drawBareControls() {
  fetch('../forms.json').then((response) => response.json()).then(({ forms: [form], menuBar }) => {
    const bar = document.createElement('div');
    bar.style.cssText = 'display:flex;height:19px';
    for (const menu of menuBar.menus) {
      const title = document.createElement('span');
      title.style.padding = '2px 7px';
      title.textContent = menu.caption.join('');
      bar.append(title);
    }
    const surface = document.createElement('div');
    surface.style.position = 'relative';
    const elements = new Map();
    for (const control of form.controls) {
      let element;
      if (control.kind === 'editableField' || control.kind === 'readOnlyField') {
        element = document.createElement('input');
        element.value = control.text;
        element.readOnly = control.kind === 'readOnlyField';
      } else if (control.kind === 'button' || control.kind === 'hiddenButton') {
        element = document.createElement('button');
        element.textContent = control.text;
        element.hidden = control.kind === 'hiddenButton';
      } else {
        element = document.createElement(control.kind === 'label' ? 'span' : 'div');
        if (control.kind === 'group') {
          element.style.border = '1px solid gray';
          const caption = document.createElement('span');
          caption.textContent = control.text;
          element.append(caption);
        } else {
          element.textContent = control.text || '';
        }
      }
      element.id = `${form.name}.${control.name}`;
      const { left, top, width, height } = control.rect;
      element.style.cssText += `;position:absolute;box-sizing:border-box;margin:0;font:11px sans-serif;` +
        `left:${left}px;top:${top}px` + (control.kind === 'label' ? '' : `;width:${width}px;height:${height}px`);
      (control.parent ? elements.get(control.parent) : surface).append(element);
      elements.set(control.name, element);
    }
    document.body.append(bar, surface);
    const focus = elements.get(form.initialFocus);
    focus.focus();
    focus.select();
    document.documentElement.dataset.ready = 'true';
  });
}

const barePage = `<!doctype html>
<html lang="fr">
<head><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>Vrel Thaumix</title></head>
<body style="margin:0">
<script>(${drawBareControls})();</script>
</body>
</html>
`;

// A static server as a host would be: gzip where the browser takes it, validators so that an
// unchanged file is not sent twice, and the headers that isolate the page. Counts the gzipped
// bytes of every body it sends, by path.
function serve(roots) {
  const sent = [];
  const cache = new Map();
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const [mount, root] = Object.entries(roots).find(([prefix]) => url.pathname.startsWith(prefix)) || [];
    const file = root && path.resolve(root, decodeURIComponent(url.pathname.slice(mount.length)) || 'index.html');
    if (!file || !file.startsWith(root + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    if (!cache.has(file)) {
      const body = fs.readFileSync(file);
      cache.set(file, {
        gzipped: zlib.gzipSync(body, { level: 9 }),
        tag: `"${crypto.createHash('sha256').update(body).digest('hex').slice(0, 16)}"`,
      });
    }
    const { gzipped, tag } = cache.get(file);
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ETag: tag,
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
    };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    if (!/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      throw new Error('the browser did not take gzip');
    }
    sent.push({ path: url.pathname, bytes: gzipped.length });
    response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip' }).end(gzipped);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}`,
    sent,
    close: () => new Promise((done) => {
      server.closeAllConnections();
      server.close(done);
    }),
  })));
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The page's clock when html[data-ready] is set, with the focus and selection then, and when the
// frame after it has been drawn (what the user then sees), as the promise window.vrelInteractive:
// awaited through a plain evaluate, since Playwright's own waits inject a script whose
// compilation would fall inside the load measured.
function watchInteractive() {
  window.vrelInteractive = new Promise((resolve) => {
    new MutationObserver((_, observer) => {
      if (!document.documentElement || !document.documentElement.hasAttribute('data-ready')) return;
      observer.disconnect();
      const field = document.activeElement;
      const interactive = {
        at: performance.now(),
        isolated: window.crossOriginIsolated,
        edit1Selected: field instanceof HTMLInputElement && field.id === 'Vrel.Edit1' &&
          field.selectionStart === 0 && field.selectionEnd === field.value.length,
      };
      // A task queued from the frame's callbacks runs once that frame's drawing is done.
      requestAnimationFrame(() => setTimeout(() => resolve({ ...interactive, drawnAt: performance.now() }), 0));
    }).observe(document, { attributes: true, attributeFilter: ['data-ready'], subtree: true });
  });
}

// What the page's promise gives, or a failure once the harness's patience has run out: an
// evaluate, unlike Playwright's waits, has no time limit of its own.
async function awaitInPage(page, what) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${page.url()}: not ${what} after ${patience} ms`)), patience);
  });
  try {
    return await Promise.race([page.evaluate(`window.${what}`), late]);
  } finally {
    clearTimeout(timer);
  }
}

// { interactive, drawn }: the page's clock when it was interactive and when that was drawn.
async function loadToInteractive(context, url) {
  const page = await context.newPage();
  await page.addInitScript(watchInteractive);
  // Past the commit, so that the evaluate reaches the new document, not the blank one before it.
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  const interactive = await awaitInPage(page, 'vrelInteractive');
  await page.close();
  if (!interactive.edit1Selected || !interactive.isolated) {
    throw new Error(`${url}: not interactive as measured (${JSON.stringify(interactive)})`);
  }
  return { interactive: interactive.at, drawn: interactive.drawnAt };
}

// Degat and the bare writes taking turns in one page, every result reset between runs.
function degatAndBareWrites(runs) {
  const names = [...document.querySelectorAll('#Vrel input[readonly]')]
    .map((field) => field.id).filter((id) => id !== 'Vrel.Edit1');
  const button = document.getElementById('Vrel.Button15');
  const before = new Map(names.map((id) => [id, document.getElementById(id).value]));
  button.click();
  const written = names.filter((id) => document.getElementById(id).value !== before.get(id));
  const fields = written.map((id) => document.getElementById(id));
  const texts = fields.map((field) => field.value);
  const degat = [];
  const bare = [];
  for (let run = 0; run < 2 * runs; ++run) {
    for (const field of fields) field.value = '0';
    const start = performance.now();
    if (run % 2 === 0) {
      button.click();
      degat.push(performance.now() - start);
    } else {
      for (let i = 0; i < fields.length; ++i) fields[i].value = texts[i];
      bare.push(performance.now() - start);
    }
  }
  return { written: fields.length, degat, bare, boxes: document.querySelectorAll('dialog[open]').length };
}

function bytesByKind(sent) {
  const byKind = {};
  for (const { path: file, bytes } of sent) {
    const kind = kinds[path.extname(file === '/' ? '/index.html' : file)] || 'other';
    byKind[kind] = (byKind[kind] || 0) + bytes;
  }
  return byKind;
}

const total = (sent) => sent.reduce((sum, { bytes }) => sum + bytes, 0);
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

// The bytes of a first visit: the page loaded in a fresh profile, then its worker installed.
async function firstVisit(server, serviceWorkers) {
  const browser = await launch({ serviceWorkers });
  try {
    server.sent.length = 0;
    const page = await browser.context.newPage();
    await page.goto(`${server.url}/`);
    await page.waitForSelector('html[data-ready]', { state: 'attached' });
    // The worker is active once its cache is full.
    if (serviceWorkers === 'allow') await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    return [...server.sent];
  } finally {
    await browser.close();
  }
}

const usage = 'usage: node bench/web/page_bench.js SITE_FOLDER [RUNS] [--viewport WIDTHxHEIGHT] ' +
  '[--touch] [--scale S]';

// Takes --viewport WIDTHxHEIGHT, --touch and --scale S out of argv; returns the browser's options
// for them and their description, or null for a wrong one.
function takeDeviceOptions(argv) {
  const device = { viewport: { width: 800, height: 480 }, touch: false, scale: 1 };
  for (let i = 0; i < argv.length;) {
    const [argument, value = ''] = argv.slice(i, i + 2);
    if (argument === '--touch') {
      device.touch = true;
      argv.splice(i, 1);
    } else if (argument === '--viewport' || argument === '--scale') {
      if (argument === '--viewport' && /^[1-9][0-9]*x[1-9][0-9]*$/.test(value)) {
        const [width, height] = value.split('x').map(Number);
        device.viewport = { width, height };
      } else if (argument === '--scale' && Number(value) > 0) {
        device.scale = Number(value);
      } else {
        return null;
      }
      argv.splice(i, 2);
    } else {
      ++i;
    }
  }
  const { viewport, touch, scale } = device;
  return {
    browserOptions: { viewport, deviceScaleFactor: scale, hasTouch: touch, isMobile: touch },
    arrangement: `${viewport.width} x ${viewport.height} CSS px, device pixel ratio ${scale}, ` +
      (touch ? 'touch (the meta viewport obeyed)' : 'mouse'),
  };
}

// { site, loads, browserOptions, arrangement } from the command line; exits on a wrong one.
function parseArguments(argv) {
  const positional = [...argv];
  const device = takeDeviceOptions(positional);
  const [site, runs = '25'] = positional;
  if (!device || positional.length > 2 || positional.some((argument) => argument.startsWith('--')) ||
    !site || !fs.existsSync(path.join(site, 'index.html')) || !(Number(runs) > 0)) {
    console.error(usage);
    process.exit(2);
  }
  return { site, loads: Number(runs), ...device };
}

// The built site served at / and the two floors beside it, at /least/ and /bare/. Resolves to the
// server, with the pages' paths and close(), which also removes the floors' folder.
async function serveWithFloors(site) {
  const floors = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-floor-pages-'));
  for (const [name, html] of [['least', leastPage], ['bare', barePage]]) {
    fs.mkdirSync(path.join(floors, name));
    fs.writeFileSync(path.join(floors, name, 'index.html'), html);
  }
  const server = await serve({ '/least/': path.join(floors, 'least'), '/bare/': path.join(floors, 'bare'),
    '/': path.resolve(site) });
  return {
    ...server,
    pages: { page: '/', least: '/least/', bare: '/bare/' },
    async close() {
      await server.close();
      fs.rmSync(floors, { recursive: true, force: true });
    },
  };
}

async function main() {
  const { site, loads, browserOptions, arrangement } = parseArguments(process.argv.slice(2));
  const degatRuns = 16 * loads;
  const server = await serveWithFloors(site);
  const { pages } = server;
  try {
    const browser = await launch({ serviceWorkers: 'block', ...browserOptions });
    const loadTimes = Object.fromEntries(Object.keys(pages).map((name) => [name, []]));
    let runs;
    try {
      // Once each first, unmeasured: the browser's own start-up is no page's cost.
      for (const at of Object.values(pages)) await loadToInteractive(browser.context, server.url + at);
      for (let run = 0; run < loads; ++run) {
        for (const [name, at] of Object.entries(pages)) {
          loadTimes[name].push(await loadToInteractive(browser.context, server.url + at));
        }
      }
      const page = await browser.context.newPage();
      await page.goto(`${server.url}/`);
      await page.waitForSelector('html[data-ready]', { state: 'attached' });
      runs = await page.evaluate(degatAndBareWrites, degatRuns);
      await page.close();
    } finally {
      await browser.close();
    }
    if (runs.written !== 70 || runs.boxes !== 0) {
      throw new Error(`"Degat" wrote ${runs.written} fields and opened ${runs.boxes} boxes`);
    }
    const pageOnly = await firstVisit(server, 'block');
    const withWorker = await firstVisit(server, 'allow');

    const medianOf = (measure) => Object.fromEntries(Object.entries(loadTimes)
      .map(([name, times]) => [name, median(times.map((time) => time[measure]))]));
    const loadMedian = medianOf('interactive');
    const drawnMedian = medianOf('drawn');
    const degatRatio = median(runs.degat) / median(runs.bare);
    const visit = total(withWorker);
    console.log(`viewport: ${arrangement}; the bare-controls page draws the desktop arrangement at ` +
      'every viewport');
    for (const [title, medians] of [['load to interactive', loadMedian],
      ['load to its next frame drawn', drawnMedian]]) {
      console.log(`${title}, median of ${loads}: page ${medians.page.toFixed(1)} ms, ` +
        `bare-controls page ${medians.bare.toFixed(1)} ms, least page ${medians.least.toFixed(1)} ms`);
      console.log(`  page / bare-controls ${(medians.page / medians.bare).toFixed(2)} (aim: at most 1.15), ` +
        `page / least ${(medians.page / medians.least).toFixed(2)} (aim: at most 1.5), ` +
        `bare-controls / least ${(medians.bare / medians.least).toFixed(2)}`);
    }
    console.log(`"Degat" until its 70 fields are written, median of ${degatRuns}: ` +
      `${(1000 * median(runs.degat)).toFixed(0)} us; 70 bare writes: ` +
      `${(1000 * median(runs.bare)).toFixed(0)} us; ratio ${degatRatio.toFixed(2)} (aim: at most 2)`);
    console.log(`first visit, gzipped bodies: ${kib(visit)} (aim: at most 100 KiB), of which the ` +
      `page's own requests ${kib(total(pageOnly))} and its service worker's ` +
      `${kib(visit - total(pageOnly))}`);
    const byKind = bytesByKind(withWorker);
    console.log('  by kind: ' + Object.entries(byKind).sort(([, a], [, b]) => b - a)
      .map(([kind, bytes]) => `${kind} ${kib(bytes)}`).join(', '));
  } finally {
    await server.close();
  }
}

module.exports = { serveWithFloors, takeDeviceOptions, awaitInPage, median };

if (require.main === module) {
  main().catch((error) => {
    console.error(error);
    process.exit(1);
  });
}
