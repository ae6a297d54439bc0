// Cost of the idle control room in the page: the processor time of all of headless Chromium's
// processes (from /proc) over a minute, the game's page idle in its control room beside the
// empty canvas page, each in a browser of its own, measured the same way. ROUNDS (default 1)
// rounds of the two in turns, SECONDS_EACH (default 60) each, after SETTLE seconds (default 5).
//   node bench/web/idle.js            (after tools/web.sh has built build-web/)
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { serve, launch } = require('../../tests/web/cdp.js');
const { webBuild, benchPages, pages, toControlRoom, median } = require('./probe.js');

const rounds = Number(process.env.ROUNDS || 1);
const seconds = Number(process.env.SECONDS_EACH || 60);
const settle = Number(process.env.SETTLE || 5);
const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim());

// User and system ticks of every process in the browser's tree, by process id, with the
// process's kind (Chromium's --type: renderer, gpu-process, utility, ...; the browser's own).
function ticks(browser) {
  const byPid = new Map();
  for (const pid of browser.processIds()) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      // Chromium rewrites its command lines: the arguments may be apart by NULs or blanks.
      const args = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      const type = (/--type=([^\s\0]+)/.exec(args) || [null, 'browser'])[1];
      const sub = ((/--utility-sub-type=([^\s\0]+)/.exec(args) || [null, ''])[1]).split('.').pop();
      byPid.set(pid, { ticks: Number(fields[11]) + Number(fields[12]), kind: sub ? `${type} (${sub})` : type });
    } catch {
      // Gone meanwhile.
    }
  }
  return byPid;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function measure(url, prepare) {
  const browser = await launch();
  try {
    const page = await browser.newPage({ isolated: false });
    await page.navigate(url);
    if (prepare) await prepare(page);
    await sleep(settle * 1000);
    const before = ticks(browser);
    const start = process.hrtime.bigint();
    await sleep(seconds * 1000);
    const after = ticks(browser);
    const wall = Number(process.hrtime.bigint() - start) / 1e9;
    let used = 0;
    const kinds = {};
    // A process that started meanwhile counts from zero; one that ended is lost (rare).
    for (const [pid, { ticks: t, kind }] of after) {
      const d = t - (before.has(pid) ? before.get(pid).ticks : 0);
      used += d;
      kinds[kind] = (kinds[kind] || 0) + (d / ticksPerSecond / wall) * 100;
    }
    const state = prepare ? await page.evaluate('window.vurn && window.vurn.screen') : '';
    if (prepare && state !== 'controlRoom') throw new Error(`the game left its control room: ${state}`);
    return { total: (used / ticksPerSecond / wall) * 100, kinds };
  } finally {
    await browser.close();
  }
}

async function main() {
  if (!fs.existsSync(path.join(webBuild, pages.game))) {
    throw new Error(`no ${pages.game} in ${webBuild}: build the pages first (tools/web.sh)`);
  }
  const server = await serve(webBuild, benchPages);
  const empty = [];
  const game = [];
  try {
    for (let r = 0; r < rounds; ++r) {
      empty.push(await measure(server.url + pages.empty, null));
      game.push(await measure(server.url + pages.game, toControlRoom));
    }
  } finally {
    await server.close();
  }
  const pct = (v) => v.toFixed(2) + ' %';
  const total = (list) => median(list.map((m) => m.total));
  console.log(`Chromium's processor time over ${seconds} s, % of one core (median of ${rounds}):`);
  console.log('| Page | CPU |');
  console.log('|---|---|');
  console.log(`| empty canvas page | ${pct(total(empty))} |`);
  console.log(`| game page, idle control room | ${pct(total(game))} |`);
  console.log(`| game − empty | ${pct(total(game) - total(empty))} |`);
  for (const [name, list] of [['empty', empty], ['game', game]]) {
    const parts = list.map((m) => Object.entries(m.kinds).map(([k, v]) => `${k} ${pct(v)}`).join(', '));
    console.log(`${name}, by process: ${parts.join(' | ')}`);
  }
}

main().catch((e) => {
  console.error(e.stack || String(e));
  process.exit(1);
});
