// The bridge between the page and its core, Thaumix.wasm: the core's module instantiated with the
// page's side of its imports. Data flows one way: a click goes into the core, which reads each
// field's current text through here, writes each result back as it computes it, and clicks the
// hidden buttons of the schools' runs, as the desktop programs do through their toolkits.

const utf8Decoder = new TextDecoder();
const utf8Encoder = new TextEncoder();

// No exception may cross the core's frames, whose unwinding it would skip: an import answers 1
// when done, 0 when it failed, and the core turns that into a failure of its own, reported in
// a box like any other.
export function guardedImports(imports, reportError = console.error) {
  return Object.fromEntries(Object.entries(imports).map(([name, body]) => [name, (...args) => {
    try {
      body(...args);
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
  const text = (from, to) => utf8Decoder.decode(bytes.subarray(from, to));
  if (typedLength < 0) return [text(0, bytes.length), null, ''];
  const typedEnd = typedOffset + typedLength;
  return [text(0, typedOffset), text(typedOffset, typedEnd), text(typedEnd, bytes.length)];
}

// The core, started with the page's side of its imports. page answers them, a field or button
// coming as its control's number in the main form:
//   fieldText(index), setFieldText(index, text), raiseClick(index),
//   showMessage(icon 'error' | 'none', [before, typed, after]), showModalWindow(formName),
//   closeMainWindow().
// Resolves to the core's exports: click(index) and command(index) among them.
export async function startCore(bytes, page, { reportError = console.error } = {}) {
  let core = null;
  const memory = (at, length) => new Uint8Array(core.memory.buffer, at, length);
  const text = (at, length) => utf8Decoder.decode(memory(at, length));
  const imports = {
    page: guardedImports({
      readField(index) {
        const encoded = utf8Encoder.encode(page.fieldText(index));
        const buffer = core.receiveText(encoded.length);
        memory(buffer, encoded.length).set(encoded);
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
  const { instance } = await WebAssembly.instantiate(bytes, imports);
  core = instance.exports;
  if (core._initialize) core._initialize();
  return core;
}
