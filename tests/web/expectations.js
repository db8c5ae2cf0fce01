// What the page must show: the project's tables of expectations, written out as data in
// tests/expectations/ (fields, results, messages, Tab order), printed as JSON by
// write_expectations (VREL_EXPECTATIONS names that file) and shaped here for the browser tests.
'use strict';

const fs = require('node:fs');

const file = process.env.VREL_EXPECTATIONS;
if (!file) throw new Error('VREL_EXPECTATIONS must name the JSON that write_expectations prints');
const table = JSON.parse(fs.readFileSync(file, 'utf8'));

const cssColour = (hex) => `rgb(${[1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)).join(', ')})`;

const initialInputs = Object.fromEntries(table.inputRows.map((row) => [row.field, row.initialText]));

// Each spell row: its school, name field, display name, tooltip, colour as CSS computes it,
// whether it passes the armour class (red), its result fields and its results at the initial
// inputs.
const spellRows = table.spellRows.map((row) => ({
  school: row.school, nameField: row.nameField, name: row.displayName, tooltip: row.tooltip,
  colour: cssColour(row.colour), red: row.colour.toUpperCase() === '#FF0000',
  minimumField: row.minimumField, maximumField: row.maximumField,
  minimum: row.defaultMinimum, maximum: row.defaultMaximum,
}));

const resultFields = spellRows.flatMap((row) => [row.minimumField, row.maximumField]);

function resultFieldsOf(...schools) {
  return spellRows.filter((row) => schools.includes(row.school))
    .flatMap((row) => [row.minimumField, row.maximumField]);
}

const defaultResults = Object.fromEntries(spellRows.flatMap((row) => [
  [row.minimumField, row.minimum], [row.maximumField, row.maximum]]));

// Failures in the middle of the all-schools run: the inputs changed, the result fields that the
// run writes before it stops (then: a field of a row cut short, with its text), the one box.
const failures = table.runFailures.map((failure) => ({
  name: failure.name,
  inputs: Object.fromEntries(failure.typed.map((input) => [input.field, input.text])),
  written: [...resultFieldsOf(...failure.writtenSchools),
    ...(failure.partlyWrittenField ? [failure.partlyWrittenField] : [])],
  then: failure.partlyWrittenField ? { [failure.partlyWrittenField]: failure.partlyWrittenText } : {},
  shown: failure.message,
}));

// The keyboard's order through the main window, from its first stop, and round again.
const tabOrder = table.tabStops.map((stop) => stop.control);

// The result groups, from Fire to Arcane.
const resultGroupBoxes = table.resultGroups.map((group) => group.groupBox);

const hiddenButtons = table.resultGroups.flatMap((group) => [group.runButton, group.helpButton])
  .filter((name) => name !== '');
const schoolRunButtons = table.schoolRuns.map((run) => run.button);

// Places and sizes, in pixels of the form, of every visible control with a designed size,
// relative to its container's top-left.
const placed = (name, parent, rect, top = rect.top) => ({ name, parent, left: rect.left, top,
  width: rect.width, height: rect.height });
const places = [
  ...table.windowControls.filter((control) => control.rect.width > 0)
    .map((control) => placed(control.name, '', control.rect)),
  ...table.statsRows.flatMap((row) => [
    placed(row.headingField, 'GroupBox1', table.statsColumns.heading, row.top),
    placed(row.valueField, 'GroupBox1', table.statsColumns.value, row.top)]),
  ...table.powerHeadings.map((control) => placed(control.name, 'GroupBox2', control.rect)),
  ...table.powerRows.flatMap((row) => [
    placed(row.schoolField, 'GroupBox2', table.powerColumns.school, row.top),
    placed(row.powerField, 'GroupBox2', table.powerColumns.power, row.top),
    placed(row.resistanceField, 'GroupBox2', table.powerColumns.resistance, row.top)]),
  ...table.resultGroups.flatMap((group) => {
    const grid = table.resultGrid;
    const rowTop = (row) => grid.spellName.top + grid.rowPitch * (row - 1);
    return [
      placed(group.minimumHeading, group.groupBox, grid.minimumHeading),
      placed(group.maximumHeading, group.groupBox, grid.maximumHeading),
      ...table.spellRows.filter((spell) => spell.school === group.school).flatMap((spell) => [
        placed(spell.nameField, group.groupBox, grid.spellName, rowTop(spell.row)),
        placed(spell.minimumField, group.groupBox, grid.minimum, rowTop(spell.row)),
        placed(spell.maximumField, group.groupBox, grid.maximum, rowTop(spell.row))]),
    ];
  }),
];

const helpLines = table.helpWindowControls.filter((control) => control.name.startsWith('Label'))
  .map((control) => control.text);
const aboutTitle = table.aboutWindowControls.find((control) => control.name === 'Label1').text;
const staticWindowSizes = Object.fromEntries(table.windows.slice(1)
  .map((window) => [window.objectName, [window.outer.width, window.outer.height]]));
// The character height of the main window's font, and of each label of Help and About.
const mainFontHeight = table.windows[0].fontHeight;
const labelFontHeights = Object.fromEntries([['Form6', table.helpWindowControls],
  ['Form5', table.aboutWindowControls]].map(([form, controls]) => [form, Object.fromEntries(
  controls.filter((control) => control.name.startsWith('Label'))
    .map((control) => [control.name, control.fontHeight]))]));

const messageOf = (button) => table.helpButtons.find((row) => row.button === button).message;
const colourLegend = messageOf('Button14');
const powerHelp = messageOf('Button1');

// What a screen reader hears: each field's name and description, each visible button's name
// beside its text, the menu bar's name.
const accessibleFields = table.accessibleFields;
const accessibleButtons = table.accessibleButtons;
const menuBarName = table.menuBarName;
const pageDescription = table.pageDescription;

// The title of the boxes: the title rule's, for the page's program Thaumix.wasm.
const boxTitle = 'Thaumix';
const mainCaption = table.windows[0].caption;

module.exports = {
  initialInputs, spellRows, resultFields, resultFieldsOf, defaultResults, failures, tabOrder,
  resultGroupBoxes, hiddenButtons, places, helpLines, aboutTitle, staticWindowSizes,
  mainFontHeight, labelFontHeights,
  schoolRunButtons, colourLegend, powerHelp, boxTitle, mainCaption, accessibleFields,
  accessibleButtons, menuBarName, pageDescription,
};
