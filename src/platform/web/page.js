// The page side of the browser platform: pointer and touch input, focus,
// the animation-frame loop's canvas size, Web Audio, local storage, links
// and the screen wake lock. Each function is called from C++ (web_page.cpp,
// web_services.cpp); input and focus call back into the exported lkw_*
// functions.

mergeInto(LibraryManager.library, {
  $LKW: {
    audio: null,
    buffers: {},
    playing: [],
    wantAwake: false,
    wakeLock: null,
    lastTouch: -1e9,

    requestWake: function() {
      if (!LKW.wantAwake || LKW.wakeLock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
      navigator.wakeLock.request('screen').then(function(lock) {
        if (!LKW.wantAwake) {
          lock.release();
          return;
        }
        LKW.wakeLock = lock;
        lock.addEventListener('release', function() { LKW.wakeLock = null; });
      }).catch(function() {});
    },
    // Browsers start sound only from a player's gesture: the first tap
    // makes (or wakes) the audio context.
    unlockAudio: function() {
      var AC = window.AudioContext || window.webkitAudioContext;
      if (!AC) return;
      if (!LKW.audio) {
        try {
          LKW.audio = new AC();
        } catch (e) {
          return;
        }
      }
      if (LKW.audio.state === 'suspended') LKW.audio.resume();
    },
  },

  // Sizes the canvas to its box at the device pixel ratio and installs the
  // input, focus and resize handlers.
  lkw_install__deps: ['$LKW'],
  lkw_install: function() {
    var canvas = document.getElementById('stage');
    if (!canvas) return 0;
    function fit() {
      // Where the stage shows on the page: the whole page, or letterboxed.
      _lkw_layout(window.innerWidth, window.innerHeight);
      var r = canvas.getBoundingClientRect(), dpr = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(r.width * dpr)), h = Math.max(1, Math.round(r.height * dpr));
      if (canvas.width !== w || canvas.height !== h) {
        canvas.width = w;
        canvas.height = h;
      }
      _lkw_redraw();
    }
    function at(x, y) {
      var r = canvas.getBoundingClientRect();
      return [r.width > 0 ? (x - r.left) / r.width : 0, r.height > 0 ? (y - r.top) / r.height : 0];
    }
    // Touch: every finger is reported; the game keeps to the first one.
    function touches(kind, e) {
      e.preventDefault();  // no page scroll or zoom, and no mouse copies of the touch
      LKW.lastTouch = performance.now();
      if (kind === 0) LKW.unlockAudio();
      for (var i = 0; i < e.changedTouches.length; ++i) {
        var t = e.changedTouches[i], p = at(t.clientX, t.clientY);
        _lkw_touch(kind, t.identifier, p[0], p[1]);
      }
    }
    var opts = {passive: false};
    canvas.addEventListener('touchstart', function(e) { touches(0, e); }, opts);
    canvas.addEventListener('touchmove', function(e) { touches(1, e); }, opts);
    canvas.addEventListener('touchend', function(e) { touches(2, e); LKW.unlockAudio(); }, opts);
    canvas.addEventListener('touchcancel', function(e) { touches(3, e); }, opts);
    // A browser that still makes mouse events of a touch makes them at once:
    // mouse events that soon after a touch are its copies.
    function mouse(kind, e) {
      if (performance.now() - LKW.lastTouch < 800) return;
      if ((kind === 0 || kind === 2) && e.button !== 0) return;
      if (kind === 0) LKW.unlockAudio();
      var p = at(e.clientX, e.clientY);
      _lkw_mouse(kind, p[0], p[1]);
    }
    canvas.addEventListener('mousedown', function(e) { mouse(0, e); });
    window.addEventListener('mousemove', function(e) { mouse(1, e); });
    window.addEventListener('mouseup', function(e) { mouse(2, e); });
    document.documentElement.addEventListener('mouseleave', function() { _lkw_mouse(3, 0, 0); });
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    window.addEventListener('keydown', function() { LKW.unlockAudio(); });

    // Switching apps on a phone hides the page; a desktop browser blurs it.
    document.addEventListener('visibilitychange', function() {
      _lkw_focus(document.visibilityState === 'visible' ? 1 : 0);
      if (document.visibilityState === 'visible') LKW.requestWake();
    });
    window.addEventListener('blur', function() { _lkw_focus(0); });
    window.addEventListener('focus', function() { _lkw_focus(1); });
    // A page brought back from the browser's history, or a canvas whose
    // context was lost and given back, is drawn whole again.
    window.addEventListener('pageshow', function() { _lkw_redraw(); });
    canvas.addEventListener('contextrestored', function() { _lkw_context_restored(); });
    window.addEventListener('resize', fit);
    window.addEventListener('orientationchange', fit);
    if (window.matchMedia) {
      // A change of device pixel ratio (moving to another screen, zooming).
      var watch = function() {
        var mq = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
        var once = function() { fit(); watch(); };
        if (mq.addEventListener) mq.addEventListener('change', once, {once: true});
      };
      watch();
    }
    fit();
    return 1;
  },

  // Places the canvas on the page, in CSS pixels.
  lkw_place: function(x, y, w, h) {
    var st = document.getElementById('stage').style;
    st.left = x + 'px';
    st.top = y + 'px';
    st.width = w + 'px';
    st.height = h + 'px';
  },

  lkw_cursor: function(hand) {
    var canvas = document.getElementById('stage');
    if (canvas) canvas.style.cursor = hand ? 'pointer' : 'default';
  },

  lkw_now: function() { return performance.now(); },

  // How many pictures were drawn, on the page's root element, so a test
  // (or a curious player) can see that an idle game draws nothing.
  lkw_drawn: function(n) { document.documentElement.setAttribute('data-frames', String(n)); },

  // --- sound ----------------------------------------------------------------

  // Keeps a library sound (mono 16-bit samples at `rate`) for playing.
  lkw_sound_add__deps: ['$LKW'],
  lkw_sound_add: function(name, samples, count, rate) {
    LKW.buffers[UTF8ToString(name)] = {data: HEAP16.slice(samples >> 1, (samples >> 1) + count), rate: rate};
  },

  // Plays a sound from 1 ms in; false when sound cannot play yet (before
  // the first tap) or at all.
  lkw_sound_play__deps: ['$LKW'],
  lkw_sound_play: function(name) {
    var s = LKW.buffers[UTF8ToString(name)], ac = LKW.audio;
    if (!s || !ac || ac.state !== 'running') return 0;
    if (!s.buffer) {
      var b = ac.createBuffer(1, s.data.length, s.rate), ch = b.getChannelData(0);
      for (var i = 0; i < s.data.length; ++i) ch[i] = s.data[i] / 32768;
      s.buffer = b;
    }
    var src = ac.createBufferSource();
    src.buffer = s.buffer;
    src.connect(ac.destination);
    src.onended = function() {
      var k = LKW.playing.indexOf(src);
      if (k >= 0) LKW.playing.splice(k, 1);
    };
    LKW.playing.push(src);
    src.start(0, 0.001);
    return 1;
  },

  lkw_sound_stop_all__deps: ['$LKW'],
  lkw_sound_stop_all: function() {
    var list = LKW.playing;
    LKW.playing = [];
    for (var i = 0; i < list.length; ++i) {
      try {
        list[i].stop();
      } catch (e) {
      }
    }
  },

  // --- local storage --------------------------------------------------------

  // The text under a key, as a string the caller frees; 0 when there is
  // none; -1 when storage cannot be reached at all.
  lkw_storage_get: function(key) {
    var v;
    try {
      v = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
      return -1;
    }
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1, p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  },

  // 1 when kept; 0 when the browser refused (full, or storage is off).
  lkw_storage_set: function(key, value) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // --- links and keep-awake -------------------------------------------------

  lkw_open_link: function(url) {
    try {
      window.open(UTF8ToString(url), '_blank', 'noopener');
      return 1;
    } catch (e) {
      return 0;
    }
  },

  lkw_keep_awake__deps: ['$LKW'],
  lkw_keep_awake: function(on) {
    LKW.wantAwake = !!on;
    if (on) {
      LKW.requestWake();
    } else if (LKW.wakeLock) {
      LKW.wakeLock.release();
      LKW.wakeLock = null;
    }
    return navigator.wakeLock ? 1 : 0;
  },

  // --- the page -------------------------------------------------------------

  // A line for the player (start-up problems) or for the scenario runner.
  lkw_status: function(text, title) {
    var s = UTF8ToString(text);
    var el = document.getElementById('status');
    if (el) {
      el.textContent = s;
      el.style.display = s ? 'block' : 'none';
    }
    if (title) document.title = s;
  },

  // The value of ?NAME= in the page's address, as a string the caller
  // frees; 0 when absent.
  lkw_query: function(name) {
    var v = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1, p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  },

  // Fetches a script and hands its text to lkw_run_scenario (or says why not).
  lkw_fetch_scenario: function(url) {
    var u = UTF8ToString(url);
    fetch(u, {cache: 'no-store'}).then(function(r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.text();
    }).then(function(text) {
      ccall('lkw_run_scenario', null, ['string', 'string'], [text, u]);
    }).catch(function(e) {
      ccall('lkw_scenario_unreadable', null, ['string', 'string'], [u, String(e && e.message || e)]);
    });
  },
});
