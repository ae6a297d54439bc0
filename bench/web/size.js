// Size: what the game's page loads before it plays, each file gzip -9 compressed, and what
// takes the room in its WebAssembly (code, the data it carries, names). The files are the
// ones headless Chromium fetched while opening the page up to its first picture with
// something drawn, and a second later; the empty canvas page is listed beside it.
//   node bench/web/size.js            (after tools/web.sh has built build-web/)
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { serve, launch } = require('../../tests/web/cdp.js');
const { webBuild, benchPages, pages, pictureProbe } = require('./probe.js');

const gzip9 = (bytes) => zlib.gzipSync(bytes, { level: 9 }).length;
const kb = (n) => (n / 1024).toFixed(1) + ' KiB';

// The files a page fetched from our server, by path.
async function fetched(browser, server, pagePath) {
  const page = await browser.newPage({ initScripts: [pictureProbe] });
  const paths = new Set();
  page.on('Network.responseReceived', (p) => {
    const url = new URL(p.response.url);
    if (url.origin === server.url && p.response.status === 200) paths.add(url.pathname);
  });
  await page.send('Network.enable');
  await page.navigate(server.url + pagePath, { waitLoad: false });
  await page.waitFor('window.__firstPicture !== null', 'a picture', 30000);
  await page.waitFor('window.__firstDrawn !== null', 'a picture with something drawn', 30000).catch(() => null);
  await new Promise((r) => setTimeout(r, 1000));
  await page.close();
  return [...paths];
}

function fileOf(urlPath) {
  for (const root of [webBuild, benchPages]) {
    const file = path.join(root, urlPath);
    if (fs.existsSync(file)) return file;
  }
  throw new Error(`served ${urlPath} but cannot find it`);
}

// The sections of a WebAssembly module: { name: bytes }, with the data segments' bytes and
// the function bodies counted.
function wasmSections(bytes) {
  const leb = (at) => {
    let value = 0;
    let shift = 0;
    let b;
    do {
      b = bytes[at.i++];
      value += (b & 0x7f) * 2 ** shift;
      shift += 7;
    } while (b & 0x80);
    return value;
  };
  const ids = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global', 'export', 'start',
    'element', 'code', 'data', 'datacount', 'tag'];
  const sections = {};
  let functions = 0;
  const at = { i: 8 };
  while (at.i < bytes.length) {
    const id = bytes[at.i++];
    const size = leb(at);
    const end = at.i + size;
    let name = ids[id] || `section ${id}`;
    if (id === 0) {
      const nameLength = leb(at);
      name = 'custom "' + bytes.toString('latin1', at.i, at.i + nameLength) + '"';
    }
    if (id === 10) functions = leb({ i: at.i });
    sections[name] = (sections[name] || 0) + (end - (at.i - (id === 0 ? 0 : 0)));
    const body = bytes.subarray(at.i, end);
    sections[name + ' gzip'] = (sections[name + ' gzip'] || 0) + gzip9(body);
    at.i = end;
  }
  return { sections, functions };
}

// The game's data files, which the build embeds in the WebAssembly's data.
function dataFolder() {
  const dir = path.join(webBuild, 'data');
  const files = fs.existsSync(dir) ? fs.readdirSync(dir).filter((f) => fs.statSync(path.join(dir, f)).isFile()) : [];
  const all = Buffer.concat(files.map((f) => fs.readFileSync(path.join(dir, f))));
  return { count: files.length, raw: all.length, packed: gzip9(all) };
}

// What takes the room in a file the page loads: a script with its WebAssembly inside (base64)
// is split into the two, and the WebAssembly into its sections.
function explainRoom(urlPath, bytes) {
  let wasm = null;
  let glue = bytes;
  if (urlPath.endsWith('.wasm')) {
    wasm = bytes;
  } else if (urlPath.endsWith('.js')) {
    const text = bytes.toString('latin1');
    const m = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]{100,})/.exec(text);
    if (m) {
      wasm = Buffer.from(m[1], 'base64');
      glue = Buffer.from(text.slice(0, m.index) + text.slice(m.index + m[0].length), 'latin1');
      console.log(`\n${urlPath}, split:`);
      console.log('| Part | bytes | gzip -9 alone |');
      console.log('|---|---|---|');
      console.log(`| JavaScript (the runtime and the page's side) | ${kb(glue.length)} | ${kb(gzip9(glue))} |`);
      console.log(`| WebAssembly, as base64 in the script | ${kb(m[1].length)} | ${kb(gzip9(Buffer.from(m[1], 'latin1')))} |`);
      console.log(`| the same WebAssembly as binary | ${kb(wasm.length)} | ${kb(gzip9(wasm))} |`);
    }
  }
  if (!wasm || wasm.readUInt32BE(0) !== 0x0061736d) return;
  const { sections, functions } = wasmSections(wasm);
  console.log(`\nIts WebAssembly by section (${functions} functions):`);
  console.log('| Section | bytes | gzip -9 alone |');
  console.log('|---|---|---|');
  for (const [s, n] of Object.entries(sections)) {
    if (!s.endsWith(' gzip')) console.log(`| ${s} | ${kb(n)} | ${kb(sections[s + ' gzip'])} |`);
  }
  const data = dataFolder();
  console.log(`\nOf its data: the game's ${data.count} data files, ${kb(data.raw)} (gzip -9 together: ${kb(data.packed)}).`);
}

async function main() {
  if (!fs.existsSync(path.join(webBuild, pages.game))) {
    throw new Error(`no ${pages.game} in ${webBuild}: build the pages first (tools/web.sh)`);
  }
  const server = await serve(webBuild, benchPages);
  const browser = await launch();
  let total = 0;
  try {
    for (const [name, pagePath] of [['game', pages.game], ['empty canvas', pages.empty]]) {
      const files = await fetched(browser, server, pagePath);
      let raw = 0;
      let packed = 0;
      console.log(`\nThe ${name} page (${pagePath}): what it loads`);
      console.log('| File | bytes | gzip -9 |');
      console.log('|---|---|---|');
      for (const p of files.sort()) {
        const bytes = fs.readFileSync(fileOf(p));
        const z = gzip9(bytes);
        raw += bytes.length;
        packed += z;
        console.log(`| ${p} | ${kb(bytes.length)} | ${kb(z)} |`);
      }
      console.log(`| all | ${kb(raw)} | ${kb(packed)} (${packed} bytes) |`);
      if (name === 'game') {
        total = packed;
        for (const p of files) explainRoom(p, fs.readFileSync(fileOf(p)));
      }
    }
  } finally {
    await browser.close();
    await server.close();
  }
  console.log(`\nThe game's page, gzip -9: ${kb(total)} (goal: under 1 MB)`);
}

main().catch((e) => {
  console.error(e.stack || String(e));
  process.exit(1);
});
