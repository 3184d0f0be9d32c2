// The module's own JavaScript, linked into quivaline.js with --js-library
// (cmake/web.cmake) and called from the SDL backend's browser/ folder as plain C
// functions. Not a file of the site. What it asks of the page and when it calls the
// page's hooks is written once, at the top of page.js.

mergeInto(LibraryManager.library, {
  // What happened to the canvas's WebGL context since the game last asked. lost
  // and restored are the events since then; isLost whether it is lost now.
  $quivalineGraphics: { watching: false, lost: false, restored: false, isLost: false },

  // platform/sdl/browser/graphics_loss.cpp: once, by DxLib_Init. SDL has no handler
  // for either event, and the page takes its news from here, so these are the
  // canvas's only listeners for them. The loss's preventDefault is what lets the
  // browser restore the context at all; without it the canvas stays dead until the
  // page is reloaded. Listening starts once however often the game starts, or the
  // page would be told of every event as many times.
  quivaline_watch_graphics__deps: ["$quivalineGraphics"],
  quivaline_watch_graphics: function () {
    var news = quivalineGraphics;
    news.lost = news.restored = news.isLost = false;
    if (news.watching) return;
    news.watching = true;
    Module["canvas"].addEventListener("webglcontextlost", function (event) {
      event.preventDefault();
      news.lost = news.isLost = true;
      if (Module["onGraphicsLost"]) Module["onGraphicsLost"]();
    });
    Module["canvas"].addEventListener("webglcontextrestored", function () {
      news.restored = true;
      news.isLost = false;
      if (Module["onGraphicsRestored"]) Module["onGraphicsRestored"]();
    });
  },

  // Both once a pass, by the event pump, one after the other with no event between
  // them: 1 when the context was lost since the last ask, and 1 when it was
  // restored since and is not lost again already (a renderer made on a lost
  // context would fail to compile its shaders; the next restore brings the news
  // again).
  quivaline_take_graphics_lost__deps: ["$quivalineGraphics"],
  quivaline_take_graphics_lost: function () {
    var lost = quivalineGraphics.lost;
    quivalineGraphics.lost = false;
    return lost ? 1 : 0;
  },
  quivaline_take_graphics_restored__deps: ["$quivalineGraphics"],
  quivaline_take_graphics_restored: function () {
    var news = quivalineGraphics;
    var restored = news.restored && !news.isLost;
    news.restored = false;
    return restored ? 1 : 0;
  },

  // platform/sdl/browser/craft_hit.cpp, in a pass where the craft lost hit points:
  // the page's hook decides whether the phone vibrates.
  quivaline_craft_hit: function () {
    if (Module["onCraftHit"]) Module["onCraftHit"]();
  },

  // platform/sdl/browser/page_layout.cpp, when the scene loop's frames turn from
  // play frames to whole-frame screens or back (1: play).
  quivaline_play_frame_shown: function (shown) {
    if (Module["onPlayFrameShown"]) Module["onPlayFrameShown"](shown !== 0);
  },

  // platform/sdl/browser/frame_pacing.cpp, after every present: resolves with the
  // time stamp of the next animation frame, in milliseconds. The game's stack
  // unwinds to the browser meanwhile and is rewound when the promise resolves; the
  // link names this function in ASYNCIFY_IMPORTS (cmake/web.cmake) so that the
  // toolchain makes every call leading to it resumable.
  // The first call comes after the game's first present: the page's hook then
  // shows the canvas, which the next animation frame paints with the title. The
  // hook runs in a task of its own, after the present's (showing the canvas and
  // its focus cost tens of milliseconds on a phone's CPU), and still before that
  // animation frame.
  quivaline_next_animation_frame__deps: ["$Asyncify", "$quivalineStart"],
  quivaline_next_animation_frame: function () {
    if (!quivalineStart.shown) {
      quivalineStart.shown = true;
      var channel = new MessageChannel();
      channel.port1.onmessage = function () {
        if (Module["onGameShown"]) Module["onGameShown"]();
      };
      channel.port2.postMessage(0);
    }
    return Asyncify.handleAsync(function () {
      return new Promise(function (resolve) { requestAnimationFrame(resolve); });
    });
  },

  // Whether the game has presented its first frame.
  $quivalineStart: { shown: false },

  // platform/sdl/system/load_yield.cpp, every few tens of milliseconds while the
  // game loads: resolves in a new task of the page's thread, so the browser paints
  // and handles input between two slices of the game's start. A message to a
  // channel of its own rather than an animation frame, which would leave the
  // thread idle until the display's next one, or setTimeout, which the browser
  // holds back 4 ms after a few in a row. Like the frame wait, in
  // ASYNCIFY_IMPORTS. Module.handBacks counts them for the browser tests.
  quivaline_hand_back__deps: ["$Asyncify"],
  quivaline_hand_back: function () {
    return Asyncify.handleAsync(function () {
      // Here only on the way out: the import is called again as the stack is
      // rewound, and handleAsync then only returns.
      Module["handBacks"] = (Module["handBacks"] || 0) + 1;
      return new Promise(function (resolve) {
        var channel = new MessageChannel();
        channel.port1.onmessage = function () { resolve(); };
        channel.port2.postMessage(0);
      });
    });
  },
});
