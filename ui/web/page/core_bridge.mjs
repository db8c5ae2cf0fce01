// The bridge between the page and its core, Thaumix.wasm: the core's module instantiated with the
// page's side of its imports. Data flows one way: a click goes into the core, which reads each
// field's current text through here, writes each result back as it computes it, and clicks the
// hidden buttons of the schools' runs, as the desktop programs do through their toolkits.

const utf8Decoder = new TextDecoder();
const utf8Encoder = new TextEncoder();

// Most texts that cross are short and ASCII (digits and a sign), and are copied a character at a
// time, which costs less than a call into the decoder or encoder; the others go through those.
const shortText = 64;

// The text of the length UTF-8 bytes at at in bytes, as TextDecoder gives it.
export function decodeUtf8(bytes, at = 0, length = bytes.length - at) {
  const end = at + length;
  if (length <= shortText) {
    let text = '';
    for (let i = at; i < end; ++i) {
      const byte = bytes[i];
      if (byte >= 0x80) return utf8Decoder.decode(bytes.subarray(at, end));
      text += String.fromCharCode(byte);
    }
    return text;
  }
  return utf8Decoder.decode(bytes.subarray(at, end));
}

// Writes text as UTF-8 into the place that placeFor(length) gives for its length in bytes, in
// the view that view() then gives, going through scratch, which it may replace by a larger one
// and returns.
export function encodeUtf8Into(text, placeFor, view, scratch) {
  const length = text.length;
  let ascii = length <= shortText;
  for (let i = 0; ascii && i < length; ++i) ascii = text.charCodeAt(i) < 0x80;
  if (ascii) {
    const at = placeFor(length);
    const bytes = view();
    for (let i = 0; i < length; ++i) bytes[at + i] = text.charCodeAt(i);
    return scratch;
  }
  // A UTF-16 unit takes at most three bytes of UTF-8.
  const room = scratch.length >= 3 * length ? scratch : new Uint8Array(3 * length);
  const { written } = utf8Encoder.encodeInto(text, room);
  const at = placeFor(written);
  view().set(room.subarray(0, written), at);
  return room;
}

// No exception may cross the core's frames, whose unwinding it would skip: an import answers 1
// when done, 0 when it failed, and the core turns that into a failure of its own, reported in
// a box like any other. The arguments are passed on as they came, with no array made for them
// on each of the many calls of a run.
export function guardedImports(imports, reportError = console.error) {
  return Object.fromEntries(Object.entries(imports).map(([name, body]) => [name, function guarded() {
    try {
      body.apply(undefined, arguments);
      return 1;
    } catch (error) {
      reportError(error);
      return 0;
    }
  }]));
}

// A message's text cut where the typed text to isolate lies: [before, typed, after], typed null when
// nothing in it needs isolating. The offsets count bytes of the UTF-8 text.
export function messageParts(bytes, typedOffset, typedLength) {
  const text = (from, to) => decodeUtf8(bytes, from, to - from);
  if (typedLength < 0) return [text(0, bytes.length), null, ''];
  const typedEnd = typedOffset + typedLength;
  return [text(0, typedOffset), text(typedOffset, typedEnd), text(typedEnd, bytes.length)];
}

// The core's module, compiled from its bytes, or from its response as it arrives where the server
// says what it is (application/wasm); either way off the page's thread, while the page draws.
export async function compileCore(source) {
  if (!(source instanceof Response)) return WebAssembly.compile(source);
  if (source.headers.get('Content-Type') === 'application/wasm') {
    return WebAssembly.compileStreaming(source);
  }
  return WebAssembly.compile(await source.arrayBuffer());
}

// The core, started from its module (or its bytes) with the page's side of its imports. page
// answers them, a field or button coming as its control's number in the main form:
//   fieldText(index), setFieldText(index, text), raiseClick(index),
//   showMessage(icon 'error' | 'none', [before, typed, after]), showModalWindow(formName),
//   closeMainWindow().
// Resolves to the core's exports: click(index) and command(index) among them.
export async function startCore(module, page, { reportError = console.error } = {}) {
  let core = null;
  // One view of the core's memory, taken again once the memory has grown: its old buffer is then
  // detached, and the view empty. And one scratch buffer for the texts read.
  let memoryView = new Uint8Array(0);
  let scratch = new Uint8Array(256);
  const wholeMemory = () => {
    if (memoryView.length === 0) memoryView = new Uint8Array(core.memory.buffer);
    return memoryView;
  };
  const memory = (at, length) => wholeMemory().subarray(at, at + length);
  const text = (at, length) => decodeUtf8(wholeMemory(), at, length);
  const imports = {
    page: guardedImports({
      readField(index) {
        scratch = encodeUtf8Into(page.fieldText(index), core.receiveText, wholeMemory, scratch);
      },
      writeField(index, textAt, textLength) {
        page.setFieldText(index, text(textAt, textLength));
      },
      raiseClick(index) {
        page.raiseClick(index);
      },
      showMessage(icon, textAt, textLength, typedOffset, typedLength) {
        page.showMessage(icon === 1 ? 'error' : 'none',
          messageParts(memory(textAt, textLength), typedOffset, typedLength));
      },
      showModalWindow(at, length) {
        page.showModalWindow(text(at, length));
      },
      closeMainWindow() {
        page.closeMainWindow();
      },
    }, reportError),
    env: { emscripten_notify_memory_growth() {} },
    wasi_snapshot_preview1: {
      proc_exit(code) {
        throw new Error(`the core stopped (${code})`);
      },
    },
  };
  const instance = await WebAssembly.instantiate(
    module instanceof WebAssembly.Module ? module : await compileCore(module), imports);
  core = instance.exports;
  if (core._initialize) core._initialize();
  return core;
}
