// The core of the web edition loaded under node, with a page of plain maps in place of the
// browser's: it records every read, write, raised click and box, in order.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

function loadForms(site) {
  return JSON.parse(fs.readFileSync(path.join(site, 'forms.json'), 'utf8'));
}

// Resolves to { fields, events, click(name), command(index), core }. hooks may replace
// what the page does on an import: { readField(name), writeField(name, text), raiseClick(name) },
// each given the default behaviour as its last argument. record: false keeps no events.
async function loadCore(site, hooks = {}, { record = true } = {}) {
  const forms = loadForms(site);
  const main = forms.forms[0];
  const fields = new Map(main.controls.filter((c) => c.kind.endsWith('Field')).map((c) => [c.name, c.text]));
  const indexOf = new Map(main.controls.map((c, index) => [c.name, index]));
  const events = [];
  const note = record ? (event) => events.push(event) : () => {};
  const decoder = new TextDecoder();
  const encoder = new TextEncoder();
  let core;
  const bytes = (at, length) => new Uint8Array(core.memory.buffer, at, length);
  const text = (at, length) => decoder.decode(bytes(at, length));
  const click = (name) => core.click(indexOf.get(name));

  const read = (name) => fields.get(name) ?? '';
  const write = (name, value) => fields.set(name, value);
  const raise = (name) => click(name);
  // As the page does: an import that throws answers 0, and the core fails on its own.
  const guarded = (body) => (...args) => {
    try {
      body(...args);
      return 1;
    } catch {
      return 0;
    }
  };
  const imports = {
    page: Object.fromEntries(Object.entries({
      readField(index) {
        const field = main.controls[index].name;
        note(['read', field]);
        const encoded = encoder.encode(hooks.readField ? hooks.readField(field, read) : read(field));
        bytes(core.receiveText(encoded.length), encoded.length).set(encoded);
      },
      writeField(index, textAt, textLength) {
        const field = main.controls[index].name;
        const value = text(textAt, textLength);
        note(['write', field, value]);
        if (hooks.writeField) hooks.writeField(field, value, write);
        else write(field, value);
      },
      raiseClick(index) {
        const button = main.controls[index].name;
        note(['raise', button]);
        if (hooks.raiseClick) hooks.raiseClick(button, raise);
        else raise(button);
      },
      showMessage(icon, at, length, typedOffset, typedLength) {
        const shown = text(at, length);
        const typed = typedLength < 0 ? null : text(at + typedOffset, typedLength);
        note(['message', icon === 1 ? 'error' : 'none', shown, typed]);
      },
      showModalWindow(at, length) {
        note(['window', text(at, length)]);
      },
      closeMainWindow() {
        note(['close']);
      },
    }).map(([name, body]) => [name, guarded(body)])),
    env: { emscripten_notify_memory_growth() {} },
    wasi_snapshot_preview1: {
      proc_exit(code) {
        throw new Error(`the core stopped (${code})`);
      },
    },
  };
  const wasm = fs.readFileSync(path.join(site, 'Thaumix.wasm'));
  ({ exports: core } = (await WebAssembly.instantiate(wasm, imports)).instance);
  core._initialize?.();
  return { forms, fields, events, click, command: (index) => core.command(index), core };
}

module.exports = { loadCore, loadForms };
