// A small W3C WebDriver client over node's own fetch, for WebKitGTK's WebKitWebDriver and its
// MiniBrowser on an Xvfb display of the suite's own: what the WebKit tests need and no more.
//   VREL_WEBKIT_DRIVER       the driver (default /usr/bin/WebKitWebDriver)
//   VREL_WEBKIT_MINIBROWSER  the browser it starts (default MiniBrowser of webkit2gtk-4.1)
'use strict';

const { spawn } = require('node:child_process');
const net = require('node:net');
const { patience } = require('./harness');

const driverPath = process.env.VREL_WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver';
const miniBrowser = process.env.VREL_WEBKIT_MINIBROWSER
  || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';

// The keys of WebDriver's key actions that the tests press.
const Key = {
  Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', ArrowRight: '\uE014', ArrowDown: '\uE015', F10: '\uE03A',
};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until condition() gives a value other than false, null or undefined, and returns it;
// fails after the patience, naming what it waited for.
async function waitFor(what, condition) {
  const end = Date.now() + patience;
  for (;;) {
    const value = await condition();
    if (value !== false && value !== null && value !== undefined) return value;
    if (Date.now() > end) throw new Error(`waited ${patience} ms for ${what}`);
    await sleep(25);
  }
}

// A process of the suite's: its output kept for a failure's message, stopped by stop().
function started(command, args, options) {
  const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'], ...options });
  let output = '';
  for (const stream of [child.stdout, child.stderr]) {
    stream?.on('data', (chunk) => {
      output = (output + chunk).slice(-4000);
    });
  }
  const exited = new Promise((resolve) => {
    child.on('exit', (code, signal) => resolve({ code, signal }));
    child.on('error', (error) => resolve({ code: null, signal: null, error }));
  });
  return {
    child,
    exited,
    output: () => output,
    async stop() {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
      const timer = setTimeout(() => child.kill('SIGKILL'), patience);
      await exited;
      clearTimeout(timer);
    },
  };
}

// An Xvfb screen of width × height on a display that Xvfb picks itself (-displayfd), so that
// no other run's display is taken. Resolves to { display, stop }.
async function startXvfb({ width, height }) {
  const xvfb = started('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`,
    '-nolisten', 'tcp', '-noreset'], { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let written = '';
  xvfb.child.stdio[3].on('data', (chunk) => {
    written += chunk;
  });
  const number = await Promise.race([
    waitFor('Xvfb to name its display', () => /^\d+\n/.test(written) && written.trim()),
    xvfb.exited.then(({ code, error }) => {
      throw new Error(`Xvfb ended (${error?.message ?? code}): ${xvfb.output()}`);
    }),
  ]);
  return { display: `:${number}`, stop: () => xvfb.stop() };
}

// A port that no one listened on a moment ago.
function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A command may take the patience itself (a script, a page's load), never twice that: a driver
// that stops answering fails the test rather than holding the run.
async function request(url, method, body) {
  const response = await fetch(url, {
    method,
    signal: AbortSignal.timeout(2 * patience),
    headers: body === undefined ? {} : { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json();
  if (!response.ok || answer.value?.error) {
    const { error, message } = answer.value || {};
    throw new Error(`WebDriver ${method} ${url}: ${error ?? response.status}: ${message ?? ''}`);
  }
  return answer.value;
}

// WebKitWebDriver on the given display, at a free port; a port taken in between is tried again
// with another. Resolves to { url, stop }.
async function startDriver(display) {
  for (let attempt = 1; ; ++attempt) {
    const port = await freePort();
    const driver = started(driverPath, [`--port=${port}`], { env: { ...process.env, DISPLAY: display } });
    const url = `http://127.0.0.1:${port}`;
    const ready = await Promise.race([
      waitFor(`WebKitWebDriver on port ${port}`, () => request(`${url}/status`, 'GET')
        .then((status) => status.ready === true, () => false)),
      driver.exited.then(() => false),
    ]);
    if (ready) return { url, stop: () => driver.stop() };
    await driver.stop();
    if (attempt === 3) throw new Error(`WebKitWebDriver did not start: ${driver.output()}`);
  }
}

// An element reference as the protocol carries it.
const elementOf = (id) => ({ [elementKey]: id });

// One browser session: MiniBrowser in automation mode, which keeps its profile in memory only,
// so that each session starts with no cache, worker or storage. Full screen hides its toolbar, which holds a window at 447 px or wider; with no window
// manager the window keeps its own size, so it is then made the screen's: it fills the display
// exactly, and is the active window.
class Session {
  static async start(driverUrl, { width, height }) {
    const args = ['--automation', '--full-screen'];
    const value = await request(`${driverUrl}/session`, 'POST', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser, args } } },
    });
    const session = new Session(`${driverUrl}/session/${value.sessionId}`);
    await session.command('POST', '/timeouts', { script: patience, pageLoad: patience, implicit: 0 });
    await session.command('POST', '/window/rect', { x: 0, y: 0, width, height });
    return session;
  }

  constructor(url) {
    this.url = url;
  }

  command(method, path, body) {
    return request(`${this.url}${path}`, method, method === 'POST' ? body ?? {} : undefined);
  }

  navigate(url) {
    return this.command('POST', '/url', { url });
  }

  refresh() {
    return this.command('POST', '/refresh');
  }

  title() {
    return this.command('GET', '/title');
  }

  // Runs a function's body in the page with the given arguments; elements come back as
  // references for click() and the like.
  execute(script, ...args) {
    return this.command('POST', '/execute/sync', { script, args });
  }

  // Runs a function of the test's own in the page, as the other engines' evaluate() does.
  evaluate(fn, ...args) {
    return this.execute(`return (${fn}).apply(null, arguments);`, ...args);
  }

  async element(css) {
    const found = await this.command('POST', '/element', { using: 'css selector', value: css });
    return found[elementKey];
  }

  async click(css) {
    await this.command('POST', `/element/${await this.element(css)}/click`);
  }

  // Presses each key in turn, as the keyboard would, with the given modifiers held throughout.
  async press(keys, { modifiers = [] } = {}) {
    const actions = [
      ...modifiers.map((key) => ({ type: 'keyDown', value: key })),
      ...[...keys].flatMap((key) => [{ type: 'keyDown', value: key }, { type: 'keyUp', value: key }]),
      ...modifiers.reverse().map((key) => ({ type: 'keyUp', value: key })),
    ];
    await this.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  screenshot() {
    return this.command('GET', '/screenshot').then((data) => Buffer.from(data, 'base64'));
  }

  // Waits until the function's body, run in the page, gives a value other than false, null or
  // undefined (a navigation under way answers with an error, and is waited through).
  waitFor(what, script, ...args) {
    return waitFor(what, () => this.execute(script, ...args).catch(() => false));
  }

  end() {
    return this.command('DELETE', '');
  }
}

// A screen of width × height, a driver and one session whose window fills it; stop() ends what
// was started, in reverse, even after a failure half-way.
async function startWebKit({ width, height }) {
  const stops = [];
  const stop = async () => {
    while (stops.length > 0) await stops.pop()().catch(() => {});
  };
  try {
    const xvfb = await startXvfb({ width, height });
    stops.push(xvfb.stop);
    const driver = await startDriver(xvfb.display);
    stops.push(driver.stop);
    const session = await Session.start(driver.url, { width, height });
    stops.push(() => session.end());
    return { session, stop };
  } catch (error) {
    await stop();
    throw error;
  }
}

module.exports = { Key, Session, elementOf, startWebKit, waitFor };
