// Where a page's load goes, from Chromium's own trace: each load of the page, from 127.0.0.1 with
// nothing cached and no service worker, traced from its navigation until it is interactive
// (html[data-ready]) and then until its first frame after that is drawn. Prints, as medians over
// the loads, the renderer's main thread by kind of work (each trace event's own time, its
// children's taken out), the main thread's idle time, and when each request and the core's
// compilation started and ended, in ms after the navigation.
//   node bench/web/load_profile.js SITE_FOLDER [RUNS] [page|bare|least] [--viewport WxH] [--touch]
//                                  [--scale S] [--trace FILE]
// (default 9 loads of the page; bare and least are page_bench.js's floors). --trace writes the
// last load's whole trace to FILE, for Chromium's or Perfetto's trace viewer.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { launch } = require('../../tests/web/harness');
const { serveWithFloors, takeDeviceOptions, awaitInPage, median } = require('./page_bench');

const categories = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing',
  'loading', 'v8', 'v8.wasm', 'disabled-by-default-v8.compile', 'blink', 'cc', 'toplevel'];

// A user-timing mark once html[data-ready] is set, and one when the next frame is drawn, then
// the promise window.vrelDrawn resolved (awaited through a plain evaluate: Playwright's own waits
// inject a script, which would run inside the load traced).
function markInteractive() {
  window.vrelDrawn = new Promise((resolve) => {
    new MutationObserver((_, observer) => {
      if (!document.documentElement || !document.documentElement.hasAttribute('data-ready')) return;
      observer.disconnect();
      performance.mark('vrel-interactive');
      requestAnimationFrame(() => setTimeout(() => {
        performance.mark('vrel-drawn');
        resolve(true);
      }, 0));
    }).observe(document, { attributes: true, attributeFilter: ['data-ready'], subtree: true });
  });
}

async function tracedLoad(context, url) {
  const page = await context.newPage();
  await page.addInitScript(markInteractive);
  const session = await context.newCDPSession(page);
  const events = [];
  session.on('Tracing.dataCollected', ({ value }) => events.push(...value));
  const complete = new Promise((resolve) => session.once('Tracing.tracingComplete', resolve));
  await session.send('Tracing.start', { transferMode: 'ReportEvents', traceConfig: {
    includedCategories: categories, recordMode: 'recordAsMuchAsPossible' } });
  // Past the commit, so that the evaluate reaches the new document, not the blank one before it.
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await awaitInPage(page, 'vrelDrawn');
  await session.send('Tracing.end');
  await complete;
  await page.close();
  return events;
}

// The main thread's events of the renderer that drew url, between its navigation and the marks.
function summarise(events, url) {
  // The marks come from the page's main thread.
  const markAt = (name) => {
    const mark = events.find((event) => event.name === name && event.cat === 'blink.user_timing');
    if (!mark) throw new Error(`no mark ${name} in the trace of ${url}`);
    return mark;
  };
  const interactiveMark = markAt('vrel-interactive');
  const interactive = interactiveMark.ts;
  const drawn = markAt('vrel-drawn').ts;
  // The navigation started in the renderer before this one, so its time is taken from the
  // mark's: the page's clock counts from it.
  const start = { ts: interactive - 1000 * interactiveMark.args.data.startTime };
  const onMain = (event) => event.pid === interactiveMark.pid && event.tid === interactiveMark.tid;
  const ms = (ts) => (ts - start.ts) / 1000;

  // Complete events of the main thread, nested by time; each one's own time is its duration
  // less its children's, clipped to the window [navigation, drawn].
  const slices = events.filter((event) => event.ph === 'X' && onMain(event) && event.dur > 0 &&
    event.ts + event.dur > start.ts && event.ts < drawn)
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const ownTime = { beforeInteractive: new Map(), afterInteractive: new Map() };
  const clip = (from, to, limitFrom, limitTo) => Math.max(0, Math.min(to, limitTo) - Math.max(from, limitFrom));
  const stack = [];
  let busyUntilInteractive = 0;
  const credit = (slice, from, to) => {
    const key = slice.name;
    for (const [table, low, high] of [[ownTime.beforeInteractive, start.ts, interactive],
      [ownTime.afterInteractive, interactive, drawn]]) {
      const time = clip(from, to, low, high);
      if (time > 0) table.set(key, (table.get(key) || 0) + time / 1000);
    }
  };
  // Walks the slices as a tree: the gaps between a slice's children are its own time.
  const close = (slice) => {
    credit(slice, slice.cursor, slice.ts + slice.dur);
  };
  for (const slice of slices) {
    while (stack.length && stack.at(-1).ts + stack.at(-1).dur <= slice.ts) close(stack.pop());
    if (stack.length) {
      const parent = stack.at(-1);
      credit(parent, parent.cursor, slice.ts);
      parent.cursor = Math.min(parent.ts + parent.dur, slice.ts + slice.dur);
    } else {
      busyUntilInteractive += clip(slice.ts, slice.ts + slice.dur, start.ts, interactive) / 1000;
    }
    slice.cursor = slice.ts;
    stack.push(slice);
  }
  while (stack.length) close(stack.pop());

  // The requests, by their URL's last part, and the core's compilation.
  const requests = new Map();
  for (const event of events) {
    const data = (event.args || {}).data || {};
    if (event.name === 'ResourceSendRequest' && data.url) {
      requests.set(data.requestId, { name: data.url.slice(data.url.lastIndexOf('/') + 1) || '/',
        sent: ms(event.ts) });
    } else if (event.name === 'ResourceFinish' && requests.has(data.requestId)) {
      requests.get(data.requestId).finished = ms(event.ts);
    }
  }
  const wasm = events.filter((event) => event.pid === interactiveMark.pid && /wasm/i.test(event.name) &&
    event.ts >= start.ts && event.ts <= drawn);
  const wasmSpan = wasm.length ? [ms(Math.min(...wasm.map((e) => e.ts))),
    ms(Math.max(...wasm.map((e) => e.ts + (e.dur || 0))))] : null;
  return {
    interactive: ms(interactive),
    drawn: ms(drawn),
    idleUntilInteractive: ms(interactive) - busyUntilInteractive,
    ownTime,
    requests: [...requests.values()],
    wasmSpan,
    wasmEvents: [...new Set(wasm.map((event) => event.name))],
  };
}

function parseArguments(argv) {
  const positional = [...argv];
  const device = takeDeviceOptions(positional);
  let traceFile = null;
  const traceAt = positional.indexOf('--trace');
  if (traceAt >= 0) [, traceFile] = positional.splice(traceAt, 2);
  const [site, runs = '9', which = 'page'] = positional;
  if (!device || (traceAt >= 0 && !traceFile) || positional.length > 3 ||
    positional.some((argument) => argument.startsWith('--')) || !site ||
    !fs.existsSync(path.join(site, 'index.html')) || !(Number(runs) > 0) ||
    !['page', 'bare', 'least'].includes(which)) {
    console.error('usage: node bench/web/load_profile.js SITE_FOLDER [RUNS] [page|bare|least] ' +
      '[--viewport WxH] [--touch] [--scale S] [--trace FILE]');
    process.exit(2);
  }
  return { site, runs: Number(runs), which, browserOptions: device.browserOptions, traceFile };
}

async function main() {
  const { site, runs, which, browserOptions, traceFile } = parseArguments(process.argv.slice(2));
  const server = await serveWithFloors(site);
  const url = server.url + server.pages[which];
  const browser = await launch({ serviceWorkers: 'block', ...browserOptions });
  const loads = [];
  try {
    await tracedLoad(browser.context, url); // the browser's own start-up, unmeasured
    for (let run = 0; run < runs; ++run) {
      const events = await tracedLoad(browser.context, url);
      loads.push(summarise(events, url));
      if (traceFile && run === runs - 1) fs.writeFileSync(traceFile, JSON.stringify({ traceEvents: events }));
    }
  } finally {
    await browser.close();
    await server.close();
  }
  const of = (pick) => median(loads.map(pick)).toFixed(1);
  console.log(`${which} at ${url}, median of ${runs} traced loads: interactive at ${of((l) => l.interactive)} ms, ` +
    `next frame drawn at ${of((l) => l.drawn)} ms; main thread idle until interactive ` +
    `${of((l) => l.idleUntilInteractive)} ms`);
  for (const [part, title] of [['beforeInteractive', 'until interactive'], ['afterInteractive', 'then until drawn']]) {
    const names = new Set(loads.flatMap((load) => [...load.ownTime[part].keys()]));
    const rows = [...names].map((name) => [name, median(loads.map((load) => load.ownTime[part].get(name) || 0))])
      .filter(([, time]) => time >= 0.1).sort(([, a], [, b]) => b - a);
    console.log(`main thread ${title}, own time by trace event (ms):`);
    for (const [name, time] of rows) console.log(`  ${time.toFixed(1).padStart(7)}  ${name}`);
  }
  const requestNames = new Set(loads.flatMap((load) => load.requests.map((request) => request.name)));
  // A load may find some files in the renderer's own memory, with no request in its trace.
  console.log('requests seen in the traces (ms after the navigation, sent - finished):');
  for (const name of requestNames) {
    const found = loads.map((load) => load.requests.find((request) => request.name === name)).filter(Boolean);
    console.log(`  ${name}: ${median(found.map((r) => r.sent)).toFixed(1)} - ` +
      `${median(found.map((r) => r.finished ?? NaN)).toFixed(1)}`);
  }
  const withWasm = loads.filter((load) => load.wasmSpan);
  if (withWasm.length) {
    console.log(`the core's compilation: ${median(withWasm.map((l) => l.wasmSpan[0])).toFixed(1)} - ` +
      `${median(withWasm.map((l) => l.wasmSpan[1])).toFixed(1)} ms (${withWasm[0].wasmEvents.join(', ')})`);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
