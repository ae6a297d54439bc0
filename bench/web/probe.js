// What the web benchmarks share: where the pages are, a script put in every page before its
// own that notes the moment of its first picture, and how the game's page is brought to its
// idle control room.
'use strict';

const path = require('node:path');

const root = path.resolve(__dirname, '../..');
const webBuild = path.resolve(root, process.env.VURN_WEB_BUILD_DIR || 'build-web');
const benchPages = __dirname;

// The pages measured: the game's, and the empty canvas page (bench/web/empty.html) beside it.
const pages = {
  game: '/vurn.html',
  empty: '/empty.html',
};

// Run in every document before its own scripts: window.__firstPicture is the page's clock
// (milliseconds from the start of the navigation) when a picture was first put into a
// canvas, and window.__firstDrawn when one first had a pixel other than black.
const pictureProbe = `(() => {
  const marks = { picture: null, drawn: null };
  Object.defineProperty(window, '__firstPicture', { get: () => marks.picture });
  Object.defineProperty(window, '__firstDrawn', { get: () => marks.drawn });
  const seen = (image) => {
    const now = performance.now();
    if (marks.picture === null) marks.picture = now;
    if (marks.drawn !== null || !image || !image.data) return;
    const d = image.data;
    for (let i = 0; i < d.length; i += 4) {
      if (d[i] | d[i + 1] | d[i + 2]) { marks.drawn = now; return; }
    }
  };
  // Where the time goes before it: the WebAssembly's compilation and the program's start.
  window.__phases = {};
  const mark = (name) => { if (!(name in window.__phases)) window.__phases[name] = performance.now(); };
  for (const name of ['instantiate', 'compile', 'instantiateStreaming', 'compileStreaming']) {
    const browsers = WebAssembly[name];  // the browser's own, which the wrapper times
    WebAssembly[name] = function (...args) {
      mark('wasm ' + name + ' begins');
      return browsers.apply(this, args).then((r) => { mark('wasm ' + name + ' ends'); return r; });
    };
  }
  const report = {};
  Object.defineProperty(report, 'started', {
    configurable: true, enumerable: true,
    get: () => report.__started, set: (v) => { report.__started = v; mark('program starts'); },
  });
  window.vurn = report;
  const proto = CanvasRenderingContext2D.prototype;
  const put = proto.putImageData;
  proto.putImageData = function (image, ...rest) { seen(image); return put.call(this, image, ...rest); };
  const draw = proto.drawImage;
  proto.drawImage = function (...args) { seen(null); return draw.apply(this, args); };
})();`;

// Brings the game's page from its radio room to the idle control room, as a player would:
// a key stops the orders, another leaves the radio room.
async function toControlRoom(page) {
  await page.waitFor('window.vurn && window.vurn.screen === "radioRoom"', 'the radio room', 30000);
  await page.key('SPACE');
  await new Promise((r) => setTimeout(r, 500));
  await page.key('SPACE');
  await page.waitFor('window.vurn.screen === "controlRoom"', 'the control room', 30000);
}

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

module.exports = { root, webBuild, benchPages, pages, pictureProbe, toControlRoom, median };
