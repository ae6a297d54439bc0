// The game's and the tour's pages in Debian's headless Chromium, served from 127.0.0.1 by
// this script, checked against the desktop programs' headless pictures of the same keys.
//   node tests/web/run.js [part of a case's name]
// Needs the pages (tools/web.sh, into build-web/) and the desktop programs (tools/build.sh,
// into build/); VURN_WEB_BUILD_DIR and VURN_BUILD_DIR name other folders. Ends with
// "N passed, N failed" and a non-zero status naming every case that failed; the canvas of a
// failed comparison is written beside the desktop's picture in $TMPDIR/vurn-web-tests/.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { serve, launch } = require('./cdp.js');
const { readPng } = require('./png.js');

const root = path.resolve(__dirname, '../..');
const webBuild = path.resolve(root, process.env.VURN_WEB_BUILD_DIR || 'build-web');
const nativeBuild = path.resolve(root, process.env.VURN_BUILD_DIR || 'build');
const failures = path.join(os.tmpdir(), 'vurn-web-tests');
// Served beside the pages: the scripts as /scripts/NAME; the desktop's pictures are kept apart.
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vurn-web-tests-'));
const scripts = path.join(work, 'scripts');
const desktop = path.join(work, 'desktop');

const seed = 7;
const clock = '01-01-1943 12:00:00';
const gameQuery = `seed=${seed}&clock=${encodeURIComponent(clock)}&mute=0`;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// From the radio room's orders to the control room, as the README's scripts begin.
const toControlRoom = 'wait 1\nkey SPACE\nidle\nkey SPACE\nscreen controlRoom\n';

// The pictures a desktop program writes headless for `script` ({ name: {width, height, rgb} }).
function desktopShots(program, name, script, args = []) {
  const dir = path.join(desktop, name);
  fs.rmSync(dir, { recursive: true, force: true });
  const file = path.join(desktop, name + '.txt');
  fs.writeFileSync(file, script);
  execFileSync(path.join(nativeBuild, program), ['--headless', '--script', file, '--out', dir, ...args],
    { stdio: ['ignore', 'ignore', 'pipe'] });
  const shots = {};
  for (const f of fs.readdirSync(dir)) {
    if (f.endsWith('.png')) shots[f.slice(0, -4)] = { ...readPng(path.join(dir, f)), file: path.join(dir, f) };
  }
  return shots;
}

const gameShots = (name, script) => desktopShots('vurn', name, script, ['--seed', String(seed), '--clock', clock]);

// Puts the desktop picture into the page once; window.__differ() then counts the canvas's
// pixels whose colour is not the picture's and gives the box round them.
async function expectPicture(page, shot) {
  await page.evaluate(`(() => {
    const bytes = Uint8Array.from(atob(${JSON.stringify(shot.rgb.toString('base64'))}), (c) => c.charCodeAt(0));
    window.__differ = () => {
      const canvas = document.querySelector('canvas');
      if (!canvas || canvas.width !== ${shot.width} || canvas.height !== ${shot.height}) {
        return { count: -1, size: canvas ? canvas.width + 'x' + canvas.height : 'no canvas' };
      }
      const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let count = 0, x0 = 1e9, y0 = 1e9, x1 = -1, y1 = -1;
      for (let p = 0; p < bytes.length / 3; ++p) {
        if (d[p * 4] !== bytes[p * 3] || d[p * 4 + 1] !== bytes[p * 3 + 1] || d[p * 4 + 2] !== bytes[p * 3 + 2]) {
          ++count;
          const x = p % canvas.width, y = (p / canvas.width) | 0;
          x0 = Math.min(x0, x); y0 = Math.min(y0, y); x1 = Math.max(x1, x); y1 = Math.max(y1, y);
        }
      }
      return { count, box: count ? [x0, y0, x1, y1].join(',') : '' };
    };
  })()`);
}

// Waits until the canvas shows `shot` exactly; the error says how far it was and keeps the canvas.
async function waitForPicture(page, shot, what, timeoutMs = 15000) {
  await expectPicture(page, shot);
  const end = Date.now() + timeoutMs;
  let last;
  for (;;) {
    last = await page.evaluate('window.__differ()');
    if (last.count === 0) return;
    if (Date.now() > end) break;
    await sleep(40);
  }
  fs.mkdirSync(failures, { recursive: true });
  const name = what.replace(/[^A-Za-z0-9]+/g, '-');
  const url = await page.evaluate(`(document.querySelector('canvas') || {toDataURL: () => ''}).toDataURL('image/png')`);
  if (url) fs.writeFileSync(path.join(failures, name + '-page.png'), Buffer.from(url.split(',')[1], 'base64'));
  fs.copyFileSync(shot.file, path.join(failures, name + '-desktop.png'));
  const errors = page.errors.length ? `; page errors: ${page.errors.join('; ')}` : '';
  const diff = last.count < 0 ? `the canvas is ${last.size}` : `${last.count} pixels differ within ${last.box}`;
  throw new Error(`${what}: ${diff} after ${timeoutMs} ms (${failures}/${name}-page.png and -desktop.png)${errors}`);
}

async function openGame(ctx, query = gameQuery, options = {}) {
  const page = await ctx.browser.newPage(options);
  ctx.pages.push(page);
  await page.navigate(`${ctx.url}/vurn.html?${query}`);
  await page.waitFor('window.vurn && window.vurn.started', 'the game page starts');
  return page;
}

const screenIs = (page, name) =>
  page.waitFor(`window.vurn.screen === ${JSON.stringify(name)}`, `the ${name} screen`);

// The radio room keys the orders in Morse: the page shows them as the desktop types them,
// passing through the desktop's pictures at 1.5 and 3 seconds.
async function radioRoomTypes(ctx) {
  const shots = gameShots('radio', 'wait 1500\nshot early\nwait 1500\nshot later\nquit\n');
  const page = await openGame(ctx);
  await screenIs(page, 'radioRoom');
  await waitForPicture(page, shots.early, 'the orders typed for 1.5 s');
  await waitForPicture(page, shots.later, 'the orders typed for 3 s');
}

// SPACE stops the orders, a second SPACE leaves the radio room for the control room.
async function twoKeysToControlRoom(ctx) {
  const shots = gameShots('control', `${toControlRoom}shot arrived\nquit\n`);
  const page = await openGame(ctx);
  await screenIs(page, 'radioRoom');
  await sleep(300);
  await page.key('SPACE');
  await sleep(300);
  if ((await page.evaluate('window.vurn.screen')) !== 'radioRoom') throw new Error('one key left the radio room');
  await page.key('SPACE');
  await screenIs(page, 'controlRoom');
  await waitForPicture(page, shots.arrived, 'the control room after two keys');
}

async function f2RaisesPeriscope(ctx) {
  const shots = gameShots('periscope', `${toControlRoom}shot down\nkey F2\nsteps 2\nshot raised\nkey F4\nsteps 2\nshot lowered\nquit\n`);
  const page = await openGame(ctx);
  await screenIs(page, 'radioRoom');
  await page.key('SPACE');
  await sleep(200);
  await page.key('SPACE');
  await screenIs(page, 'controlRoom');
  await waitForPicture(page, shots.down, 'the control room, periscope down');
  await page.key('F2');
  await waitForPicture(page, shots.raised, 'the periscope raised by F2');
  await page.key('F4');
  await waitForPicture(page, shots.lowered, 'the periscope lowered by F4');
}

// The same script, seed and clock give in the page's canvas the desktop's last screenshot.
const sinkFreighter = `${toControlRoom}set shipX[5] 8913\nset shipY[5] 6040\nset shipGoalX[5] 8913\n` +
  'set shipGoalY[5] 6040\nset shipSpeed[5] 0\nset shipLeg[5] 9\nkey T\nsteps 2\nkey F8\nsteps 30\n';
const scriptedRuns = [
  {
    name: 'a torpedo sinks a freighter, entered in the captain\'s log',
    script: `${sinkFreighter}key L\nidle\nshot last\nquit\n`,
  },
  {
    name: 'a freighter in the raised periscope',
    script: `${toControlRoom}set shipX[5] 8930\nset shipY[5] 6000\nset shipCourse[5] 0.3\nkey F2\nsteps 20\nshot last\nquit\n`,
  },
  {
    name: 'a voyage of 600 steps on diesel, turning, then the chart',
    script: `${toControlRoom}key D\nkey F1\nsteps 100\nkey RIGHT\nsteps 200\nkey 5\nkey LEFT\nsteps 300\n` +
      'key C\nsteps 2\nshot last\nquit\n',
  },
  {
    name: 'the radar with the convoy in range',
    script: `${toControlRoom}set boatX 23800\nset boatY 18700\nkey F6\nsteps 40\nshot last\nquit\n`,
  },
];

async function scriptedRunsMatchDesktop(ctx) {
  const faults = [];
  for (const [i, run] of scriptedRuns.entries()) {
    const shots = gameShots(`script${i}`, run.script);
    fs.writeFileSync(path.join(scripts, `script${i}.txt`), run.script);
    const page = await ctx.browser.newPage();
    ctx.pages.push(page);
    try {
      await page.navigate(`${ctx.url}/vurn.html?script=scripts/script${i}.txt&seed=${seed}&clock=${encodeURIComponent(clock)}`);
      const status = await page.waitFor('window.vurn && window.vurn.ended !== undefined && {status: window.vurn.ended, error: window.vurn.error}',
        `the scripted run (${run.name}) ends`, 60000);
      if (status.status !== 0) throw new Error(`the run ended with ${status.status}: ${status.error}`);
      await waitForPicture(page, shots.last, run.name, 2000);
    } catch (e) {
      faults.push(e.message);
    }
  }
  if (faults.length) throw new Error(faults.join('\n    '));
}

// A ship sunk in a scripted run that keeps the player's log (log=player) is in the captain's
// log of the game opened afterwards, and still there after a reload: the log screen is the
// desktop's after the same sinking.
async function sinkingSurvivesReload(ctx) {
  const shots = gameShots('kept', `${sinkFreighter}key L\nidle\nshot log\nquit\n`);
  fs.writeFileSync(path.join(scripts, 'sink.txt'), `${sinkFreighter}quit\n`);
  const page = await ctx.browser.newPage();
  ctx.pages.push(page);
  await page.navigate(`${ctx.url}/vurn.html?script=scripts/sink.txt&log=player&${gameQuery}`);
  const end = await page.waitFor('window.vurn && window.vurn.ended !== undefined && window.vurn.logSynced && ' +
    '{status: window.vurn.ended, error: window.vurn.error, syncs: window.vurn.logSyncs}', 'the sinking run ends', 60000);
  if (end.status !== 0) throw new Error(`the sinking run ended with ${end.status}: ${end.error}`);
  if (!(end.syncs >= 2)) throw new Error(`the log was written to the browser's storage ${end.syncs} times, not after the sinking`);
  const showLog = async (what) => {
    await screenIs(page, 'radioRoom');
    await page.key('SPACE');
    await sleep(200);
    await page.key('SPACE');
    await screenIs(page, 'controlRoom');
    await page.key('L');
    await screenIs(page, 'log');
    await waitForPicture(page, shots.log, what);
  };
  await page.navigate(`${ctx.url}/vurn.html?${gameQuery}`);
  await page.waitFor('window.vurn && window.vurn.started', 'the game page starts');
  await showLog('the captain\'s log of the next game');
  await page.reload();
  await page.waitFor('window.vurn && window.vurn.started', 'the game page starts again');
  await showLog('the captain\'s log after a reload');
}

// Tones reach Web Audio: after a click (browsers start sound only then) the orders' Morse
// schedules oscillators at the pitch of the desktop's first tones (its sound log, in whole Hz).
async function tonesReachWebAudio(ctx) {
  const log = path.join(desktop, 'tones.txt');
  desktopShots('vurn', 'tones', 'wait 3000\nquit\n', ['--seed', String(seed), '--clock', clock, '--sound-log', log]);
  const pitches = fs.readFileSync(log, 'utf8').split('\n').map((l) => Number(l.split(' ')[1])).filter((hz) => hz > 37);
  if (!pitches.length) throw new Error('the desktop keyed no tone in 3 s');
  const pitch = pitches[0];
  const counter = `(() => {
    window.__tones = [];
    const create = AudioContext.prototype.createOscillator;
    AudioContext.prototype.createOscillator = function () {
      const osc = create.call(this);
      const start = osc.start;
      osc.start = function (...args) { window.__tones.push(osc.frequency.value); return start.apply(this, args); };
      return osc;
    };
  })();`;
  const page = await openGame(ctx, gameQuery, { initScripts: [counter] });
  await screenIs(page, 'radioRoom');
  const box = await page.evaluate(`(() => { const r = document.querySelector('canvas').getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
  for (const type of ['mousePressed', 'mouseReleased']) {
    await page.send('Input.dispatchMouseEvent', { type, x: box.x, y: box.y, button: 'left', clickCount: 1 });
  }
  await page.waitFor(`window.__tones.filter((hz) => Math.abs(hz - ${pitch}) < 1).length >= 3`,
    `three Morse tones of ${pitch} Hz`);
  await page.waitFor('window.vurn.oscillators > 0', 'the page reporting its scheduled oscillators', 5000);
}

// The tour types its radio message; a key cuts it short, and its first captions follow on
// their own, as the desktop's tour shows them.
async function tourRunsCaptions(ctx) {
  const shots = desktopShots('vurndemo', 'tour', 'wait 1000\nkey SPACE\nidle\nshot first\nwait 12000\nshot second\nquit\n');
  const page = await ctx.browser.newPage();
  ctx.pages.push(page);
  await page.navigate(`${ctx.url}/vurndemo.html?mute=1`);
  await page.waitFor('window.vurn && window.vurn.started && window.vurn.frames > 0', 'the tour page starts');
  await sleep(1000);
  await page.key('SPACE');
  await waitForPicture(page, shots.first, 'the tour\'s first caption');
  await waitForPicture(page, shots.second, 'the tour\'s second caption, on its own', 20000);
}

const cases = [
  ['the game page loads and the radio room types its orders', radioRoomTypes],
  ['two keys reach the control room', twoKeysToControlRoom],
  ['F2 raises the periscope', f2RaisesPeriscope],
  ['a scripted run gives the desktop\'s pictures, pixel for pixel', scriptedRunsMatchDesktop],
  ['tones reach Web Audio', tonesReachWebAudio],
  ['a sinking in the captain\'s log is still there after a reload', sinkingSurvivesReload],
  ['the tour page runs its first captions', tourRunsCaptions],
];

async function main() {
  const filter = process.argv[2] || '';
  for (const [dir, what] of [[webBuild, 'vurn.html'], [nativeBuild, 'vurn'], [nativeBuild, 'vurndemo']]) {
    if (!fs.existsSync(path.join(dir, what))) throw new Error(`no ${what} in ${dir}: build it first`);
  }
  fs.mkdirSync(scripts);
  fs.mkdirSync(desktop);
  const server = await serve(webBuild, work);
  const browser = await launch();
  let passed = 0;
  const failed = [];
  try {
    for (const [name, run] of cases) {
      if (!name.includes(filter)) continue;
      const ctx = { browser, url: server.url, pages: [] };
      const start = Date.now();
      try {
        await run(ctx);
        ++passed;
        console.log(`ok    ${name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
      } catch (e) {
        failed.push(name);
        console.log(`FAIL  ${name}\n    ${e.message}`);
      } finally {
        for (const page of ctx.pages) await page.close().catch(() => {});
      }
    }
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  console.log(`${passed} passed, ${failed.length} failed`);
  if (failed.length) {
    console.log(`failed: ${failed.join('; ')}`);
    process.exit(1);
  }
}

main().catch((e) => {
  console.error(e.stack || String(e));
  console.log('0 passed, 1 failed');
  process.exit(1);
});
