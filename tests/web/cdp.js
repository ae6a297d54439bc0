// Drives Debian's headless Chromium over its DevTools protocol on a pipe (fds 3 and 4,
// NUL-separated JSON), and serves a folder on 127.0.0.1: all the web tests and web
// benchmarks need, with nothing but node's own modules.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.wasm': 'application/wasm',
  '.css': 'text/css',
  '.json': 'application/json',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves the files under `roots` (the first that holds the path wins) on a free port of
// 127.0.0.1. Resolves to { url, close }.
function serve(...roots) {
  const server = http.createServer((req, res) => {
    const rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    for (const root of roots) {
      let file = path.join(root, path.normalize(rel));
      if (!file.startsWith(path.resolve(root))) break;
      if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
      if (!fs.existsSync(file)) continue;
      res.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      fs.createReadStream(file).pipe(res);
      return;
    }
    res.writeHead(404, { 'Content-Type': 'text/plain' });
    res.end('not found: ' + rel);
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const url = `http://127.0.0.1:${server.address().port}`;
      resolve({ url, close: () => new Promise((done) => server.close(done)) });
    });
  });
}

const chromiumFlags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--disable-extensions', '--disable-default-apps', '--mute-audio',
  '--autoplay-policy=no-user-gesture-required', '--window-size=1024,768', '--remote-debugging-pipe',
];

// The protocol's keys for the names the tests use: DOM key, code and Windows key code.
const keyTable = {
  SPACE: [' ', 'Space', 32], ENTER: ['Enter', 'Enter', 13], ESCAPE: ['Escape', 'Escape', 27],
  TAB: ['Tab', 'Tab', 9], UP: ['ArrowUp', 'ArrowUp', 38], DOWN: ['ArrowDown', 'ArrowDown', 40],
  LEFT: ['ArrowLeft', 'ArrowLeft', 37], RIGHT: ['ArrowRight', 'ArrowRight', 39],
};
for (let n = 1; n <= 12; ++n) keyTable['F' + n] = ['F' + n, 'F' + n, 111 + n];

function keyFor(name) {
  if (keyTable[name]) return keyTable[name];
  if (name.length === 1) {
    const upper = name.toUpperCase();
    const code = /[A-Z]/.test(upper) ? 'Key' + upper : /[0-9]/.test(name) ? 'Digit' + name : '';
    return [name, code, upper.charCodeAt(0)];
  }
  throw new Error('no such key: ' + name);
}

class Page {
  constructor(browser, sessionId, targetId, contextId) {
    this.browser = browser;
    this.contextId = contextId;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.consoleLines = [];
    this.errors = [];
    this.on('Runtime.consoleAPICalled', (p) =>
      this.consoleLines.push(p.args.map((a) => (a.value !== undefined ? a.value : a.description)).join(' ')));
    this.on('Runtime.exceptionThrown', (p) =>
      this.errors.push(p.exceptionDetails.exception?.description || p.exceptionDetails.text));
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  on(event, handler) {
    this.browser.listen(this.sessionId, event, handler);
  }

  // Resolves with the event's parameters the next time it comes.
  once(event, timeoutMs = 30000) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no ${event} within ${timeoutMs} ms`)), timeoutMs);
      this.browser.listenOnce(this.sessionId, event, (p) => {
        clearTimeout(timer);
        resolve(p);
      });
    });
  }

  async navigate(url, { waitLoad = true } = {}) {
    const loaded = waitLoad ? this.once('Page.loadEventFired') : null;
    const r = await this.send('Page.navigate', { url });
    if (r.errorText) throw new Error(`cannot open ${url}: ${r.errorText}`);
    if (loaded) await loaded;
  }

  async reload() {
    const loaded = this.once('Page.loadEventFired');
    await this.send('Page.reload', { ignoreCache: true });
    await loaded;
  }

  // A script run in every document this page opens, before the page's own.
  addInitScript(source) {
    return this.send('Page.addScriptToEvaluateOnNewDocument', { source });
  }

  // The value of an expression in the page (awaited when it is a promise).
  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) {
      throw new Error(`in the page, ${expression.slice(0, 80)}: ` +
        (r.exceptionDetails.exception?.description || r.exceptionDetails.text));
    }
    return r.result.value;
  }

  // Waits until the expression is truthy in the page and returns its value; the error names
  // `what` and the page's own errors.
  async waitFor(expression, what, timeoutMs = 20000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      let value;
      try {
        value = await this.evaluate(expression);
      } catch (e) {
        if (Date.now() > end) throw e;
      }
      if (value) return value;
      if (Date.now() > end) {
        const errors = this.errors.length ? ` (page errors: ${this.errors.join('; ')})` : '';
        throw new Error(`${what}: not within ${timeoutMs} ms${errors}`);
      }
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  // Presses and releases one key by name: 'F2', 'SPACE', 'ENTER', 'UP', or one character.
  async key(name) {
    const [key, code, vk] = keyFor(name);
    const text = key.length === 1 ? key : key === 'Enter' ? '\r' : undefined;
    const common = { key, code, windowsVirtualKeyCode: vk, nativeVirtualKeyCode: vk };
    await this.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', text, ...common });
    await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
  }

  async type(text) {
    for (const c of text) await this.key(c === ' ' ? 'SPACE' : c);
  }

  async close() {
    await this.browser.send('Target.closeTarget', { targetId: this.targetId });
    if (this.contextId) await this.browser.send('Target.disposeBrowserContext', { browserContextId: this.contextId });
  }
}

class Browser {
  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Map();
    this.exited = false;
    let buffer = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      let end;
      while ((end = buffer.indexOf(0)) >= 0) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        this.dispatch(message);
      }
    });
    child.on('exit', (code, signal) => {
      this.exited = true;
      for (const { reject, method } of this.pending.values()) {
        reject(new Error(`chromium ended (${code ?? signal}) before answering ${method}`));
      }
      this.pending.clear();
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const call = this.pending.get(message.id);
      if (!call) return;
      this.pending.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    const key = (message.sessionId || '') + ' ' + message.method;
    for (const handler of [...(this.listeners.get(key) || [])]) handler(message.params);
  }

  send(method, params = {}, sessionId) {
    if (this.exited) return Promise.reject(new Error(`chromium has ended; cannot send ${method}`));
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  listen(sessionId, event, handler) {
    const key = (sessionId || '') + ' ' + event;
    if (!this.listeners.has(key)) this.listeners.set(key, []);
    this.listeners.get(key).push(handler);
  }

  listenOnce(sessionId, event, handler) {
    const key = (sessionId || '') + ' ' + event;
    const wrapped = (p) => {
      const list = this.listeners.get(key);
      list.splice(list.indexOf(wrapped), 1);
      handler(p);
    };
    this.listen(sessionId, event, wrapped);
  }

  // A new tab with the page, runtime and paint events on; `initScripts` run before the page's
  // own scripts in every document it opens.
  // With `isolated` the tab gets a browser context of its own: its own storage and cache.
  async newPage({ initScripts = [], isolated = true } = {}) {
    const params = { url: 'about:blank' };
    if (isolated) params.browserContextId = (await this.send('Target.createBrowserContext')).browserContextId;
    const { targetId } = await this.send('Target.createTarget', params);
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId, params.browserContextId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    for (const source of initScripts) await page.addInitScript(source);
    return page;
  }

  // The process ids of this browser and every process it started (renderers, GPU, ...).
  processIds() {
    const children = new Map();
    for (const entry of fs.readdirSync('/proc')) {
      if (!/^\d+$/.test(entry)) continue;
      try {
        const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
        const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
        if (!children.has(ppid)) children.set(ppid, []);
        children.get(ppid).push(Number(entry));
      } catch {
        // The process ended while being read.
      }
    }
    const ids = [];
    const walk = (pid) => {
      ids.push(pid);
      for (const child of children.get(pid) || []) walk(child);
    };
    walk(this.child.pid);
    return ids;
  }

  // Ends this browser (its own process id only; its children follow it) and removes its profile.
  async close() {
    if (!this.exited) {
      const ended = new Promise((resolve) => this.child.once('exit', resolve));
      this.send('Browser.close').catch(() => {});
      const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
      await ended;
      clearTimeout(timer);
    }
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

// Starts headless Chromium with a fresh profile; `extraFlags` are added to the usual ones.
async function launch({ extraFlags = [] } = {}) {
  const binary = process.env.CHROMIUM || '/usr/bin/chromium';
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vurn-chromium-'));
  const child = spawn(binary, [...chromiumFlags, ...extraFlags, `--user-data-dir=${profile}`, 'about:blank'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'],
  });
  let stderr = '';
  child.stderr.on('data', (d) => {
    stderr = (stderr + d).slice(-4000);
  });
  const browser = new Browser(child, profile);
  browser.stderr = () => stderr;
  let timer;
  try {
    await Promise.race([
      browser.send('Browser.getVersion'),
      new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error('chromium did not answer within 30 s')), 30000);
      }),
    ]);
    clearTimeout(timer);
  } catch (e) {
    clearTimeout(timer);
    await browser.close();
    throw new Error(`${e.message}\n${stderr}`);
  }
  return browser;
}

module.exports = { serve, launch, keyFor };
