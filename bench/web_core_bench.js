// Times the web edition's core under node: the all-schools run through the page's interface, with
// the fields in a plain map, so that two builds of Thaumix.wasm (say, with and without the
// portable 128-bit integers) can be set side by side in one run.
//   node bench/web_core_bench.js SITE_OR_WASM... [--runs N]
// Prints, for each module, the least and the median time of one all-schools run over rounds that
// take turns between the modules; the least is the one that a loaded machine disturbs least.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const args = process.argv.slice(2);
const runsAt = args.indexOf('--runs');
const runs = runsAt >= 0 ? Number(args.splice(runsAt, 2)[1]) : 2000;
const modules = args.map((arg) => (fs.statSync(arg).isDirectory() ? path.join(arg, 'Thaumix.wasm') : arg));
if (modules.length === 0) {
  console.error('usage: node bench/web_core_bench.js SITE_OR_WASM... [--runs N]');
  process.exit(2);
}

async function load(file, forms) {
  const decoder = new TextDecoder();
  const encoder = new TextEncoder();
  const fields = new Map(forms.controls.filter((c) => c.kind.endsWith('Field')).map((c) => [c.name, c.text]));
  let core;
  const bytes = (at, length) => new Uint8Array(core.memory.buffer, at, length);
  const text = (at, length) => decoder.decode(bytes(at, length));
  const names = new Map();
  const name = (at, length) => names.get(at) ?? names.set(at, text(at, length)).get(at);
  const failures = [];
  const imports = {
    page: {
      readField(at, length) {
        const encoded = encoder.encode(fields.get(name(at, length)) ?? '');
        bytes(core.receiveText(encoded.length), encoded.length).set(encoded);
      },
      writeField(nameAt, nameLength, textAt, textLength) {
        fields.set(name(nameAt, nameLength), text(textAt, textLength));
      },
      raiseClick: (index) => core.click(index),
      showMessage: (icon, at, length) => failures.push(text(at, length)),
      showModalWindow() {},
      closeMainWindow() {},
    },
    env: { emscripten_notify_memory_growth() {} },
    wasi_snapshot_preview1: { proc_exit() { throw new Error('exit'); } },
  };
  ({ exports: core } = (await WebAssembly.instantiate(fs.readFileSync(file), imports)).instance);
  core._initialize?.();
  const degat = forms.controls.findIndex((c) => c.name === 'Button15');
  return { file, fields, failures, run: () => core.click(degat) };
}

(async () => {
  const site = path.dirname(modules[0]);
  const forms = JSON.parse(fs.readFileSync(path.join(site, 'forms.json'), 'utf8')).forms[0];
  const loaded = await Promise.all(modules.map((file) => load(file, forms)));
  const rounds = 15;
  const times = loaded.map(() => []);
  for (const core of loaded) for (let i = 0; i < 200; ++i) core.run(); // warm up
  for (let round = 0; round < rounds; ++round) {
    loaded.forEach((core, i) => {
      const start = process.hrtime.bigint();
      for (let r = 0; r < runs; ++r) core.run();
      times[i].push(Number(process.hrtime.bigint() - start) / runs / 1000);
    });
  }
  const first = JSON.stringify([...loaded[0].fields]);
  loaded.forEach((core, i) => {
    const sorted = times[i].sort((a, b) => a - b);
    const same = JSON.stringify([...core.fields]) === first && core.failures.length === 0;
    console.log(`${core.file}: least ${sorted[0].toFixed(2)} us, median ${sorted[rounds >> 1].toFixed(2)} us per all-schools run` +
      `${same ? '' : ' (results differ!)'}`);
  });
})();
