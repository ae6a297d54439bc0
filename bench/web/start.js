// Start: from navigation to the first picture in headless Chromium, the game's page beside the
// empty canvas page, measured the same way: each load in a fresh browser context (nothing
// cached), the two pages in turns, RUNS loads of each (default 9), the median reported.
//   node bench/web/start.js            (after tools/web.sh has built build-web/)
// "picture" is the page's clock (from the start of the navigation) when the page first put
// a picture into its canvas; "drawn" when a picture first had anything but black in it;
// "FCP" the browser's first contentful paint.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { serve, launch } = require('../../tests/web/cdp.js');
const { webBuild, benchPages, pages, pictureProbe, median } = require('./probe.js');

const runs = Number(process.env.RUNS || 9);

async function loadOnce(browser, url, needDrawn) {
  const page = await browser.newPage({ initScripts: [pictureProbe] });
  try {
    await page.navigate(url, { waitLoad: false });
    const what = needDrawn ? 'window.__firstDrawn !== null' : 'window.__firstPicture !== null';
    await page.waitFor(what, `a picture in ${url}`, 30000);
    // The paint timing entry comes with the next frame.
    await page.waitFor(`performance.getEntriesByName('first-contentful-paint').length > 0`, 'a paint', 5000)
      .catch(() => null);
    return await page.evaluate(`({
      picture: window.__firstPicture,
      drawn: window.__firstDrawn,
      fcp: (performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime ?? null,
      phases: Object.assign({}, ...performance.getEntriesByType('resource').map((r) =>
        ({ [new URL(r.name).pathname + ' asked for']: r.startTime, [new URL(r.name).pathname + ' loaded']: r.responseEnd })),
        window.__phases),
    })`);
  } finally {
    await page.close();
  }
}

async function main() {
  if (!fs.existsSync(path.join(webBuild, pages.game))) {
    throw new Error(`no ${pages.game} in ${webBuild}: build the pages first (tools/web.sh)`);
  }
  const server = await serve(webBuild, benchPages);
  const browser = await launch();
  const results = { empty: [], game: [] };
  try {
    // One load of each first, not counted: the browser's own first start.
    await loadOnce(browser, server.url + pages.empty, false);
    await loadOnce(browser, server.url + pages.game, true);
    for (let r = 0; r < runs; ++r) {
      results.empty.push(await loadOnce(browser, server.url + pages.empty, false));
      results.game.push(await loadOnce(browser, server.url + pages.game, true));
    }
  } finally {
    await browser.close();
    await server.close();
  }
  const ms = (v) => (v === null || v === undefined ? '–' : v.toFixed(0) + ' ms');
  const row = (name, list) => {
    const pick = (key) => {
      const values = list.map((x) => x[key]).filter((v) => v !== null && v !== undefined);
      return values.length ? median(values) : null;
    };
    return { name, picture: pick('picture'), drawn: pick('drawn'), fcp: pick('fcp') };
  };
  const empty = row('empty canvas page', results.empty);
  const game = row('game page (vurn.html)', results.game);
  console.log(`Median of ${runs} loads of each, navigation to:`);
  console.log('| Page | first picture | first picture with something drawn | first contentful paint |');
  console.log('|---|---|---|---|');
  for (const r of [empty, game]) console.log(`| ${r.name} | ${ms(r.picture)} | ${ms(r.drawn)} | ${ms(r.fcp)} |`);
  console.log(`| game − empty | ${ms(game.picture - empty.picture)} | ${ms(game.drawn - empty.picture)} | ${ms(game.fcp - empty.fcp)} |`);
  // Where the game's page spends its time before its first picture (medians).
  const phases = {};
  for (const r of results.game) for (const [k, v] of Object.entries(r.phases)) (phases[k] = phases[k] || []).push(v);
  const steps = Object.entries(phases).map(([k, v]) => [k, median(v)]).sort((a, b) => a[1] - b[1]);
  steps.push(['first picture', game.picture]);
  console.log('\nThe game page, median moments from the start of the navigation:');
  for (const [k, v] of steps) console.log(`  ${v.toFixed(0).padStart(5)} ms  ${k}`);
  if (process.env.VERBOSE) console.log(JSON.stringify(results, null, 1));
}

main().catch((e) => {
  console.error(e.stack || String(e));
  process.exit(1);
});
