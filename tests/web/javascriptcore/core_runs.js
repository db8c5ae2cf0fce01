// The page's core in JavaScriptCore's shell (jsc), WebKit's engine with no browser around it: a
// page of plain fields, as tests/web/fake_page.js gives node, for the core's clicks.
//   jsc core_runs.js -- SITE_FOLDER PLAN.json
// PLAN.json lists clicks as [{ inputs: { field: text }, click: button }]; before each, every
// field has its initial text again. Prints, as ASCII JSON, what each click wrote and showed:
// [{ writes: [[field, text]], messages: [[icon, text]], errors: [text] }].
'use strict';

const [site, planFile] = arguments;
const forms = JSON.parse(readFile(`${site}/forms.json`));
const controls = forms.forms[0].controls;
const indexOf = new Map(controls.map((control, index) => [control.name, index]));
const initialTexts = () => new Map(controls.filter((control) => control.kind.endsWith('Field'))
  .map((control) => [control.name, control.text]));

// The shell has no TextEncoder: a text's UTF-8 bytes as the characters of a string.
const utf8Bytes = (text) => unescape(encodeURIComponent(text));
const fromUtf8Bytes = (bytes) => decodeURIComponent(escape(bytes));
const ascii = (json) => json.replace(/[\u0080-\uffff]/g,
  (character) => `\\u${character.charCodeAt(0).toString(16).padStart(4, '0')}`);

let core = null;
let fields = initialTexts();
let record = null;
const memoryBytes = (at, length) => {
  const memory = new Uint8Array(core.memory.buffer, at, length);
  let bytes = '';
  for (const byte of memory) bytes += String.fromCharCode(byte);
  return bytes;
};
const text = (at, length) => fromUtf8Bytes(memoryBytes(at, length));
// As the page's bridge does: an import answers 1 when done, 0 when it failed.
const guarded = (body) => (...args) => {
  try {
    body(...args);
    return 1;
  } catch (error) {
    record.errors.push(String(error));
    return 0;
  }
};
const imports = {
  page: {
    readField: guarded((index) => {
      const bytes = utf8Bytes(fields.get(controls[index].name) ?? '');
      const at = core.receiveText(bytes.length);
      const memory = new Uint8Array(core.memory.buffer, at, bytes.length);
      for (let i = 0; i < bytes.length; ++i) memory[i] = bytes.charCodeAt(i);
    }),
    writeField: guarded((index, at, length) => {
      const value = text(at, length);
      fields.set(controls[index].name, value);
      record.writes.push([controls[index].name, value]);
    }),
    raiseClick: guarded((index) => core.click(index)),
    showMessage: guarded((icon, at, length) => record.messages.push([icon, text(at, length)])),
    showModalWindow: guarded(() => {}),
    closeMainWindow: guarded(() => {}),
  },
  env: { emscripten_notify_memory_growth() {} },
  wasi_snapshot_preview1: {
    proc_exit(code) {
      throw new Error(`the core stopped (${code})`);
    },
  },
};
core = new WebAssembly.Instance(
  new WebAssembly.Module(readFile(`${site}/Thaumix.wasm`, 'binary')), imports).exports;
if (core._initialize) core._initialize();

const results = JSON.parse(readFile(planFile)).map(({ inputs, click }) => {
  fields = initialTexts();
  for (const [name, value] of Object.entries(inputs)) fields.set(name, value);
  record = { writes: [], messages: [], errors: [] };
  try {
    core.click(indexOf.get(click));
  } catch (error) {
    record.errors.push(String(error));
  }
  return record;
});
print(ascii(JSON.stringify(results)));
