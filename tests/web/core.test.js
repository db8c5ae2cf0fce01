// The web edition's core under node, through the page's own bridge, with a page of plain maps:
// the order in which the runs read, write and raise clicks, the reports, and a core that stays
// sound after many failures; and the same failures in JavaScriptCore, WebKit's engine, whose
// interpreter unwinds differently (VREL_JSC names its shell, default /usr/bin/jsc).
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, it } = require('node:test');
const { loadCore } = require('./fake_page');
const expected = require('./expectations');

const site = process.env.VREL_WEB_SITE;
const byKind = (events, kind) => events.filter((event) => event[0] === kind);

// The reads of each run, in the order the runs take them: the all-schools run's own, then each
// school's as its hidden button starts it.
const readsOfAllSchools = ['Edit1',
  'Edit1', 'Edit15', 'Edit16', 'Edit1', 'Edit21', 'Edit22', 'Edit2', 'Edit1', 'Edit24', 'Edit25',
  'Edit2', 'Edit27', 'Edit28', 'Edit1', 'Edit33', 'Edit34', 'Edit2', 'Edit112', 'Edit30', 'Edit31'];
const schoolOrder = ['Arcane', 'Fire', 'Water', 'Air', 'Earth', 'Necromancy', 'Light'];

describe('the core of the page', () => {
  it('reads, writes and raises the school runs in order, each result as soon as it is known', async () => {
    const page = await loadCore(site);
    page.click('Button15');
    const writes = byKind(page.events, 'write').map(([, name, text]) => [name, text]);
    const rows = schoolOrder.flatMap((school) => expected.spellRows.filter((row) => row.school === school));
    assert.deepEqual(writes, rows.flatMap((row) => [[row.minimumField, String(row.minimum)],
      [row.maximumField, String(row.maximum)]]));
    assert.deepEqual(byKind(page.events, 'read').map(([, name]) => name), readsOfAllSchools);
    assert.deepEqual(byKind(page.events, 'raise').map(([, name]) => name), expected.schoolRunButtons);
    // Each school's run starts after the writes of the run before it, and reads its inputs
    // again: nothing is read ahead.
    const raisedAt = page.events.findIndex((event) => event[0] === 'raise');
    assert.deepEqual(page.events.slice(raisedAt, raisedAt + 4).map((event) => event.slice(0, 2)),
      [['raise', 'Button2'], ['read', 'Edit1'], ['read', 'Edit15'], ['read', 'Edit16']]);
    assert.deepEqual(byKind(page.events, 'message'), []);
  });

  it('reads each field when it needs it, so a run takes the text as it is then', async () => {
    let intelligence = '25';
    const page = await loadCore(site, {
      readField: (name, read) => (name === 'Edit1' ? intelligence : read(name)),
      raiseClick: (name, raise) => {
        // The Water run, started second, meets a text that changed after Fire's run.
        if (name === 'Button5') intelligence = 'changed';
        raise(name);
      },
    });
    page.click('Button15');
    const written = new Set(byKind(page.events, 'write').map(([, name]) => name));
    assert.deepEqual([...written].sort(), expected.resultFieldsOf('Arcane', 'Fire').sort());
    assert.deepEqual(byKind(page.events, 'message'),
      [['message', 'error', "'changed' n'est pas une valeur entière correcte.", null]]);
  });

  it('reports each failure once, and no failure for help', async () => {
    const page = await loadCore(site);
    // Their typed texts read left to right: none is to be isolated.
    for (const failure of expected.failures) {
      for (const [name, text] of Object.entries(expected.initialInputs)) page.fields.set(name, text);
      for (const [name, text] of Object.entries(failure.inputs)) page.fields.set(name, text);
      page.events.length = 0;
      page.click('Button15');
      const messages = byKind(page.events, 'message');
      assert.deepEqual(messages, [['message', 'error', failure.shown, null]], failure.name);
    }
    page.events.length = 0;
    page.click('Button14');
    page.click('Button1');
    assert.deepEqual(byKind(page.events, 'message'), [['message', 'none', expected.colourLegend, null],
      ['message', 'none', expected.powerHelp, null]]);
  });

  it('gives the page the place of a typed text to isolate, where it needs it', async () => {
    const page = await loadCore(site);
    const cases = [['\u05e9\u05dc\u05d5\u05dd 12', true], ['\u202e25', true], ['a\u200fb', true],
      ['\u0661\u0662', false], ['abc', false], ['<b>x</b>', false]];
    for (const [typed, isolated] of cases) {
      page.fields.set('Edit1', typed);
      page.events.length = 0;
      page.click('Button15');
      assert.deepEqual(byKind(page.events, 'message'), [['message', 'error',
        `'${typed}' n'est pas une valeur entière correcte.`, isolated ? typed : null]], typed);
    }
  });

  it('reads every text whole, however long and whatever its characters, one after another', async () => {
    const page = await loadCore(site);
    // Longer than any buffer kept for reading, then short again: nothing of one is left in the next.
    const typed = [`${'é'.repeat(20000)}1`, 'é1', `${'9'.repeat(32767)}`, '\u{1F600}', 'a'.repeat(300), 'b'];
    for (const text of typed) {
      page.fields.set('Edit1', text);
      page.events.length = 0;
      page.click('Button15');
      assert.deepEqual(byKind(page.events, 'message').map(([, , shown]) => shown),
        [`'${text}' n'est pas une valeur entière correcte.`], text.slice(0, 20));
    }
  });

  it('words each failure of the page with what it could not do', async () => {
    const cases = [
      [{ readField: (name, read) => { if (name === 'Edit15') throw new Error('lost'); return read(name); } },
        "La page n'a pas pu lire le champ Edit15."],
      [{ raiseClick: () => { throw new Error('lost'); } }, "La page n'a pas pu lancer un calcul."],
    ];
    for (const [hooks, message] of cases) {
      const page = await loadCore(site, hooks);
      page.click('Button15');
      assert.deepEqual(byKind(page.events, 'message'), [['message', 'error', message, null]]);
    }
  });

  it('writes the texts around the forms and the fields\' limit for the page', async () => {
    const { forms } = await loadCore(site);
    assert.deepEqual(forms.texts, {
      error: 'Erreur',
      close: 'Fermer',
      ok: 'OK',
      programEnded: '{title} est fermé.',
      programEndedExplanation: 'Le navigateur ne laisse pas une page fermer son onglet : fermez-le, ' +
        'ou rechargez la page pour relancer le programme.',
      startUpFailed: "Vrel Thaumix n'a pas pu démarrer : {reason}",
      description: expected.pageDescription,
    });
    assert.equal(forms.fieldMaxLength, 32767);
  });

  it('stays sound after thousands of failures, in every way a run can fail', async () => {
    const page = await loadCore(site, {}, { record: false });
    const reports = [];
    const counted = await loadCore(site);
    for (let i = 0; i < 3000; ++i) {
      const failure = expected.failures[i % expected.failures.length];
      for (const [name, text] of Object.entries(expected.initialInputs)) page.fields.set(name, text);
      for (const [name, text] of Object.entries(failure.inputs)) page.fields.set(name, text);
      page.click('Button15');
    }
    for (const [name, text] of Object.entries(expected.initialInputs)) page.fields.set(name, text);
    page.click('Button15');
    for (const name of expected.resultFields) reports.push([name, page.fields.get(name)]);
    assert.deepEqual(Object.fromEntries(reports), expected.defaultResults);
    // And each of those failures was still reported on its own.
    for (let i = 0; i < 500; ++i) {
      counted.fields.set('Edit22', '0');
      counted.click('Button15');
    }
    assert.equal(byKind(counted.events, 'message').length, 500);
  });

  it('keeps reporting after the page itself failed during a run', async () => {
    let failWrites = true;
    const page = await loadCore(site, {
      writeField: (name, text, write) => {
        if (failWrites && name === 'Edit60') throw new Error('the page lost a field');
        write(name, text);
      },
    });
    page.click('Button15');
    // The page's failure ends the run and is reported as a failure, once.
    assert.deepEqual(byKind(page.events, 'message'),
      [['message', 'error', "La page n'a pas pu écrire le champ Edit60.", null]]);
    assert.equal(byKind(page.events, 'write').at(-1)[1], 'Edit60');
    assert.deepEqual(byKind(page.events, 'raise').map(([, name]) => name), ['Button2', 'Button5']);
    assert.deepEqual(page.errors.map((error) => error.message), ['the page lost a field']);
    failWrites = false;
    page.events.length = 0;
    page.fields.set('Edit22', '0');
    page.click('Button15');
    assert.deepEqual(byKind(page.events, 'message'),
      [['message', 'error', 'Division par zéro en virgule flottante.', null]]);
    page.fields.set('Edit22', '100');
    page.events.length = 0;
    page.click('Button15');
    assert.equal(byKind(page.events, 'write').length, 70);
  });

  it('runs the menu\'s commands and nothing for a control or item that has none', async () => {
    const page = await loadCore(site);
    const commandOf = (name) => page.forms.menuBar.menus.flatMap((menu) => menu.items)
      .find((item) => item.name === name).command;
    for (const name of ['CopyRight1', 'Copyright2', 'Quitter1']) assert.equal(page.command(commandOf(name)), 1);
    assert.equal(page.command(3), 0);
    assert.equal(page.command(-1 >>> 0), 0);
    assert.equal(page.click('Edit1'), 0);
    assert.equal(page.core.click(100000), 0);
    assert.deepEqual(page.events, [['window', 'Form6'], ['window', 'Form5'], ['close']]);
  });
});

// Runs plan ([{ inputs, click }]) in JavaScriptCore's shell through javascriptcore/core_runs.js.
function runInJavaScriptCore(plan) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vrel-jsc-plan-'));
  try {
    const planFile = path.join(folder, 'plan.json');
    fs.writeFileSync(planFile, JSON.stringify(plan));
    const output = execFileSync(process.env.VREL_JSC || '/usr/bin/jsc',
      [path.join(__dirname, 'javascriptcore', 'core_runs.js'), '--', site, planFile],
      { encoding: 'utf8' });
    return JSON.parse(output);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

describe('the core in JavaScriptCore', () => {
  it('stops each run at its failure with one box and the fields before it written, and computes again', () => {
    const defaults = { inputs: {}, click: 'Button15' };
    const plan = [defaults, ...expected.failures.map((failure) => ({ inputs: failure.inputs, click: 'Button15' })),
      defaults];
    const results = runInJavaScriptCore(plan);
    const written = (result) => Object.fromEntries(result.writes);
    for (const result of [results[0], results.at(-1)]) {
      assert.deepEqual(result, { writes: result.writes, messages: [], errors: [] });
      assert.deepEqual(written(result), expected.defaultResults);
    }
    expected.failures.forEach((failure, index) => {
      const result = results[index + 1];
      assert.deepEqual(result.messages, [[1, failure.shown]], failure.name);
      assert.deepEqual(result.errors, [], failure.name);
      assert.deepEqual(Object.keys(written(result)).sort(), [...failure.written].sort(), failure.name);
      for (const [name, text] of Object.entries(failure.then)) assert.equal(written(result)[name], text, failure.name);
    });
  });
});
