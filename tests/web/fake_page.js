// The web edition's core under node, through the page's own bridge (ui/web/page/core_bridge.mjs),
// with a page of plain maps in place of the browser's: it records every read, write, raised click
// and box, in order.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const pageFolder = path.join(__dirname, '..', '..', 'ui', 'web', 'page');
// One of the page's own modules, as it ships.
const pageModule = (name) => import(pathToFileURL(path.join(pageFolder, name)).href);

function loadForms(site) {
  return JSON.parse(fs.readFileSync(path.join(site, 'forms.json'), 'utf8'));
}

// Resolves to { fields, events, errors, click(name), command(index), core }. hooks may replace
// what the page does on an import: { readField(name), writeField(name, text), raiseClick(name) },
// each given the default behaviour as its last argument. record: false keeps no events. A box
// is recorded as ['message', icon, its whole text, the typed part or null]; errors holds what
// the bridge caught from the page.
async function loadCore(site, hooks = {}, { record = true } = {}) {
  const { startCore } = await pageModule('core_bridge.mjs');
  const forms = loadForms(site);
  const main = forms.forms[0];
  const fields = new Map(main.controls.filter((c) => c.kind.endsWith('Field')).map((c) => [c.name, c.text]));
  const indexOf = new Map(main.controls.map((c, index) => [c.name, index]));
  const events = [];
  const errors = [];
  const note = record ? (event) => events.push(event) : () => {};
  const click = (name) => core.click(indexOf.get(name));

  const read = (name) => fields.get(name) ?? '';
  const write = (name, value) => fields.set(name, value);
  const raise = (name) => click(name);
  const page = {
    fieldText(index) {
      const field = main.controls[index].name;
      note(['read', field]);
      return hooks.readField ? hooks.readField(field, read) : read(field);
    },
    setFieldText(index, value) {
      const field = main.controls[index].name;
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
    showMessage(icon, [before, typed, after]) {
      note(['message', icon, before + (typed ?? '') + after, typed]);
    },
    showModalWindow(name) {
      note(['window', name]);
    },
    closeMainWindow() {
      note(['close']);
    },
  };
  const wasm = fs.readFileSync(path.join(site, 'Thaumix.wasm'));
  const core = await startCore(wasm, page, { reportError: (error) => errors.push(error) });
  return { forms, fields, events, errors, click, command: (index) => core.command(index), core };
}

module.exports = { loadCore, loadForms, pageModule };
