// Lighthouse, from the lockfile, over the built page served as a plain static host serves it
// (cached and revalidated), in the system's Chromium, on its mobile and desktop presets: the four
// category scores of each run, their medians, the main timings, and every audit that does not
// pass. Not a test: the performance figures follow the machine's load, printed beside them.
//   node bench/web/lighthouse.js SITE_FOLDER [RUNS]   (default 1 run of each preset)
//   CHROME_PATH chooses the browser (default /usr/bin/chromium).
'use strict';

const os = require('node:os');
const path = require('node:path');
const { serve } = require('../../tests/web/harness');

const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const timings = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
  'cumulative-layout-shift', 'speed-index'];

const load = () => os.loadavg().map((average) => average.toFixed(2)).join(' ');
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The audits of the four categories that count and do not pass, as Lighthouse's report marks
// them: a binary one failed, a scored one under 0.9.
function failingAudits(result) {
  const failing = [];
  for (const category of categories) {
    for (const reference of result.categories[category].auditRefs) {
      const audit = result.audits[reference.id];
      if (audit.score === null || audit.score >= 0.9) continue;
      if (['notApplicable', 'manual', 'informative'].includes(audit.scoreDisplayMode)) continue;
      const shown = audit.displayValue ? ` (${audit.displayValue})` : '';
      // The weight says how much the audit moves its category's score; 0: a diagnostic.
      failing.push(`${category}: ${audit.id}, score ${audit.score}, weight ${reference.weight}${shown}`);
    }
  }
  return failing;
}

async function runOnce(lighthouse, chromeLauncher, url, config) {
  const chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROME_PATH || '/usr/bin/chromium',
    // Root needs no sandbox; the rest keeps the browser from fetching anything of its own.
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  try {
    const flags = { port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: categories };
    const { lhr } = await lighthouse(url, flags, config);
    if (lhr.runtimeError) throw new Error(`Lighthouse: ${lhr.runtimeError.message}`);
    return lhr;
  } finally {
    await chrome.kill();
  }
}

async function main() {
  const [site, runsText = '1'] = process.argv.slice(2);
  const runs = Number(runsText);
  if (!site || !Number.isInteger(runs) || runs < 1) {
    console.error('usage: node bench/web/lighthouse.js SITE_FOLDER [RUNS]');
    process.exit(2);
  }
  const { default: lighthouse } = await import('lighthouse');
  const chromeLauncher = await import('chrome-launcher');
  const { default: desktopConfig } = await import('lighthouse/core/config/desktop-config.js');
  const presets = [['mobile', undefined], ['desktop', desktopConfig]];

  const server = await serve(path.resolve(site), { caching: 'ordinary' });
  try {
    console.log(`load average at the start: ${load()}`);
    for (const [preset, config] of presets) {
      const scores = Object.fromEntries(categories.map((category) => [category, []]));
      for (let run = 1; run <= runs; ++run) {
        const result = await runOnce(lighthouse, chromeLauncher, server.url, config);
        for (const category of categories) {
          scores[category].push(Math.round(result.categories[category].score * 100));
        }
        const shown = categories.map((category) => scores[category].at(-1)).join(' / ');
        const times = timings.map((id) => `${id} ${result.audits[id].displayValue}`).join(', ');
        console.log(`${preset} run ${run} (Lighthouse ${result.lighthouseVersion}, load ${load()}): ` +
          `${shown}\n  ${times}`);
        for (const failing of failingAudits(result)) console.log(`  failing: ${failing}`);
      }
      console.log(`${preset} medians (${categories.join(' / ')}): ` +
        categories.map((category) => median(scores[category])).join(' / '));
    }
    console.log(`load average at the end: ${load()}`);
  } finally {
    await server.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
