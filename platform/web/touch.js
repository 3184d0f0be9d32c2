// Touch controls for phones and tablets. A finger put down on the picture or the
// free space around the controls drags the craft by its own travel (the default),
// or, switched to the stick, a floating stick on the left (below the picture on the
// left, held upright); buttons on the right, and toggles for auto-fire, the stick
// and vibration. The buttons and the stick act as one more gamepad: every change
// is reported to the game through quivaline_touch_pad
// (platform/sdl/browser/exports.cpp) as SDL's pad buttons and a stick deflection,
// and the backend maps those onto the game's keys with the same table and stick as
// a real pad. The drag is reported through quivaline_touch_drag as the finger's
// travel in the frame's pixels, which the backend turns into direction keys toward
// the craft's place plus that travel (input/touch_drag.cpp); auto-fire through
// quivaline_touch_auto_fire while a finger steers. Keyboard and pads keep working
// beside them. The toggles last for the page's life: nothing is stored.
//
// Loaded after shared_numbers.js, whose numbers it shares with the game and
// touch.css, and before the page's own script (page.js), whose fit() places the
// canvas apart from the controls while they are shown.
"use strict";
window.quivalineTouch = (function () {
  var NUMBERS = window.quivalineNumbers;
  // Full deflection, in CSS pixels from where the thumb came down. Past it the
  // centre follows the thumb, so reversing never takes more than one such travel.
  var STICK_REACH = NUMBERS.STICK_REACH;
  // The game's own dead zone: within this share of the reach the stick holds
  // nothing, so a resting thumb does not creep the craft.
  var DEAD_ZONE = NUMBERS.STICK_DEAD_ZONE;
  // From the dead zone to here, in CSS pixels, the stick moves the craft slowly and
  // focused, as Left Shift does; further out, at full speed. Dodging through a
  // dense pattern takes small, careful movements anyway, so they get the precise
  // speed without a second finger.
  var SLOW_REACH = 32;
  // The pad button the game reads as Left Shift.
  var LEFT_SHOULDER = NUMBERS.PAD_LEFT_SHOULDER;
  // The game's frame, which the canvas shows whole unless the page's layout says
  // otherwise (fieldScale).
  var FRAME_WIDTH = NUMBERS.FRAME_WIDTH;

  var body = document.body;
  var stage = document.getElementById("stage");
  var canvas = document.getElementById("canvas");
  var move = document.getElementById("move");
  var moveLabel = move.querySelector("span");
  var base = document.getElementById("stick-base");
  var knob = document.getElementById("stick-knob");
  var fullscreen = document.getElementById("fullscreen");
  var overlay = document.getElementById("overlay");
  var toggles = {
    autoFire: document.getElementById("auto-fire"),
    stick: document.getElementById("stick-mode"),
    vibrate: document.getElementById("vibrate")
  };
  var shown = false;
  // Fingers on the controls by touch identifier: the pad button (-1 for the stick
  // or the drag, and while slid off every button).
  var fingers = {};
  var stick = null;  // { id, cx, cy, dx, dy } in the movement area's pixels
  // { id, x, y, scale, dx, dy }: where the finger came down in CSS pixels, CSS
  // pixels per frame pixel then, and its travel since in frame pixels.
  var drag = null;
  var sent = { buttons: 0, x: 0, y: 0, drag: 0, dx: 0, dy: 0, autoFire: 0 };
  var reported = false;

  function show() {
    if (shown) return;
    shown = true;
    body.classList.add("touch");
    fullscreen.hidden = !document.fullscreenEnabled;
    // The page's fit() and SDL's own handler place the canvas anew.
    window.dispatchEvent(new Event("resize"));
  }

  function on(toggle) {
    return toggle.getAttribute("aria-pressed") === "true";
  }

  // CSS pixels per frame pixel of the field as the page shows it: one pixel of
  // the finger's travel moves the craft by 1 / fieldScale() frame pixels. The
  // page's layout says when it knows (window.quivalinePage.fieldScale); otherwise
  // the canvas shows the whole frame across its width.
  function fieldScale() {
    var page = window.quivalinePage;
    if (page && page.fieldScale) return page.fieldScale();
    return canvas.getBoundingClientRect().width / FRAME_WIDTH || 1;
  }

  // The SDL pad button a control holds, by the name in its data-pad.
  function padNumber(control) {
    return NUMBERS[control.dataset.pad];
  }

  function padButton(element) {
    var button = element && element.closest && element.closest("[data-pad]");
    return button ? padNumber(button) : -1;
  }

  // The pad as the fingers now hold it, told to the game when it changed. The
  // overlay covers the page whenever the game is not running, and a call then
  // would reach a module that is not there or has ended.
  function report() {
    var buttons = 0, x = 0, y = 0;
    var dragged = drag ? 1 : 0, dx = drag ? drag.dx : 0, dy = drag ? drag.dy : 0;
    var autoFire = (stick || drag) && on(toggles.autoFire) ? 1 : 0;
    Object.keys(fingers).forEach(function (id) {
      if (fingers[id] >= 0) buttons |= 1 << fingers[id];
    });
    if (stick) {
      x = stick.dx / STICK_REACH;
      y = stick.dy / STICK_REACH;
      var length = Math.hypot(stick.dx, stick.dy);
      if (length >= DEAD_ZONE * STICK_REACH && length < SLOW_REACH) buttons |= 1 << LEFT_SHOULDER;
    }
    document.querySelectorAll("[data-pad]").forEach(function (element) {
      element.classList.toggle("held", (buttons >> padNumber(element) & 1) !== 0);
    });
    var module = window.Module;
    if (!module || !module.calledRun || !overlay.hidden) {
      reported = false;
      return;
    }
    if (!reported || buttons !== sent.buttons || x !== sent.x || y !== sent.y) {
      module._quivaline_touch_pad(buttons, x, y);
    }
    if (!reported || dragged !== sent.drag || dx !== sent.dx || dy !== sent.dy) {
      module._quivaline_touch_drag(dragged, dx, dy);
    }
    if (!reported || autoFire !== sent.autoFire) module._quivaline_touch_auto_fire(autoFire);
    sent.buttons = buttons;
    sent.x = x;
    sent.y = y;
    sent.drag = dragged;
    sent.dx = dx;
    sent.dy = dy;
    sent.autoFire = autoFire;
    reported = true;
  }

  function drawStick() {
    base.hidden = knob.hidden = !stick;
    move.classList.toggle("held", !!(stick || drag));
    if (!stick) return;
    base.style.transform = "translate(" + stick.cx + "px," + stick.cy + "px)";
    knob.style.transform = "translate(" + (stick.cx + stick.dx) + "px," + (stick.cy + stick.dy) + "px)";
  }

  function moveStick(touch) {
    var box = move.getBoundingClientRect();
    var dx = touch.clientX - box.left - stick.cx, dy = touch.clientY - box.top - stick.cy;
    var length = Math.hypot(dx, dy);
    if (length > STICK_REACH) {
      stick.cx += dx * (1 - STICK_REACH / length);
      stick.cy += dy * (1 - STICK_REACH / length);
      dx *= STICK_REACH / length;
      dy *= STICK_REACH / length;
    }
    stick.dx = dx;
    stick.dy = dy;
  }

  // Where a finger put down steers: with the drag, anywhere on the stage but its
  // buttons (the picture and the free space around the controls); with the stick,
  // its own area but the toggles in it.
  function steersFrom(target) {
    if (!on(toggles.stick)) return stage.contains(target) && !target.closest("button");
    return move.contains(target) && !target.closest("button");
  }

  function touchStart(event) {
    show();
    var claimed = false;
    Array.prototype.forEach.call(event.changedTouches, function (touch) {
      var button = padButton(touch.target);
      if (button >= 0) {
        fingers[touch.identifier] = button;
        claimed = true;
      } else if (!stick && !drag && steersFrom(touch.target)) {
        if (on(toggles.stick)) {
          var box = move.getBoundingClientRect();
          stick = { id: touch.identifier, cx: touch.clientX - box.left,
                    cy: touch.clientY - box.top, dx: 0, dy: 0 };
        } else {
          drag = { id: touch.identifier, x: touch.clientX, y: touch.clientY,
                   scale: fieldScale(), dx: 0, dy: 0 };
        }
        fingers[touch.identifier] = -1;
        claimed = true;
      }
    });
    // Not for touches elsewhere: the toggles, the full-screen and "Play again"
    // buttons still take their taps.
    if (claimed) event.preventDefault();
    drawStick();
    report();
  }

  // A finger that slides from one button onto another moves the press with it.
  function touchMove(event) {
    event.preventDefault();
    Array.prototype.forEach.call(event.changedTouches, function (touch) {
      if (!(touch.identifier in fingers)) return;
      if (stick && stick.id === touch.identifier) {
        moveStick(touch);
      } else if (drag && drag.id === touch.identifier) {
        drag.dx = (touch.clientX - drag.x) / drag.scale;
        drag.dy = (touch.clientY - drag.y) / drag.scale;
      } else {
        fingers[touch.identifier] = padButton(document.elementFromPoint(touch.clientX, touch.clientY));
      }
    });
    drawStick();
    report();
  }

  function touchEnd(event) {
    var claimed = false;
    Array.prototype.forEach.call(event.changedTouches, function (touch) {
      if (!(touch.identifier in fingers)) return;
      claimed = true;
      delete fingers[touch.identifier];
      if (stick && stick.id === touch.identifier) stick = null;
      if (drag && drag.id === touch.identifier) drag = null;
    });
    if (claimed && event.cancelable) event.preventDefault();
    drawStick();
    report();
  }

  // Fingers still down when the page loses them (another app in front) would
  // otherwise hold their keys until touched again.
  function releaseAll() {
    fingers = {};
    stick = null;
    drag = null;
    drawStick();
    report();
  }

  if (window.matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0) show();
  var active = { passive: false };
  document.addEventListener("touchstart", touchStart, active);
  document.addEventListener("touchmove", touchMove, active);
  document.addEventListener("touchend", touchEnd, active);
  document.addEventListener("touchcancel", touchEnd, active);
  window.addEventListener("blur", releaseAll);
  // A toggle flips on a tap; the finger steering meanwhile keeps its way until it
  // lifts, and auto-fire follows at once.
  Object.keys(toggles).forEach(function (name) {
    toggles[name].addEventListener("click", function () {
      toggles[name].setAttribute("aria-pressed", on(toggles[name]) ? "false" : "true");
      moveLabel.textContent = on(toggles.stick) ? "Stick" : "Drag to move";
      report();
    });
  });
  toggles.vibrate.hidden = typeof navigator.vibrate !== "function";
  fullscreen.addEventListener("click", function () {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else {
      document.documentElement.requestFullscreen().catch(function () {});
    }
  });

  // held() is what the game was last told; shown() for the page's fit() and,
  // with releaseAll(), for its listeners of the long press's menu and of a hidden
  // page, which serve the controls too; vibrates() for its hit's vibration.
  return {
    shown: function () { return shown; },
    releaseAll: releaseAll,
    vibrates: function () { return on(toggles.vibrate); },
    held: function () {
      return { buttons: sent.buttons, x: sent.x, y: sent.y, drag: sent.drag, dx: sent.dx,
               dy: sent.dy, autoFire: sent.autoFire };
    }
  };
})();
