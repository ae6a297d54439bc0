// The pages' own part: the page's parameters as the program's command line, the monitor's
// size, the mute switch, full screen and the status line; then the program itself
// (body's data-program), which draws, listens to the keys and sounds by itself.
(function () {
  'use strict';
  var body = document.body;
  var canvas = document.getElementById('screen');
  var monitor = document.getElementById('monitor');
  var status = document.getElementById('status');
  var muteButton = document.getElementById('mute');
  var query = new URLSearchParams(window.location.search);
  var allowed = (body.dataset.parameters || '').split(' ');
  var mutedKey = 'vurn-muted';

  window.vurn = window.vurn || {};

  function given(name) {
    return allowed.indexOf(name) >= 0 && query.has(name) ? query.get(name) : null;
  }

  // The mute switch is remembered in the browser, for both pages; mute=1 starts it on.
  function startMuted() {
    if (given('mute') !== null) return given('mute') !== '0';
    try { return window.localStorage.getItem(mutedKey) === '1'; } catch (e) { return false; }
  }

  function showMuted(muted) {
    muteButton.setAttribute('aria-pressed', muted ? 'true' : 'false');
    muteButton.textContent = muted ? 'Sound: off' : 'Sound: on';
  }

  // seed=N clock=MM-DD-YYYY+HH:MM:SS pace=MS volume=0..100 mute=1 as the options of the
  // same names; script=URL runs that headless script in the page, on the player's log with
  // log=player.
  function commandLine(muted) {
    var args = [];
    ['seed', 'clock', 'pace', 'volume'].forEach(function (name) {
      if (given(name) !== null) args.push('--' + name, given(name));
    });
    if (muted) args.push('--mute');
    if (given('script') !== null) {
      args.push('--headless', '--script', '/script.txt', '--out', '/out');
      if (given('log') === 'player') args.push('--players-log');
    }
    return args;
  }

  // The largest picture of 4:3 shape the monitor holds, at a whole number of device pixels
  // for each screen pixel across when it fits (320x200 at k x 1.2k: 640x480, 960x720, ...),
  // so that columns are even; rows are even too at every fifth step (1600x1200).
  function layout() {
    var ratio = window.devicePixelRatio || 1;
    var box = monitor.getBoundingClientRect();
    var room = {w: Math.floor(box.width * ratio), h: Math.floor(box.height * ratio)};
    var across = Math.min(Math.floor(room.w / canvas.width), Math.floor(room.h * 4 / 3 / canvas.width));
    var w = across >= 1 ? canvas.width * across : Math.min(room.w, Math.floor(room.h * 4 / 3));
    var h = Math.round(w * 3 / 4);
    canvas.style.width = (w / ratio) + 'px';
    canvas.style.height = (h / ratio) + 'px';
  }

  function say(text) {
    status.textContent = text;
  }

  function start(script) {
    var muted = startMuted();
    showMuted(muted);
    window.Module = {
      canvas: canvas,
      arguments: commandLine(muted),
      preRun: [function () {
        if (script !== null) FS.writeFile('/script.txt', script);
      }],
      onRuntimeInitialized: function () {
        say(script !== null ? 'Running the script…' : 'Press a key to begin; the sound comes with it.');
        canvas.focus();
      },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.error(text); },
    };
    var program = document.createElement('script');
    program.src = body.dataset.program;
    program.onerror = function () { say('The program ' + body.dataset.program + ' could not be loaded.'); };
    document.body.appendChild(program);
  }

  muteButton.addEventListener('click', function () {
    var muted = muteButton.getAttribute('aria-pressed') !== 'true';
    showMuted(muted);
    try { window.localStorage.setItem(mutedKey, muted ? '1' : '0'); } catch (e) { /* private mode */ }
    if (window.vurn.setMuted) window.vurn.setMuted(muted);
    canvas.focus();  // Space and Return must reach the game, not press the button again
  });

  document.getElementById('fullscreen').addEventListener('click', function () {
    if (monitor.requestFullscreen) monitor.requestFullscreen();
    canvas.focus();
  });

  // The first key starts the game's sound; the hint has done its work.
  window.addEventListener('keydown', function () {
    if (!window.vurn.ended && given('script') === null) say('');
  }, {once: true});

  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);
  canvas.addEventListener('vurn-resize', layout);  // the 640-wide mode and back
  window.addEventListener('vurn-report', function (e) {
    if (e.detail === 'ended') {
      say(window.vurn.error ? window.vurn.error : 'The program has ended. Reload the page to start again.');
    }
  });
  layout();

  var scriptUrl = given('script');
  if (scriptUrl === null) {
    start(null);
  } else {
    fetch(scriptUrl).then(function (r) {
      if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
      return r.text();
    }).then(start, function (error) {
      say('The script ' + scriptUrl + ' could not be read: ' + error.message);
    });
  }
})();
