// The game's page: fits the canvas to the window, loads the data file and the
// module, and speaks to the player through the overlay whenever the game is not
// running. Loaded last by index.html, after shared_numbers.js and touch.js.
//
// How the picture sits (fit()): on the desktop, the 640x480 frame as large as the
// window allows. While the touch controls are shown (touch.js's shown()), inside
// the safe area (the notch, the home bar): held sideways, the frame between the
// controls on either side (touch.css's --controls-beside); held upright, the
// canvas as wide as the screen over the controls below it (--controls-below),
// and the module shows a play frame there rearranged: a strip of the panel's
// readouts above the field at the canvas's full width
// (platform/sdl/device/upright_layout.h). Beside the controls a whole multiple
// must fill the larger touch share, so the phone's pixels go to the picture.
//
// How the page and the module speak to each other, the whole of it:
//
// The page hands the module, as window.Module before loading quivaline.js:
//   canvas                the canvas SDL draws into and reads its events from
//   preinitializedWebGLContext
//                         the canvas's WebGL context, made by the page while the
//                         files download (prepareGraphics()), with the attributes
//                         the module's SDL asks for
//   print, printErr       the module's standard output and error (errors kept for
//                         the messages below)
//   getPreloadedPackage   the data file, fetched and unpacked by the page with a
//                         progress bar
//   instantiateWasm       the module, fetched by the page beside the data file and
//                         compiled as it streams in, counted in the same bar
//   onRuntimeInitialized  the module is ready and the game about to start loading
//   onGameShown           the game has presented its first frame (module_library.js)
//   onExit, onAbort       the game has ended, or stopped with an error
//   onGraphicsLost        the canvas's WebGL context was taken away, while the game
//   onGraphicsRestored    watches it; and given back (module_library.js calls both)
//   onCraftHit            the craft lost hit points in the pass just played
//                         (module_library.js), for a phone's vibration
//   onPlayFrameShown      the frames shown turned to play frames (true) or to
//                         whole-frame screens: title, menus, pause, result
//                         (module_library.js)
// The page hands the other scripts, as window.quivalinePage:
//   fieldScale()          CSS pixels per frame pixel of the field as shown now
//                         (the field is frame x 0..360, y 0..480 in every layout),
//                         for a drag that moves the craft one to one
//   shown()               { layout, playFrame }: the LAYOUT_* number the module was
//                         told, and whether it shows play frames (upright, those
//                         are the strip above the field), for the tests' reading
//                         of the canvas
// The module hands the page:
//   Module.calledRun           true once the game has started
//   Module._quivaline_touch_pad(buttons, x, y)
//                              what the touch controls hold (touch.js calls it;
//                              platform/sdl/browser/exports.cpp): a bit
//                              (1 << PAD_*) for each pad button of shared_numbers.js,
//                              and the stick's deflection, -1..1, down positive
//   Module._quivaline_touch_drag(held, dx, dy)
//                              a finger dragging the craft (touch.js): 1 while it
//                              is down, and its travel since, in frame pixels
//   Module._quivaline_touch_auto_fire(on)
//                              1 while a finger steers with auto-fire on (touch.js)
//   Module._quivaline_page_layout(layout)
//                              how the page shows the game, a LAYOUT_* number of
//                              shared_numbers.js (fit() calls it; exports.cpp)
//   Module._quivaline_heap_in_use()
//                              the bytes the module's allocator holds, read by
//                              bench/web_session.mjs only
//   Module.handBacks           how often the game has handed the page's thread
//                              back while it loaded (module_library.js), read by
//                              load_test.mjs only
// Both read shared_numbers.js or its C++ header, made from platform/shared_numbers.txt.
//
// Who listens to which browser event, besides SDL's own listeners (keys; the mouse
// and touches on the canvas; focus, blur, resize, visibilitychange, full screen;
// gamepads):
//   webglcontextlost, webglcontextrestored, on the canvas
//        module_library.js alone, from the game's start on: it prevents the loss's
//        default (without which the browser never gives the context back), keeps
//        the news for the game's next pass, then calls the page's hook above. The
//        game pauses; the page says "Restoring the graphics..." and offers a reload
//        when the context is not back within 5 s.
//   touchstart, touchmove, touchend, touchcancel, on the document; blur
//        touch.js: the touch controls beside the canvas, and the drag over it
//   click, on the touch controls' toggles and the full-screen button: touch.js
//   contextmenu, on the document
//        this file: always on the canvas, anywhere while the touch controls are
//        shown (touch.js's shown())
//   visibilitychange
//        this file: fingers released (touch.js's releaseAll()), the canvas's focus
//        back
//   resize
//        this file's fit(), registered before SDL's, which then sizes the
//        canvas's pixels to the box fit() gave it
//   keydown, capturing: this file, for keys that would scroll the page
//   pointerdown, on the canvas: this file, for the canvas's focus
//   error, unhandledrejection: this file, for the game stopped
"use strict";

// sw.js keeps the site's files for play with no network. Browsers allow a service
// worker only over HTTPS or from localhost; elsewhere the page plays as it is, and
// a failure here costs only the offline copy. Registered once the game has
// started, when the page has fetched every file: the worker then finds them in
// the browser's HTTP cache (sw.js.in) instead of downloading the site again.
function keepForOffline() {
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register("sw.js").catch(function (error) {
    console.warn("The game is not kept for offline play: " + error);
  });
}

(function () {
  var SCRIPT = "quivaline.js";
  var NUMBERS = window.quivalineNumbers;
  var WIDTH = NUMBERS.FRAME_WIDTH, HEIGHT = NUMBERS.FRAME_HEIGHT;
  // Same rule as the desktop window: a whole multiple only while it fills at
  // least this share of what a fractional scale would.
  var WHOLE_SHARE = NUMBERS.WHOLE_MULTIPLE_SHARE;
  // A hit is felt as one short buzz, long enough to notice in the hand and over
  // well before the next bullet needs the player's attention.
  var HIT_VIBRATION_MS = 40;
  var TOUCH_SHARE = NUMBERS.TOUCH_WHOLE_MULTIPLE_SHARE;
  // Held upright, the canvas holds the strip of readouts above the field.
  var FIELD_WIDTH = NUMBERS.FIELD_WIDTH;
  var UPRIGHT_HEIGHT = NUMBERS.STRIP_HEIGHT + NUMBERS.FIELD_HEIGHT;
  // A lost WebGL context usually comes back within a second or two; after this
  // long the browser is not going to give it back.
  var RESTORE_WAIT_MS = 5000;
  // Keys that would scroll the page or move the browser's focus.
  var KEPT_KEYS = ["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Space", "PageUp",
                   "PageDown", "Home", "End", "Tab", "Backspace"];

  var stage = document.getElementById("stage");
  var canvas = document.getElementById("canvas");
  var controls = document.getElementById("controls");
  var overlay = document.getElementById("overlay");
  var statusText = document.getElementById("status");
  var progress = document.getElementById("progress");
  var details = document.getElementById("details");
  var again = document.getElementById("again");
  var running = false;
  var errors = [];
  var layout = NUMBERS.LAYOUT_DESKTOP;
  var playFrame = false;
  var ended = false;  // the module exited or aborted: nothing is to be called in it

  // The stage's box inside the safe area's padding, in CSS pixels, and a length
  // touch.css sets on it (a bare number of CSS pixels).
  function stageRoom() {
    var style = getComputedStyle(stage);
    return {
      width: stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
      height: stage.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom),
      keep: function (name) { return parseFloat(style.getPropertyValue(name)) || 0; }
    };
  }

  // The canvas as large as its room allows (see the top of this file), in device
  // pixels, so a whole multiple stays sharp on a high-density screen; the module
  // told which layout it is. Runs before SDL's own resize handler, which then
  // sizes the canvas's pixels to this box.
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var touch = window.quivalineTouch && window.quivalineTouch.shown();
    var pictureWidth = WIDTH, pictureHeight = HEIGHT, share = WHOLE_SHARE;
    var width, height;
    if (!touch) {
      layout = NUMBERS.LAYOUT_DESKTOP;
      width = window.innerWidth;
      height = window.innerHeight - controls.offsetHeight - 8;
    } else {
      var room = stageRoom();
      share = TOUCH_SHARE;
      if (window.innerHeight >= window.innerWidth) {
        layout = NUMBERS.LAYOUT_UPRIGHT;
        pictureWidth = FIELD_WIDTH;
        pictureHeight = UPRIGHT_HEIGHT;
        width = room.width;
        height = room.height - room.keep("--controls-below");
      } else {
        layout = NUMBERS.LAYOUT_SIDEWAYS;
        width = room.width - 2 * room.keep("--controls-beside");
        height = room.height;
      }
    }
    width *= ratio;
    height *= ratio;
    var scale = Math.max(Math.min(width / pictureWidth, height / pictureHeight), 0.25);
    var whole = Math.floor(scale);
    if (whole >= 1 && whole >= share * scale) scale = whole;
    canvas.style.width = Math.floor(pictureWidth * scale) / ratio + "px";
    canvas.style.height = Math.floor(pictureHeight * scale) / ratio + "px";
    tellLayout();
  }

  // Before the game's first frame (onRuntimeInitialized) and after every fit().
  function tellLayout() {
    var module = window.Module;
    if (module && module._quivaline_page_layout && !ended) module._quivaline_page_layout(layout);
  }

  // CSS pixels per frame pixel of the field as shown: in an upright play frame the
  // field spans the canvas's width; otherwise the whole frame does.
  function fieldScale() {
    var shown = canvas.getBoundingClientRect().width;
    return shown / (layout === NUMBERS.LAYOUT_UPRIGHT && playFrame ? FIELD_WIDTH : WIDTH);
  }

  // The message over the page; with a button (labelled `button`, "Play again"
  // unless said) that reloads the page.
  function show(message, detail, offerAgain, button) {
    running = false;
    statusText.textContent = message;
    progress.hidden = true;
    details.textContent = detail || "";
    details.hidden = !detail;
    again.textContent = button || "Play again";
    again.hidden = !offerAgain;
    overlay.hidden = false;
    if (offerAgain) again.focus();
  }

  function resume() {
    running = true;
    overlay.hidden = true;
    canvas.focus();
  }

  function fail(message, detail) {
    if (!overlay.hidden && again.hidden === false) return;  // the first failure says most
    show(message, detail, true);
  }

  function focusGame() {
    if (running) canvas.focus();
  }

  function missingFeature() {
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
      return "This browser cannot run WebAssembly, which the game is made of. " +
             "A current Firefox, Chrome, Edge or Safari can.";
    }
    if (typeof DecompressionStream !== "function") {
      return "This browser is too old to unpack the game's pictures. " +
             "A current Firefox, Chrome, Edge or Safari can.";
    }
    return "";
  }

  var NO_WEBGL = "This browser has WebGL switched off or cannot use the graphics card, and the " +
                 "game draws with WebGL. Turning on hardware acceleration in the browser's " +
                 "settings usually helps.";

  // Whether the browser gives a WebGL context, asked first in a worker: making the
  // first context of a page waits for the GPU process to start and set itself up,
  // which on a phone held the page's thread for most of a second, with the loading
  // message frozen. Only where the worker cannot tell (no OffscreenCanvas, no
  // WebGL there, workers from blob: addresses forbidden) does the page's own
  // thread make one, and its answer counts.
  function webglWorks() {
    function here() {
      var probe = document.createElement("canvas");
      return !!(probe.getContext("webgl") || probe.getContext("experimental-webgl"));
    }
    if (typeof OffscreenCanvas !== "function" || typeof Worker !== "function") {
      return Promise.resolve(here());
    }
    return new Promise(function (resolve) {
      var source = "postMessage(!!new OffscreenCanvas(1, 1).getContext('webgl'));";
      var address = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
      var worker;
      function answer(works) {
        worker.terminate();
        URL.revokeObjectURL(address);
        resolve(works || here());
      }
      try {
        worker = new Worker(address);
      } catch (error) {
        URL.revokeObjectURL(address);
        return resolve(here());
      }
      worker.onmessage = function (event) { answer(event.data === true); };
      worker.onerror = function (event) {
        event.preventDefault();
        answer(false);
      };
    });
  }

  // A new task of the page's thread, so the browser can paint and take input
  // between two pieces of work (setTimeout would wait 4 ms after a few in a row).
  function nextTask() {
    return new Promise(function (resolve) {
      var channel = new MessageChannel();
      channel.port1.onmessage = function () { resolve(); };
      channel.port2.postMessage(0);
    });
  }

  // The game's WebGL context, made on its canvas while the files download and
  // handed to the module (Module.preinitializedWebGLContext, cmake/web.cmake),
  // which would otherwise make it in the middle of its start: on a phone's CPU
  // making it and switching on its extensions held the thread 0.3 to 0.4 s.
  // Here the context is made in a task of its own and the extensions a few a
  // task. The attributes are those the module's SDL asks for (a context's are
  // fixed when it is made); the extensions those the module switches on itself,
  // which then come back at once.
  var CONTEXT_ATTRIBUTES = { alpha: false, depth: true, stencil: false, antialias: false };
  var EXTENSION_SLICE = 4;
  function prepareGraphics() {
    return nextTask().then(function () {
      // Sized first as SDL sizes it when it makes its window (its CSS box times
      // the pixel ratio, truncated), which then changes nothing: each new size of
      // a canvas with a context reallocates its drawing buffer, 40 to 160 ms on a
      // phone's CPU.
      var box = canvas.getBoundingClientRect(), ratio = window.devicePixelRatio || 1;
      canvas.width = Math.floor(box.width * ratio);
      canvas.height = Math.floor(box.height * ratio);
      var gl = canvas.getContext("webgl", CONTEXT_ATTRIBUTES);
      if (!gl) return null;
      var names = (gl.getSupportedExtensions() || []).filter(function (name) {
        return name.indexOf("lose_context") < 0 && name.indexOf("debug") < 0;
      });
      function enable(from) {
        if (from >= names.length) return gl;
        return nextTask().then(function () {
          names.slice(from, from + EXTENSION_SLICE).forEach(function (name) { gl.getExtension(name); });
          return enable(from + EXTENSION_SLICE);
        });
      }
      return enable(0);
    });
  }

  // The first two bytes of a gzip stream; the data file packed as it is starts
  // with a picture or the font, never with these.
  function isGzip(bytes) {
    return bytes.length >= 2 && bytes[0] === 0x1f && bytes[1] === 0x8b;
  }

  // An error that says the file arrived but is not whole.
  function damaged(message) {
    var error = new Error(message);
    error.damaged = true;
    return error;
  }

  // The game's files that the page downloads itself, and what has come of them.
  // The total shows once every file's response has said its length; without one,
  // the bar stays indeterminate and the line counts what came. A host that
  // compresses a file as it sends it gives the length of its own bytes, not of
  // the file that comes out of them: that length does not count.
  var DOWNLOADS = 2;  // the data file and the module
  // Compressed bytes unpacked in one task. The pictures unpack to five times
  // their packed size on the whole, but a stretch of one colour to many times
  // more: 64 kB unpacked to megabytes in one task of 320 ms on a phone's CPU
  // (bench/web_load.mjs).
  var UNPACK_SLICE = 16384;
  // Bytes of the module handed to its compiler in one task.
  var COMPILE_SLICE = 65536;
  var sizes = { loaded: 0, total: 0, known: 0 };

  function showProgress() {
    if (progress.hidden) return;  // a message in its place (show())
    var total = sizes.known === DOWNLOADS ? sizes.total : 0;
    if (total) {
      progress.max = total;
      progress.value = Math.min(sizes.loaded, total);
    }
    statusText.textContent = "Loading the game\u2026 " + megabytes(sizes.loaded) +
      (total ? " of " + megabytes(total) : "") + " MB";
  }

  // Fetches one of those files; resolves with a reader of its body, whose every
  // part is counted into the progress as it is read.
  function download(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ": " + response.status + " " + response.statusText);
      var length = response.headers.get("Content-Encoding") ? 0 :
                   Number(response.headers.get("Content-Length")) || 0;
      if (length) {
        sizes.total += length;
        sizes.known += 1;
      }
      showProgress();
      var reader = response.body.getReader();
      return {
        read: function () {
          return reader.read().then(function (part) {
            if (!part.done) {
              sizes.loaded += part.value.length;
              showProgress();
            }
            return part;
          });
        }
      };
    });
  }

  // Fetches the data file and unpacks it as it comes in when it is stored
  // compressed (cmake/web.cmake): the browser's own DecompressionStream, fed a
  // part at a time, each in a task of its own, so no one task of the page's thread
  // unpacks the whole file even when it all arrives at once. The module takes the
  // result from here through Module.getPreloadedPackage instead of fetching the
  // file itself.
  function fetchData(name) {
    return download(name).then(function (reader) {
      var chunks = [], loaded = 0;
      var unpack = null, unpacked = null;
      // A part as large as a fast network gives unpacks to megabytes: it is fed
      // in slices, each in its own task.
      function unpackInSlices(bytes, from) {
        if (from >= bytes.length) return Promise.resolve();
        return unpack.ready.then(function () {
          return unpack.write(bytes.subarray(from, from + UNPACK_SLICE));
        }).then(nextTask).then(function () { return unpackInSlices(bytes, from + UNPACK_SLICE); });
      }
      function pump() {
        return reader.read().then(function (part) {
          if (part.done) {
            if (unpack) return unpack.close().then(function () { return unpacked; });
            var all = new Uint8Array(loaded), at = 0;
            chunks.forEach(function (chunk) { all.set(chunk, at); at += chunk.length; });
            return all.buffer;
          }
          if (loaded === 0 && isGzip(part.value)) {
            var stream = new DecompressionStream("gzip");
            unpack = stream.writable.getWriter();
            unpacked = new Response(stream.readable).arrayBuffer();
            // Seen by whoever waits on the writer: a short or broken stream
            // fails both, and only one failure is wanted.
            unpacked.catch(function () {});
          }
          loaded += part.value.length;
          if (!unpack) {
            chunks.push(part.value);
            return pump();
          }
          return unpackInSlices(part.value, 0).then(pump);
        });
      }
      return pump().catch(function (error) {
        if (!unpack || error.damaged) throw error;
        throw damaged("The game's data file is damaged: " + name + " could not be unpacked (" +
                      error.message + "). Reloading may help; if not, the files on the server " +
                      "are incomplete.");
      });
    });
  }

  // Fetches the module and compiles it as it comes in, from the page's start,
  // beside the data file, so that both count in the progress and the module is
  // ready when the data file is. Its type is set here, so a host that sends it
  // as anything but application/wasm still has it compiled while it streams.
  // Module.instantiateWasm hands the result to the script. The browser takes the
  // streamed bytes in on the page's thread as they are handed over: a megabyte of
  // them at once, as a fast host gives, held it for a third of a second on a
  // phone's CPU, so they go COMPILE_SLICE bytes a task.
  function compileModule(name) {
    return download(name).then(function (reader) {
      var part = null, at = 0;
      var body = new ReadableStream({
        pull: function (controller) {
          var next = part ? Promise.resolve(false) : reader.read().then(function (read) {
            part = read.done ? null : read.value;
            at = 0;
            return read.done;
          });
          return next.then(function (done) {
            if (done) return controller.close();
            controller.enqueue(part.subarray(at, at + COMPILE_SLICE));
            at += COMPILE_SLICE;
            if (at >= part.length) part = null;
            return nextTask();
          });
        }
      });
      var response = new Response(body, { headers: { "Content-Type": "application/wasm" } });
      if (typeof WebAssembly.compileStreaming === "function") {
        return WebAssembly.compileStreaming(response);
      }
      return response.arrayBuffer().then(WebAssembly.compile);
    });
  }

  function megabytes(bytes) {
    return (bytes / 1e6).toFixed(1);
  }

  // The browser took the game's WebGL context away (the GPU process restarted, the
  // phone needed the memory). The game pauses and keeps its run; the page says what
  // is going on, and offers a reload only when the browser does not give the
  // context back.
  var restoreWait = null;
  function graphicsLost() {
    if (!running) return;
    show("Restoring the graphics\u2026", "", false);
    clearTimeout(restoreWait);
    restoreWait = setTimeout(function () {
      show("The browser has not given the game its graphics back. Reloading the page " +
           "starts the game again.", "", true, "Reload");
    }, RESTORE_WAIT_MS);
  }

  function graphicsRestored() {
    if (restoreWait === null) return;
    clearTimeout(restoreWait);
    restoreWait = null;
    resume();
  }

  // The craft lost hit points (Module.onCraftHit). Not where the browser cannot
  // vibrate, not while the page is hidden (the buzz would come from nowhere), not
  // when the player switched it off on the touch controls.
  function craftHit() {
    var touch = window.quivalineTouch;
    if (typeof navigator.vibrate !== "function" || document.hidden) return;
    if (touch && !touch.vibrates()) return;
    navigator.vibrate(HIT_VIBRATION_MS);
  }

  function start(data, dataName, compiled, context) {
    window.Module = {
      canvas: canvas,
      preinitializedWebGLContext: context || undefined,
      print: function (text) { console.log(text); },
      printErr: function (text) { console.error(text); errors.push(text); },
      getPreloadedPackage: function (name, size) {
        if (data.byteLength !== size) {
          fail("The game's data file is damaged: " + dataName + " holds " + data.byteLength +
               " bytes where " + size + " were expected. Reloading may help; if not, the " +
               "files on the server are incomplete.");
          throw new Error("data file of the wrong size");
        }
        return data;
      },
      // The module compiled by the page (compileModule); its instance goes to the
      // script's own receiver, which returns nothing useful until then.
      instantiateWasm: function (imports, receive) {
        compiled.then(function (module) {
          return WebAssembly.instantiate(module, imports).then(function (instance) {
            receive(instance, module);
          });
        }).catch(function (error) {
          fail("The game's module could not be started.", String(error && error.message || error));
        });
        return {};
      },
      onRuntimeInitialized: tellLayout,
      // The game loads in slices, handing the thread back between them
      // (module_library.js): the overlay says "Starting..." until the first frame
      // is there to show.
      onGameShown: function () {
        resume();
        nextTask().then(keepForOffline);
      },
      onExit: function (code) {
        ended = true;
        if (code === 0) {
          show("The game has ended.", "", true);
        } else {
          fail("The game could not go on (exit code " + code + ").", errors.join("\n"));
        }
      },
      onAbort: function (what) {
        ended = true;
        fail("The game stopped with an error.", String(what) + "\n" + errors.join("\n"));
      },
      onGraphicsLost: graphicsLost,
      onGraphicsRestored: graphicsRestored,
      onCraftHit: craftHit,
      onPlayFrameShown: function (shown) { playFrame = shown; }
    };
    var script = document.createElement("script");
    script.src = SCRIPT;
    script.onerror = function () { fail("The game's script " + SCRIPT + " could not be loaded."); };
    document.body.appendChild(script);
  }

  window.addEventListener("resize", fit);
  window.addEventListener("keydown", function (event) {
    if (running && KEPT_KEYS.indexOf(event.code) >= 0) event.preventDefault();
  }, true);
  // No menu on the canvas; while the touch controls are shown, none anywhere: a long
  // press would open one under the thumb.
  document.addEventListener("contextmenu", function (event) {
    var touch = window.quivalineTouch;
    if (event.target === canvas || (touch && touch.shown())) event.preventDefault();
  });
  canvas.addEventListener("pointerdown", focusGame);
  // Fingers still down when the page is hidden would hold their keys until touched
  // again; shown again, the canvas takes the keys back.
  document.addEventListener("visibilitychange", function () {
    if (document.hidden && window.quivalineTouch) window.quivalineTouch.releaseAll();
    focusGame();
  });
  // The module ends by throwing its exit status through the browser's stack; that
  // is onExit's business, not an error.
  function isExit(error) {
    return error && error.name === "ExitStatus";
  }
  window.addEventListener("error", function (event) {
    if (isExit(event.error)) return event.preventDefault();
    fail("The game stopped with an error.", String(event.message || event.error));
  });
  window.addEventListener("unhandledrejection", function (event) {
    if (isExit(event.reason)) return event.preventDefault();
    fail("The game stopped with an error.", String(event.reason));
  });
  again.addEventListener("click", function () { window.location.reload(); });
  window.quivalinePage = {
    fieldScale: fieldScale,
    shown: function () { return { layout: layout, playFrame: playFrame }; }
  };
  fit();
  // Shown from here on: its first paint had nothing to shift from.
  stage.classList.add("fitted");

  var missing = missingFeature();
  if (missing) {
    show(missing, "", false);
    return;
  }
  var dataName = SCRIPT.replace(/\.js$/, ".data");
  showProgress();
  var compiled = compileModule(SCRIPT.replace(/\.js$/, ".wasm"));
  // Failed here, seen by fail() below; the module waits on it in start().
  compiled.catch(function () {});
  var data = fetchData(dataName);
  data.catch(function () {});
  webglWorks().then(function (works) {
    if (!works) return show(NO_WEBGL, "", false);
    var graphics = prepareGraphics();
    return data.then(function (bytes) {
      return graphics.then(function (context) {
        start(bytes, dataName, compiled, context);
        return compiled;
      });
    }, function (error) {
      if (error && error.damaged) return fail(error.message);
      fail("The game's data file could not be loaded.", String(error && error.message || error));
    });
  }).then(function () {
    // Not over a message (show()) or the running game.
    if (overlay.hidden || progress.hidden) return;
    statusText.textContent = "Starting\u2026";
    progress.removeAttribute("value");
  }, function (error) {
    fail("The game's module could not be loaded.", String(error && error.message || error));
  });
})();
