// The page's side of the browser front end (linked with --js-library): the canvas, the keys,
// the Web Audio speaker, the browser's storage and window.vurn, the report the page's tests
// read. The C++ side declares these in web_page.h.
mergeInto(LibraryManager.library, {
  $vurnWeb: {
    keys: [],          // keydown events not yet read by the program: {code, key, shift}
    wake: null,        // ends the program's current sleep early (a key came)
    canvas: null,
    context: null,
    image: null,
    audio: null,       // the AudioContext, made at the first key or click
    master: null,      // the mute switch: a gain of 0 or 1
    volume: 0.15,      // the square wave's level, as the window's speaker has it
    muted: false,
    offset: 0,         // audio time minus real time, seconds
    synced: false,
    voices: [],        // the oscillators scheduled and not yet ended
    resting: false,    // the program suspended the AudioContext after a silence
    resuming: null,    // the promise of its resumption, under way
    restTimer: 0,
    keeping: false,    // a write to the browser's storage is under way
    keepAgain: false,  // and another was asked for meanwhile

    // The keys the game reads, or that would make the browser act (F1 help, F5 reload, Tab
    // focus, Backspace back, Space scroll, the cursor keys): the page keeps them to itself.
    gameKey: function (e) {
      if (e.ctrlKey || e.metaKey || e.altKey) return false;
      if (/^F([1-9]|10)$/.test(e.code)) return true;
      if (/^(Arrow|Numpad)/.test(e.code)) return true;
      if (/^(Tab|Enter|Escape|Backspace|Home|End|PageUp|PageDown|Insert|Delete)$/.test(e.code)) return true;
      return e.key.length === 1;
    },

    // Browsers start the sound only from a key or a click.
    startAudio: function () {
      var w = vurnWeb;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!w.audio && Context) {
        w.audio = new Context();
        w.master = w.audio.createGain();
        w.master.gain.value = w.muted ? 0 : 1;
        w.master.connect(w.audio.destination);
        w.restLater(0);
      }
      if (w.audio && w.audio.state === 'suspended' && !w.resting && !w.resuming) w.audio.resume();
    },

    setMuted: function (muted) {
      var w = vurnWeb;
      w.muted = muted;
      if (w.master) w.master.gain.setValueAtTime(muted ? 0 : 1, w.audio.currentTime);
      window.vurn.muted = muted;
    },

    // Audio time of a moment of the real clock. The speaker plays 40 ms behind, like the
    // window's, so a tone asked for "now" is still ahead of the sound card; the mapping is
    // kept steady and set again only when the two clocks have drifted 200 ms apart.
    audioTime: function (realMs) {
      var w = vurnWeb;
      var want = w.audio.currentTime + 0.04 - performance.now() / 1000;
      if (!w.synced || Math.abs(want - w.offset) > 0.2) {
        w.offset = want;
        w.synced = true;
      }
      return Math.max(w.audio.currentTime, realMs / 1000 + w.offset);
    },

    // A running AudioContext renders silence all the time (a core's percent or two): after
    // ten seconds without a tone it is suspended, as the window lets the sound card go, and
    // the next tone resumes it.
    restLater: function (untilSeconds) {
      var w = vurnWeb;
      clearTimeout(w.restTimer);
      w.restTimer = setTimeout(function () {
        if (w.voices.length > 0 || w.audio.state !== 'running') return;
        w.resting = true;
        w.synced = false;
        w.audio.suspend();
      }, 10000 + Math.max(0, untilSeconds - w.audio.currentTime) * 1000);
    },

    report: function () {
      window.vurn.oscillators = vurnWeb.voices.length;
    },
  },

  vurn_web_start__deps: ['$vurnWeb'],
  vurn_web_start: function (volume, muted) {
    var w = vurnWeb;
    w.volume = 0.25 * Math.max(0, Math.min(100, volume)) / 100;
    window.vurn = window.vurn || {};
    Object.assign(window.vurn, {frames: 0, oscillators: 0, logSyncs: 0, logSynced: true, started: true});
    w.setMuted(!!muted);
    window.vurn.setMuted = w.setMuted;
    w.canvas = Module.canvas;
    w.context = w.canvas.getContext('2d');
    window.addEventListener('keydown', function (e) {
      w.startAudio();
      if (!w.gameKey(e)) return;
      e.preventDefault();
      w.keys.push({code: e.code, key: e.key, shift: e.shiftKey});
      if (w.wake) w.wake();
    });
    window.addEventListener('pointerdown', w.startAudio);
  },

  vurn_web_now: function () {
    return performance.now();
  },

  vurn_web_sleep__deps: ['$vurnWeb'],
  vurn_web_sleep: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      var timer = 0;
      var wake = function () {
        clearTimeout(timer);
        vurnWeb.wake = null;
        wakeUp();
      };
      timer = setTimeout(wake, Math.max(0, ms));
      vurnWeb.wake = wake;
    });
  },

  vurn_web_present__deps: ['$vurnWeb'],
  vurn_web_present: function (rgba, width, height, border) {
    var w = vurnWeb;
    if (w.canvas.width !== width || w.canvas.height !== height || !w.image) {
      w.canvas.width = width;
      w.canvas.height = height;
      w.image = w.context.createImageData(width, height);
      w.canvas.dispatchEvent(new Event('vurn-resize'));
    }
    w.image.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
    w.context.putImageData(w.image, 0, 0);
    var colour = '#' + ('00000' + border.toString(16)).slice(-6);
    if (w.canvas.parentElement) w.canvas.parentElement.style.backgroundColor = colour;
    window.vurn.frames++;
  },

  vurn_web_next_key__deps: ['$vurnWeb'],
  vurn_web_next_key: function (code, codeSize, key, keySize, shift) {
    var k = vurnWeb.keys.shift();
    if (!k) return 0;
    stringToUTF8(k.code, code, codeSize);
    stringToUTF8(k.key, key, keySize);
    HEAP32[shift >> 2] = k.shift ? 1 : 0;
    return 1;
  },

  vurn_web_tone__deps: ['$vurnWeb'],
  vurn_web_tone: function (startMs, hz, durationMs) {
    var w = vurnWeb;
    if (w.audio && (w.resting || w.resuming)) {
      // Resting: the tone (and those after it, in order) waits for the AudioContext to run.
      if (!w.resuming) {
        w.resting = false;
        w.resuming = w.audio.resume().then(function () { w.resuming = null; });
      }
      w.resuming.then(function () { _vurn_web_tone(startMs, hz, durationMs); });
      return;
    }
    // Before the first key the browser keeps the sound off: those tones are not heard.
    if (!w.audio || w.audio.state !== 'running') return;
    // Pitches the sound card cannot make (the 32767 "silence" among them) stay silent.
    if (hz * 2.5 > w.audio.sampleRate || durationMs <= 0) return;
    var start = w.audioTime(startMs);
    var end = Math.max(start + 0.004, w.audioTime(startMs + durationMs));
    var osc = w.audio.createOscillator();
    var gain = w.audio.createGain();
    osc.type = 'square';
    osc.frequency.value = hz;
    // Every start and stop ramps over 2 ms, as the window's speaker does: no click.
    gain.gain.setValueAtTime(0, start);
    gain.gain.linearRampToValueAtTime(w.volume, start + 0.002);
    gain.gain.setValueAtTime(w.volume, end - 0.002);
    gain.gain.linearRampToValueAtTime(0, end);
    osc.connect(gain);
    gain.connect(w.master);
    var voice = {osc: osc, gain: gain, start: start, end: end};
    osc.onended = function () {
      gain.disconnect();
      w.voices.splice(w.voices.indexOf(voice), 1);
      w.report();
    };
    osc.start(start);
    osc.stop(end);
    w.voices.push(voice);
    w.report();
    w.restLater(end);
  },

  vurn_web_silence__deps: ['$vurnWeb'],
  vurn_web_silence: function (atMs) {
    var w = vurnWeb;
    if (!w.audio || w.audio.state !== 'running') return;
    var at = w.audioTime(atMs);
    w.voices.slice().forEach(function (v) {
      if (v.end <= at) return;
      var stop = Math.max(at, v.start) + 0.002;
      v.gain.gain.cancelScheduledValues(at);
      v.gain.gain.setValueAtTime(v.start < at ? w.volume : 0, Math.max(at, v.start));
      v.gain.gain.linearRampToValueAtTime(0, stop);
      v.osc.stop(stop);
      v.end = stop;
    });
  },

  // The kept folder lives in the browser's storage (IndexedDB): mounted, then read back
  // before the program goes on; written once more as the page goes away.
  vurn_web_open_kept_folder__deps: ['$vurnWeb', '$IDBFS'],
  vurn_web_open_kept_folder: function (folder) {
    var path = UTF8ToString(folder);
    return Asyncify.handleSleep(function (wakeUp) {
      FS.mkdirTree(path);
      FS.mount(IDBFS, {}, path);
      FS.syncfs(true, function (error) {
        if (error) console.error('vurn: the captain\'s log could not be read from the browser', error);
        window.addEventListener('pagehide', function () { _vurn_web_keep_files(); });
        wakeUp();
      });
    });
  },

  // IDBFS writes what changed in the kept folder; one write at a time, and one more when
  // the log changed again meanwhile.
  vurn_web_keep_files__deps: ['$vurnWeb', '$IDBFS'],
  vurn_web_keep_files: function () {
    var w = vurnWeb;
    window.vurn.logSynced = false;
    if (w.keeping) {
      w.keepAgain = true;
      return;
    }
    w.keeping = true;
    FS.syncfs(false, function (error) {
      w.keeping = false;
      if (error) console.error('vurn: the captain\'s log was not saved in the browser', error);
      else window.vurn.logSyncs++;
      if (w.keepAgain) {
        w.keepAgain = false;
        _vurn_web_keep_files();
      } else {
        window.vurn.logSynced = !error;
      }
    });
  },

  vurn_web_open_page: function (page) {
    window.location.assign(UTF8ToString(page) + window.location.search);
  },

  // Each report also tells the page, which shows the end of a run in its status line.
  vurn_web_report: function (name, value) {
    var key = UTF8ToString(name);
    window.vurn[key] = UTF8ToString(value);
    window.dispatchEvent(new CustomEvent('vurn-report', {detail: key}));
  },

  vurn_web_report_number: function (name, value) {
    var key = UTF8ToString(name);
    window.vurn[key] = value;
    window.dispatchEvent(new CustomEvent('vurn-report', {detail: key}));
  },
});
