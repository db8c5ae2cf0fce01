// Times the web edition's core under node: the all-schools run through the page's interface, with
// the fields in a plain map, so that two builds of Thaumix.wasm (say, with and without the
// portable 128-bit integers) can be set side by side in one run.
//   node bench/web_core_bench.js SITE... [--runs N]    (SITE: a build's ui/web/site)
// Prints, for each module, the least and the median time of one all-schools run over rounds that
// take turns between the modules, in processor time; the least is the one that a loaded machine
// disturbs least.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { loadCore } = require('../tests/web/fake_page');

const args = process.argv.slice(2);
const runsAt = args.indexOf('--runs');
const runs = runsAt >= 0 ? Number(args.splice(runsAt, 2)[1]) : 2000;
const sites = args.map((arg) => (fs.statSync(arg).isDirectory() ? arg : path.dirname(arg)));
if (sites.length === 0) {
  console.error('usage: node bench/web_core_bench.js SITE... [--runs N]');
  process.exit(2);
}

(async () => {
  const loaded = await Promise.all(sites.map(async (site) => {
    const core = await loadCore(site, {}, { record: false });
    return { file: site, fields: core.fields, run: () => core.click('Button15') };
  }));
  const rounds = 15;
  const times = loaded.map(() => []);
  for (const core of loaded) for (let i = 0; i < 200; ++i) core.run(); // warm up
  for (let round = 0; round < rounds; ++round) {
    loaded.forEach((core, i) => {
      // The processor time of this process, which others' load moves far less than the clock.
      const start = process.cpuUsage();
      for (let r = 0; r < runs; ++r) core.run();
      const spent = process.cpuUsage(start);
      times[i].push((spent.user + spent.system) / runs);
    });
  }
  const first = JSON.stringify([...loaded[0].fields]);
  loaded.forEach((core, i) => {
    const sorted = times[i].sort((a, b) => a - b);
    const same = JSON.stringify([...core.fields]) === first;
    console.log(`${core.file}: least ${sorted[0].toFixed(2)} us, median ${sorted[rounds >> 1].toFixed(2)} us per all-schools run` +
      `${same ? '' : ' (results differ!)'}`);
  });
})();
