// What the page must show, written from the program's own tables of fields, results, messages
// and Tab order, not taken from the code under test. Kept in this one module so that the rows
// can come from the project's shared expectations instead, once those exist.
'use strict';

const initialInputs = {
  Edit1: '25', Edit2: '25', Edit112: '1',
  Edit15: '100', Edit16: '100', Edit21: '100', Edit22: '100', Edit24: '100', Edit25: '100',
  Edit27: '100', Edit28: '100', Edit30: '100', Edit31: '100', Edit33: '100', Edit34: '100',
};

// Each spell row: its school, name field, display name, tooltip, minimum and maximum fields,
// and its results at the initial inputs.
const spellRows = [
  ['Fire', 'Edit3', 'Fire dart', 'Dard de feu', 'Edit36', 'Edit47', 8, 24],
  ['Fire', 'Edit4', 'Flaming Arrow', 'Fleche enflamme', 'Edit37', 'Edit48', 18, 45],
  ['Fire', 'Edit8', 'Fire Bolt', 'Eclair de feu', 'Edit38', 'Edit49', 33, 77],
  ['Fire', 'Edit5', 'Fireball', 'Boule de feu', 'Edit39', 'Edit50', 39, 90],
  ['Fire', 'Edit11', 'Flame Wave', 'Vague de flammes', 'Edit40', 'Edit51', 55, 125],
  ['Fire', 'Edit12', 'Rain of Fire', "Pluie d'etincelles", 'Edit41', 'Edit53', 71, 159],
  ['Fire', 'Edit10', 'Flare', 'Flamme', 'Edit42', 'Edit52', 68, 125],
  ['Fire', 'Edit9', 'Firestorm', 'Tempetes de flammes', 'Edit43', 'Edit54', 100, 221],
  ['Fire', 'Edit14', 'Inferno', 'Inferno', 'Edit44', 'Edit55', 93, 168],
  ['Fire', 'Edit13', 'Meteor', 'Meteorite', 'Edit45', 'Edit56', 129, 285],
  ['Water', 'Edit61', 'Ice shard', 'Eclat de glace', 'Edit60', 'Edit59', 15, 35],
  ['Water', 'Edit62', 'Freeze', 'Gel', 'Edit63', 'Edit64', 23, 42],
  ['Water', 'Edit67', 'Ice Bolt', 'Eclair de glace', 'Edit66', 'Edit65', 34, 72],
  ['Water', 'Edit68', 'Ice Ball', 'Boule de glace', 'Edit69', 'Edit70', 56, 116],
  ['Water', 'Edit73', 'Glacier', 'Glacier', 'Edit72', 'Edit71', 67, 138],
  ['Water', 'Edit74', 'Ice Storm', 'Tempete de glace', 'Edit75', 'Edit76', 78, 160],
  ['Water', 'Edit79', 'Blizzard', 'Blizzard', 'Edit78', 'Edit77', 76, 127],
  ['Water', 'Edit80', 'Avalanche', 'Avalanche', 'Edit81', 'Edit82', 98, 198],
  ['Water', 'Edit85', 'Tsunami', 'Tsunami', 'Edit84', 'Edit83', 97, 161],
  ['Air', 'Edit88', 'Dust devil', 'Tourbillon', 'Edit89', 'Edit90', 8, 23],
  ['Air', 'Edit93', 'Lightning Bolt', 'Eclair', 'Edit92', 'Edit91', 14, 39],
  ['Air', 'Edit94', 'Call Lightning', 'Invocation de la Foudre', 'Edit95', 'Edit97', 22, 58],
  ['Air', 'Edit99', 'Chain Lightning', "Chaine d'eclair", 'Edit98', 'Edit96', 25, 65],
  ['Air', 'Edit101', 'Tornado', 'Tornade', 'Edit106', 'Edit105', 71, 214],
  ['Air', 'Edit102', 'Hurricane', 'Ouragan', 'Edit103', 'Edit104', 79, 237],
  ['Earth', 'Edit116', 'Stone Shard', 'Eclat de Pierre', 'Edit126', 'Edit115', 13, 21],
  ['Earth', 'Edit117', 'Shatter', 'Fracassement', 'Edit118', 'Edit119', 28, 32],
  ['Earth', 'Edit122', 'Earthquake', 'Seisme', 'Edit121', 'Edit120', 75, 103],
  ['Earth', 'Edit123', 'Boulders', 'Eboulement', 'Edit124', 'Edit125', 104, 140],
  ['Light', 'Edit100', 'Turn undead', 'Repousser les mort vivant', 'Edit107', 'Edit110', 17, 23],
  ['Necromancy', 'Edit131', 'Lesser Drain', 'Absorption de Vie Mineure', 'Edit130', 'Edit129', 11, 23],
  ['Necromancy', 'Edit132', 'Drain life', 'Absorption de Vie', 'Edit133', 'Edit134', 18, 36],
  ['Necromancy', 'Edit137', 'Greater Drain', 'Absorption de Vie Majeure', 'Edit136', 'Edit135', 32, 59],
  ['Necromancy', 'Edit138', 'Soulsteal', "Vol d'ame", 'Edit139', 'Edit140', 50, 93],
  ['Arcane', 'Edit141', 'Mana Burst', 'Explosion de mana', 'Edit142', 'Edit145', 35, 60],
].map(([school, nameField, name, tooltip, minimumField, maximumField, minimum, maximum]) => ({
  school, nameField, name, tooltip, minimumField, maximumField, minimum, maximum,
}));

// Red: the damage passes the enemy's armour class; the others are green.
const redSpells = new Set(['Flare', 'Inferno', 'Freeze', 'Blizzard', 'Tsunami', 'Dust devil',
  'Lightning Bolt', 'Call Lightning', 'Chain Lightning', 'Shatter', 'Turn undead', 'Lesser Drain',
  'Drain life', 'Greater Drain', 'Soulsteal', 'Mana Burst']);
for (const row of spellRows) row.red = redSpells.has(row.name);
const spellColours = { red: 'rgb(255, 0, 0)', green: 'rgb(0, 128, 0)' };

const resultFields = spellRows.flatMap((row) => [row.minimumField, row.maximumField]);

function resultFieldsOf(...schools) {
  return spellRows.filter((row) => schools.includes(row.school))
    .flatMap((row) => [row.minimumField, row.maximumField]);
}

const defaultResults = Object.fromEntries(spellRows.flatMap((row) => [
  [row.minimumField, String(row.minimum)], [row.maximumField, String(row.maximum)]]));

const divisionByZero = 'Division par zéro en virgule flottante.';
const invalidOperation = 'Opération en virgule flottante incorrecte.';
const allButLight = resultFieldsOf('Arcane', 'Fire', 'Water', 'Air', 'Earth', 'Necromancy');

// Failures in the middle of the all-schools run: the inputs changed, the result fields that the
// run writes before it stops, and the one error box's text.
const failures = [
  { name: 'Intelligence not a number', inputs: { Edit1: 'abc' }, written: [],
    shown: "'abc' n'est pas une valeur entière correcte." },
  { name: 'empty Level', inputs: { Edit112: '' }, written: allButLight,
    shown: "'' n'est pas une valeur entière correcte." },
  { name: 'Wisdom read before Intelligence in Air', inputs: { Edit2: 'sagesse' },
    written: resultFieldsOf('Arcane', 'Fire', 'Water'),
    shown: "'sagesse' n'est pas une valeur entière correcte." },
  { name: 'Water resistance 0', inputs: { Edit22: '0' },
    written: resultFieldsOf('Arcane', 'Fire'), shown: divisionByZero },
  { name: 'Water power and resistance 0', inputs: { Edit21: '0', Edit22: '0' },
    written: resultFieldsOf('Arcane', 'Fire'), shown: invalidOperation },
  { name: 'Level -10', inputs: { Edit112: '-10' }, written: allButLight, shown: divisionByZero },
  { name: 'Level wrapping 2 x Level + 20 to 0', inputs: { Edit112: '2147483638' },
    written: allButLight, shown: divisionByZero },
  { name: 'Light ratio before the Level divisor',
    inputs: { Edit30: '0', Edit31: '0', Edit112: '-10' }, written: allButLight,
    shown: invalidOperation },
  { name: 'Light maximum beyond 64 bits',
    inputs: { Edit2: '2147483536', Edit112: '-9', Edit30: '64', Edit31: '1' },
    written: [...allButLight, 'Edit107'], shown: invalidOperation,
    then: { Edit107: '9223372036854750720' } },
];

// The keyboard's order through the main window, from Edit1, and round again.
const tabOrder = [
  'Edit1', 'Edit2', 'Edit6', 'Edit7', 'Edit111', 'Edit112',
  'Edit15', 'Edit16', 'Edit17', 'Edit19', 'Edit20', 'Edit18', 'Edit21', 'Edit22', 'Edit23',
  'Edit24', 'Edit25', 'Edit26', 'Edit27', 'Edit28', 'Edit29', 'Edit30', 'Edit31', 'Edit32',
  'Edit33', 'Edit34', 'Button1',
  // Fire, Water, Air, Light, Earth, Necromancy: ascending numbers, Earth's Edit126 after Edit115.
  'Edit3', 'Edit4', 'Edit5', 'Edit8', 'Edit9', 'Edit10', 'Edit11', 'Edit12', 'Edit13', 'Edit14',
  'Edit35', 'Edit36', 'Edit37', 'Edit38', 'Edit39', 'Edit40', 'Edit41', 'Edit42', 'Edit43',
  'Edit44', 'Edit45', 'Edit46', 'Edit47', 'Edit48', 'Edit49', 'Edit50', 'Edit51', 'Edit52',
  'Edit53', 'Edit54', 'Edit55', 'Edit56',
  'Edit57', 'Edit58', 'Edit59', 'Edit60', 'Edit61', 'Edit62', 'Edit63', 'Edit64', 'Edit65',
  'Edit66', 'Edit67', 'Edit68', 'Edit69', 'Edit70', 'Edit71', 'Edit72', 'Edit73', 'Edit74',
  'Edit75', 'Edit76', 'Edit77', 'Edit78', 'Edit79', 'Edit80', 'Edit81', 'Edit82', 'Edit83',
  'Edit84', 'Edit85',
  'Edit86', 'Edit87', 'Edit88', 'Edit89', 'Edit90', 'Edit91', 'Edit92', 'Edit93', 'Edit94',
  'Edit95', 'Edit96', 'Edit97', 'Edit98', 'Edit99', 'Edit101', 'Edit102', 'Edit103', 'Edit104',
  'Edit105', 'Edit106',
  'Edit100', 'Edit107', 'Edit108', 'Edit109', 'Edit110',
  'Edit113', 'Edit114', 'Edit115', 'Edit126', 'Edit116', 'Edit117', 'Edit118', 'Edit119',
  'Edit120', 'Edit121', 'Edit122', 'Edit123', 'Edit124', 'Edit125',
  'Edit127', 'Edit128', 'Edit129', 'Edit130', 'Edit131', 'Edit132', 'Edit133', 'Edit134',
  'Edit135', 'Edit136', 'Edit137', 'Edit138', 'Edit139', 'Edit140',
  'Button14', 'Button15',
  'Edit141', 'Edit142', 'Edit143', 'Edit144', 'Edit145',
];

const hiddenButtons = ['Button2', 'Button3', 'Button4', 'Button5', 'Button6', 'Button7', 'Button8',
  'Button9', 'Button10', 'Button11', 'Button12', 'Button13', 'Button16'];

const colourLegend = 'Les sorts en rouge passe la CA , les sorts en vert ne passe pas la CA.';
const powerHelp = 'Les puissances sont les votres , les resistances celles de votre adversaire.' +
  'Les Morts-Vivant , Momies et Squellettes ont une resistance a la Necromancie de 99999. ' +
  'Tous les autres type de monstre ont une resistance a la lumiere de 99999.';

// Places and sizes, in pixels of the form, of controls relative to their container's top-left.
const places = [
  ['GroupBox1', '', [8, 0, 129, 93]], ['GroupBox2', '', [8, 95, 129, 186]],
  ['GroupBox3', '', [144, 0, 205, 257]], ['GroupBox5', '', [560, 0, 204, 177]],
  ['GroupBox9', '', [558, 251, 204, 70]], ['Button15', '', [8, 283, 63, 21]],
  ['Button14', '', [70, 283, 63, 21]],
  ['Edit6', 'GroupBox1', [8, 16, 65, 21]], ['Edit1', 'GroupBox1', [80, 16, 40, 21]],
  ['Edit112', 'GroupBox1', [80, 64, 40, 21]], ['Button1', 'GroupBox2', [4, 16, 45, 21]],
  ['Edit20', 'GroupBox2', [81, 16, 43, 21]], ['Edit34', 'GroupBox2', [81, 160, 43, 21]],
  ['Edit35', 'GroupBox3', [84, 19, 57, 21]], ['Edit3', 'GroupBox3', [8, 40, 77, 21]],
  ['Edit56', 'GroupBox3', [140, 229, 57, 21]], ['Edit145', 'GroupBox9', [140, 40, 57, 21]],
].map(([name, parent, [left, top, width, height]]) => ({ name, parent, left, top, width, height }));

// The Help window's lines, and the About window's title.
const helpLines = [' - Vrel Thaumix - ', 'Ce logiciel permet de calculer avec exactitude',
  'Les degats que font les sorts.Les degats infligés', 'Par les sorts qui ne passe pas la CA sont',
  'Calculés sans celle-ci car elle est differente', 'Pour chaque monstre.Il vous faudra donc',
  'Faire le calcul vous meme qui consiste a', "Soustraire au degat la CA de l'adversaire."];
const aboutTitle = ' - Vrel Thaumix - ';
const staticWindowSizes = { Form6: [321, 243], Form5: [321, 179] };

// The all-schools run's order of the schools' hidden "Degat" buttons.
const schoolRunButtons = ['Button2', 'Button5', 'Button7', 'Button11', 'Button13', 'Button9'];

const boxTitle = 'Thaumix';
const mainCaption = 'Vrel Thaumix';

module.exports = {
  initialInputs, spellRows, spellColours, resultFields, resultFieldsOf, defaultResults, failures, tabOrder,
  hiddenButtons, places, helpLines, aboutTitle, staticWindowSizes, schoolRunButtons, colourLegend, powerHelp, boxTitle, mainCaption,
};
