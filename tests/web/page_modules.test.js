// The page's own modules under node, as they ship: how the bridge cuts a message where the typed
// text lies, when a typed text is isolated, what a paste inserts, the Tab key as each engine
// sends it, and imports that never throw.
'use strict';

const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const { pageModule } = require('./fake_page');

const encoder = new TextEncoder();

// The message of a conversion failure, as the core sends it: the bytes and the typed text's
// byte offset and length.
function conversionFailure(typed) {
  const before = encoder.encode("'");
  return {
    bytes: encoder.encode(`'${typed}' n'est pas une valeur entière correcte.`),
    offset: before.length,
    length: encoder.encode(typed).length,
  };
}

describe('the bridge', () => {
  it('cuts a message at byte offsets into the UTF-8 text, whatever the typed characters', async () => {
    const { messageParts } = await pageModule('core_bridge.mjs');
    for (const typed of ['abc', '', 'é', '\u05e9\u05dc\u05d5\u05dd 12', '\u{1F600}x', '\u202eabc']) {
      const { bytes, offset, length } = conversionFailure(typed);
      assert.deepEqual(messageParts(bytes, offset, length),
        ["'", typed, "' n'est pas une valeur entière correcte."], JSON.stringify(typed));
    }
    // A message that quotes nothing typed, even with characters of several bytes.
    const plain = encoder.encode('Division par zéro en virgule flottante.');
    assert.deepEqual(messageParts(plain, 0, -1), ['Division par zéro en virgule flottante.', null, '']);
  });

  it('answers 1 for an import done and 0 for one that threw, reporting what it threw', async () => {
    const { guardedImports } = await pageModule('core_bridge.mjs');
    const reported = [];
    const calls = [];
    const imports = guardedImports({
      done: (...args) => calls.push(args),
      failed: () => {
        throw new Error('lost');
      },
    }, (error) => reported.push(error.message));
    assert.equal(imports.done(1, 2), 1);
    assert.equal(imports.failed(), 0);
    assert.deepEqual(calls, [[1, 2]]);
    assert.deepEqual(reported, ['lost']);
  });
});

describe('the texts crossing into and out of the core', () => {
  // Every length around the short texts' limit, ASCII or not, valid UTF-8 or not.
  const texts = ['', '0', '-12', '$7FFFFFFF', 'x'.repeat(63), 'y'.repeat(64), 'z'.repeat(65),
    'é', `${'1'.repeat(63)}é`, '\u{1F600}', '\ufeff25', '\0a', 'a\ud800b', 'é'.repeat(400), '7'.repeat(5000)];

  it('decodes UTF-8 as the decoder does, whatever the bytes', async () => {
    const { decodeUtf8 } = await pageModule('core_bridge.mjs');
    const decoder = new TextDecoder();
    const byteArrays = [...texts.map((text) => encoder.encode(text)),
      Uint8Array.of(0x80), Uint8Array.of(0x41, 0xff, 0x42), Uint8Array.of(0xef, 0xbb, 0xbf, 0x31),
      Uint8Array.of(0xe9), new Uint8Array(64).fill(0x7f)];
    for (const bytes of byteArrays) {
      assert.equal(decodeUtf8(bytes), decoder.decode(bytes), bytes.join(' '));
      // A place inside a larger memory, as the core's texts come: nothing around it is read.
      const memory = new Uint8Array(bytes.length + 8).fill(0xc3);
      memory.set(bytes, 4);
      assert.equal(decodeUtf8(memory, 4, bytes.length), decoder.decode(bytes), bytes.join(' '));
    }
  });

  it('writes each text as the encoder would, exactly where asked, reusing or growing the scratch buffer', async () => {
    const { encodeUtf8Into } = await pageModule('core_bridge.mjs');
    let memory = new Uint8Array(16).fill(0xaa);
    let scratch = new Uint8Array(8);
    // Each text in turn, long after short and short after long, as fields are read in a run.
    for (const text of [...texts, ...texts.toReversed()]) {
      const expected = encoder.encode(text);
      const asked = [];
      const placeFor = (length) => {
        asked.push(length);
        // The core may grow its memory for the text, detaching the old view.
        memory = new Uint8Array(length + 16).fill(0xaa);
        return 8;
      };
      const before = scratch;
      scratch = encodeUtf8Into(text, placeFor, () => memory, scratch);
      assert.deepEqual(asked, [expected.length], JSON.stringify(text));
      assert.deepEqual(memory.subarray(8, 8 + expected.length), expected, JSON.stringify(text));
      assert.ok(memory.subarray(0, 8).every((byte) => byte === 0xaa) &&
        memory.subarray(8 + expected.length).every((byte) => byte === 0xaa), JSON.stringify(text));
      assert.ok(scratch === before || scratch.length >= expected.length, JSON.stringify(text));
    }
  });
});

describe('pasting into a field', () => {
  it('inserts the first line, cut to the room the length limit leaves', async () => {
    const { pastedText } = await pageModule('fields.mjs');
    const field = (length, selectionStart, selectionEnd, maxLength = 10) =>
      ({ length, selectionStart, selectionEnd, maxLength });
    const cases = [
      ['12\n34', field(0, 0, 0), '12'],
      ['7\r\n8', field(0, 0, 0), '7'],
      ['5\u2028six', field(0, 0, 0), '5'],
      ['\nabc', field(3, 3, 3), ''],
      ['abcdef', field(6, 6, 6), 'abcd'], // four characters of room
      ['abcdef', field(10, 10, 10), ''], // full
      ['abcdef', field(10, 2, 5), 'abc'], // the selection's three characters give way
      ['abcdefghijkl', field(10, 0, 10), 'abcdefghij'], // all replaced
      ['ab\ncdefghijkl', field(9, 9, 9), 'a'],
    ];
    for (const [pasted, into, inserted] of cases) {
      assert.equal(pastedText(pasted, into), inserted, `${JSON.stringify(pasted)} into ${JSON.stringify(into)}`);
    }
  });
});

describe('the Tab key', () => {
  it('is Tab as each engine names it, Shift+Tab included, and no other key', async () => {
    const { isTab } = await pageModule('keys.mjs');
    const cases = [
      [{ key: 'Tab', code: 'Tab' }, true], // every engine, without Shift
      [{ key: 'Tab', code: 'Tab', shiftKey: true }, true], // Chromium, Firefox
      [{ key: 'Unidentified', code: 'Tab', shiftKey: true }, true], // WebKitGTK
      [{ key: 'Tab', code: '' }, true], // a key sent with no physical key behind it
      [{ key: 'Unidentified', code: 'KeyQ' }, false],
      [{ key: 'Unidentified', code: '' }, false],
      // The physical Tab key made another key by the layout is that key.
      [{ key: 'Escape', code: 'Tab' }, false],
      [{ key: 't', code: 'KeyT' }, false],
    ];
    for (const [event, tab] of cases) assert.equal(isTab(event), tab, JSON.stringify(event));
  });
});

describe('colours in the narrow arrangement', () => {
  it('darkens a colour just enough to read at 4.5:1 on its background, and keeps one that reads', async () => {
    const { legibleColour, contrastRatio } = await pageModule('arrangement.mjs');
    const cases = [
      ['#FF0000', 'rgb(255, 255, 255)'],
      ['#008000', 'rgb(255, 255, 255)'],
      ['#ffff00', 'rgb(255, 255, 255)'],
      ['#0000ff', 'rgb(240, 240, 240)'],
    ];
    for (const [colour, background] of cases) {
      const shown = legibleColour(colour, background);
      assert.ok(contrastRatio(shown, background) >= 4.5, `${colour} as ${shown}`);
      const channels = (hex) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
      const [given, got] = [channels(colour), channels(shown)];
      // The same hue, darker or kept, and no darker than a step more than needed.
      assert.ok(got.every((channel, at) => channel <= given[at]), `${colour} as ${shown}`);
      const lighter = got.map((channel, at) => Math.min(given[at], Math.round(channel * 1.02)));
      const lighterHex = `#${lighter.map((c) => c.toString(16).padStart(2, '0')).join('')}`;
      assert.ok(contrastRatio(colour, background) >= 4.5 ? shown === colour.toLowerCase()
        : contrastRatio(lighterHex, background) < 4.5, `${colour} as ${shown}: darker than needed`);
    }
  });
});
