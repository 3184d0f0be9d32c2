// The page's touch controls (platform/web/touch.js) on phones and tablets: where
// they sit beside the picture on each device, the game played from the title by
// touch alone, the craft dragged by the finger's travel with auto-fire, the stick
// switched in its place, several fingers at once, a finger sliding between
// buttons, no browser gesture getting through, a hit's vibration, and no WebGL
// call in play that waits for the GPU process while the frame is scaled to the
// phone. Touches go through the DevTools protocol, the only way to drag and to
// hold several fingers. Screenshots of the phone go to the
// output folder; the time from a touch to the frame that acts on it goes to
// touch-measurements.json for docs/performance.md.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { MAGENTA, grab, inPlay, measured, openPage, out, server, titleShown, useBrowser,
         waitFor } from "./page.mjs";
import { countWebGLWaits } from "./webgl_waits.mjs";

useBrowser("touch-measurements.json");

// SDL_GameControllerButton bits, as the page reports them to the game.
const FIRE = 1 << 0, SPECIAL = 1 << 1, SLOW = 1 << 9;

const phone = { deviceScaleFactor: 3, isMobile: true, hasTouch: true, anyScale: true };
const devices = [
  { name: "phone upright", touch: true, upright: true,
    context: { ...phone, viewport: { width: 390, height: 844 } } },
  { name: "phone sideways", touch: true, upright: false,
    context: { ...phone, viewport: { width: 844, height: 390 } } },
  { name: "tablet upright", touch: true, upright: true,
    context: { ...phone, deviceScaleFactor: 2, viewport: { width: 820, height: 1180 } } },
  { name: "desktop without touch", touch: false },
];

const overlaps = (a, b) =>
  a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

// Boxes of the canvas and of every control, in CSS pixels; null for a hidden one.
async function layout(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return r.width > 0 && r.height > 0 ? { x: r.x, y: r.y, width: r.width, height: r.height } : null;
    };
    const controls = {};
    for (const element of document.querySelectorAll("#move, #pad, #pad button, #pad-options button")) {
      controls[element.id || element.textContent.trim()] = box(element);
    }
    return { canvas: box(document.getElementById("canvas")), controls,
             hint: box(document.getElementById("controls")),
             viewport: { width: innerWidth, height: innerHeight } };
  });
}

// Where the controls must sit: beside the picture held sideways (movement left,
// buttons right), below it held upright; never over it, each button big enough
// for a thumb.
function checkTouchLayout(name, upright, { canvas, controls, hint, viewport }) {
  assert.equal(hint, null, `${name}: the keyboard hint shows`);
  assert.ok(canvas.x >= 0 && canvas.y >= 0 && canvas.x + canvas.width <= viewport.width + 0.5 &&
            canvas.y + canvas.height <= viewport.height + 0.5, `${name}: canvas off screen`);
  for (const [control, box] of Object.entries(controls)) {
    if (control === "Full screen" && !box) continue;
    assert.ok(box, `${name}: ${control} hidden`);
    assert.ok(!overlaps(box, canvas), `${name}: ${control} covers the picture`);
    if (control !== "move" && control !== "pad") {
      assert.ok(box.width >= 48 && box.height >= 48, `${name}: ${control} smaller than 48 px`);
    }
  }
  const { move, pad } = controls;
  if (upright) {
    assert.ok(canvas.y < 1, `${name}: the picture is not at the top`);
    assert.ok(move.y >= canvas.y + canvas.height - 0.5 && pad.x >= move.x + move.width - 0.5,
              `${name}: controls not below the picture, movement left of the buttons`);
  } else {
    assert.ok(move.x + move.width <= canvas.x + 0.5 && pad.x >= canvas.x + canvas.width - 0.5,
              `${name}: controls not beside the picture`);
  }
}

// Fingers on the page through the protocol: a start or a move lists every finger
// down, as a touch screen reports them; an end lists the fingers that lift.
async function touchScreen(page) {
  const cdp = await page.context().newCDPSession(page);
  const fingers = new Map();
  const send = (type, lifted = fingers) => cdp.send("Input.dispatchTouchEvent", {
    type, touchPoints: [...lifted].map(([id, at]) => ({ id, x: at.x, y: at.y })) });
  const lift = async (id) => {
    const lifted = new Map([[id, fingers.get(id)]]);
    fingers.delete(id);
    await send("touchEnd", lifted);
  };
  const centre = async (selector) => {
    const box = await page.locator(selector).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  };
  return {
    centre,
    down: async (id, at) => { fingers.set(id, at); await send("touchStart"); },
    move: async (id, at) => { fingers.set(id, at); await send("touchMove"); },
    up: lift,
    // Holds a finger on a control until the screen shows its effect, then lifts it
    // and lets a frame see it lifted: menus act on a key's edge.
    holdUntil: async (selector, what, check) => {
      fingers.set(99, await centre(selector));
      await send("touchStart");
      try {
        return await waitFor(page, what, check);
      } finally {
        await lift(99);
        await page.waitForTimeout(300);
      }
    },
  };
}

const held = (page) => page.evaluate(() => window.quivalineTouch.held());
const pressed = (page, selector) =>
  page.locator(selector).evaluate((toggle) => toggle.getAttribute("aria-pressed") === "true");

// Every navigator.vibrate call, kept in window.vibrations, in place of the phone's.
function vibrationLog() {
  window.vibrations = [];
  navigator.vibrate = (pattern) => { window.vibrations.push(pattern); return true; };
}
// The craft: its magenta ring, found as the 64-pixel box of the play field that
// holds most of that colour, then its centroid there. Enemy bullets share the
// colour here and there, so a centroid of the whole field would wander with them;
// each bullet holds a few pixels, the ring hundreds.
const RING_BOX = 64;
const clamp = (value, most) => Math.min(Math.max(Math.round(value), 0), most);
const ringNear = (shot, at) => at && shot.centroid(clamp(at.x - RING_BOX / 2, 360 - RING_BOX),
                                                   clamp(at.y - RING_BOX / 2, 480 - RING_BOX),
                                                   RING_BOX, RING_BOX, MAGENTA);
function craftAt(shot) {
  const x0 = 0, y0 = 0, w = 360, h = 480;
  const sums = new Int32Array((w + 1) * (h + 1));  // sums[y][x]: magenta pixels above and left
  for (let y = 0; y < h; ++y) {
    for (let x = 0; x < w; ++x) {
      const own = MAGENTA(shot.pixel(x0 + x, y0 + y)) ? 1 : 0;
      sums[(y + 1) * (w + 1) + x + 1] = own + sums[y * (w + 1) + x + 1] + sums[(y + 1) * (w + 1) + x] -
                                        sums[y * (w + 1) + x];
    }
  }
  let best = 0, at = null;
  for (let y = 0; y + RING_BOX <= h; y += 4) {
    for (let x = 0; x + RING_BOX <= w; x += 4) {
      const n = sums[(y + RING_BOX) * (w + 1) + x + RING_BOX] - sums[y * (w + 1) + x + RING_BOX] -
                sums[(y + RING_BOX) * (w + 1) + x] + sums[y * (w + 1) + x];
      if (n > best) { best = n; at = { x: x0 + x + RING_BOX / 2, y: y0 + y + RING_BOX / 2 }; }
    }
  }
  return ringNear(shot, ringNear(shot, at));
}
// Whether the craft stays where it was for half a second. Its picture changes
// while it was hit (it blinks, sparks fly), which moves the ring's centroid by a
// few pixels; a moving craft goes 5 pixels a frame, so half a second takes it
// tens of pixels away. Looked at on a few screenshots: a blink or spark misleads
// one of them, never all.
async function staysAt(page, at) {
  await page.waitForTimeout(500);
  for (let shot = 0; shot < 5; ++shot) {
    const now = craftAt(await grab(page));
    if (now && Math.abs(now.x - at.x) <= 10 && Math.abs(now.y - at.y) <= 10) return true;
  }
  await grab(page, "failed-craft-staying.png");
  return false;
}

// For the figure only: WebGL keeps the drawn frame, so that right after each
// animation frame the page can read where the craft was drawn; the time and
// animation frame of the stick's first movement are noted. A sample is how many
// animation frames after the movement the craft was first drawn elsewhere, and
// the milliseconds from the movement's event until that frame was drawn.
function frameProbe() {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
    if (/webgl/.test(kind)) attributes = { ...attributes, preserveDrawingBuffer: true };
    return getContext.call(this, kind, attributes);
  };
  const probe = window.frameProbe = { frames: 0, watch: null };
  const scratch = document.createElement("canvas");
  scratch.width = 640;
  scratch.height = 480;
  const context = scratch.getContext("2d", { willReadFrequently: true });
  // The craft's magenta ring (as page.mjs's MAGENTA) in a 64-pixel box of the frame
  // around a place, which keeps most moving bullets out of the reading.
  const centroid = (x0, y0, w, h) => {
    const { data } = context.getImageData(x0, y0, w, h);
    let n = 0, sx = 0, sy = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] >= 180 && data[i + 1] <= 110 && data[i + 2] >= 120) {
        ++n;
        sx += (i / 4) % w;
        sy += Math.floor(i / 4 / w);
      }
    }
    return n ? { x: x0 + sx / n, y: y0 + sy / n } : null;
  };
  const ringNear = (at) => at && centroid(Math.round(at.x) - 32, Math.round(at.y) - 32, 64, 64);
  const drawn = () => context.drawImage(document.getElementById("canvas"), 0, 0, 640, 480);
  // From where the test found the craft, standing.
  probe.start = (at) => {
    drawn();
    probe.watch = { from: ringNear(at), touchAt: null, seen: null };
  };
  addEventListener("touchmove", () => {
    if (probe.watch && probe.watch.touchAt === null) {
      probe.watch.touchAt = performance.now();
      probe.watch.touchFrame = probe.frames;
    }
  }, true);
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => requestFrame((time) => {
    callback(time);
    probe.frames += 1;
    const frame = probe.frames;
    const watch = probe.watch;
    // After the game's frame, which runs in the promise jobs that follow the callback.
    if (watch && watch.touchAt !== null && !watch.seen) {
      setTimeout(() => {
        const now = performance.now();
        drawn();
        const ring = ringNear(watch.from);
        if (!watch.seen && ring && Math.abs(ring.x - watch.from.x) >= 2) {
          watch.seen = { frames: frame - watch.touchFrame, ms: now - watch.touchAt };
        }
      }, 0);
    }
  });
}

describe("touch controls", () => {
  for (const device of devices) {
    test(`${device.touch ? "sit beside the picture" : "stay hidden"}: ${device.name}`, async () => {
      const { page, problems } = await openPage(null, device.context);
      await page.goto(server.url);
      await waitFor(page, "title texts", titleShown);
      const boxes = await layout(page);
      if (device.touch) {
        checkTouchLayout(device.name, device.upright, boxes);
      } else {
        assert.ok(boxes.hint, "the keyboard hint is hidden on the desktop");
        for (const [control, box] of Object.entries(boxes.controls)) {
          assert.equal(box, null, `${control} shows on the desktop`);
        }
      }
      assert.deepEqual(problems, []);
      await page.close();
    });
  }

  test("play from the title by touch alone, on a phone turned both ways", async () => {
    const { page, problems } = await openPage(frameProbe, devices[1].context);
    await page.addInitScript(countWebGLWaits);
    await page.addInitScript(vibrationLog);
    await page.goto(server.url);
    await waitFor(page, "title texts", titleShown);
    const touch = await touchScreen(page);

    await touch.holdUntil("[data-pad='PAD_A']", "craft selection by Fire", (shot) => !titleShown(shot));
    await touch.holdUntil("[data-pad='PAD_A']", "stage 1 by Fire", inPlay);

    // Turned upright and back, the layout follows at once.
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForTimeout(300);
    checkTouchLayout("phone turned upright", true, await layout(page));
    await touch.down(1, await touch.centre("#move"));
    await touch.down(2, await touch.centre("[data-pad='PAD_A']"));
    await page.waitForTimeout(500);
    await page.screenshot({ path: path.join(out, "phone-portrait.png"), scale: "css" });
    await touch.up(2);
    await touch.up(1);
    await page.setViewportSize(devices[1].context.viewport);
    await page.waitForTimeout(300);
    checkTouchLayout("phone turned back", false, await layout(page));
    // A canvas other than 640x480 shows the frame texture, made the render target
    // again every frame: a wait for the GPU process there costs most of the
    // page's thread.
    await page.evaluate(() => { window.webglWaits = {}; });

    // A finger on the picture drags the craft by its travel in the field's pixels
    // (the whole frame across the canvas here), holding Fire while it is down.
    assert.equal(await pressed(page, "#stick-mode"), false, "the stick chosen at the start, not the drag");
    const frameScale = (await page.locator("#canvas").boundingBox()).width / 640;
    const picture = await touch.centre("#canvas");
    const start = craftAt(await grab(page));
    assert.ok(start, "no craft in the field");
    await touch.down(1, picture);
    await touch.move(1, { x: picture.x + 30, y: picture.y - 40 });
    const dragged = await held(page);
    assert.equal(dragged.drag, 1, "the drag not reported");
    assert.ok(Math.abs(dragged.dx - 30 / frameScale) < 0.01 && Math.abs(dragged.dy + 40 / frameScale) < 0.01,
              `travel reported as ${dragged.dx}, ${dragged.dy}`);
    assert.equal(dragged.autoFire, 1, "no auto-fire while dragging");
    const target = { x: start.x + dragged.dx, y: start.y + dragged.dy };
    const near = (at) => at && Math.abs(at.x - target.x) <= 4 && Math.abs(at.y - target.y) <= 4;
    await waitFor(page, "the craft dragged to its point", (shot) => near(craftAt(shot)));
    // It stops there, with the finger still down.
    assert.ok(await staysAt(page, target), "the craft did not stop on the finger's point");
    await touch.up(1);
    assert.deepEqual([(await held(page)).drag, (await held(page)).autoFire], [0, 0], "lifted, still held");
    // Auto-fire switched off: the drag holds no Fire; switched on again.
    await page.tap("#auto-fire");
    assert.equal(await pressed(page, "#auto-fire"), false);
    await touch.down(1, picture);
    await touch.move(1, { x: picture.x - 20, y: picture.y });
    assert.deepEqual([(await held(page)).drag, (await held(page)).autoFire], [1, 0], "Fire held with auto-fire off");
    await touch.up(1);
    await page.tap("#auto-fire");

    // Switched to the stick, without a reload: the picture no longer drags.
    await page.tap("#stick-mode");
    assert.equal(await pressed(page, "#stick-mode"), true);
    await touch.down(1, picture);
    await touch.move(1, { x: picture.x + 30, y: picture.y });
    assert.equal((await held(page)).drag, 0, "the picture drags with the stick chosen");
    await touch.up(1);

    const stick = await touch.centre("#move");
    const from = craftAt(await grab(page));
    assert.ok(from, "no craft in the field");
    // Inside the dead zone (12 px) the craft stays. What needs the craft comes first:
    // on a slow machine a craft that mostly stands still is shot down within a minute.
    await touch.down(1, stick);
    await touch.move(1, { x: stick.x + 8, y: stick.y });
    assert.ok(await staysAt(page, from), "the craft creeps in the dead zone");
    await touch.up(1);

    // A drag on the stick moves the craft that way; lifting the thumb stops it.
    await touch.down(1, stick);
    await touch.move(1, { x: stick.x, y: stick.y - 40 });
    assert.equal((await held(page)).autoFire, 1, "no auto-fire on the stick");
    await waitFor(page, "the craft moving up", (shot) => craftAt(shot) && craftAt(shot).y < from.y - 40);
    await touch.up(1);
    await page.waitForTimeout(300);
    const stopped = craftAt(await grab(page));
    assert.ok(stopped.y > 60, "the craft went all the way up: its stop would prove nothing");
    assert.ok(await staysAt(page, stopped), "the craft moves on after the thumb lifted");
    assert.deepEqual(await page.evaluate(() => window.webglWaits), {},
                     "WebGL calls in play that wait for the GPU process");

    // The stick, Fire and Slow at once.
    await touch.down(1, stick);
    await touch.move(1, { x: stick.x + 40, y: stick.y });
    await touch.down(2, await touch.centre("[data-pad='PAD_A']"));
    await touch.down(3, await touch.centre("[data-pad='PAD_LEFT_SHOULDER']"));
    const all = await held(page);
    assert.equal(all.buttons, FIRE | SLOW, "Fire and Slow not both held beside the stick");
    assert.ok(all.x > 0.8 && Math.abs(all.y) < 0.01, `stick at ${all.x}, ${all.y}`);
    await waitFor(page, "the craft moving right", (shot) => craftAt(shot) && craftAt(shot).x > stopped.x + 20);
    await page.screenshot({ path: path.join(out, "phone-landscape.png"), scale: "css" });
    await touch.up(3);
    await touch.up(1);

    // The figure: animation frames and milliseconds from a stick movement to the
    // frame that draws the craft moved, over a few drags each way.
    const samples = [];
    // A sample whose movement is not seen in time (the craft was shot down on a
    // slow machine) is left out rather than failing the test.
    for (const dx of [-40, 40, -40, 40, -40, 40]) {
      await touch.down(1, stick);
      await page.waitForTimeout(200);
      await page.evaluate((at) => window.frameProbe.start(at), craftAt(await grab(page)));
      await touch.move(1, { x: stick.x + dx, y: stick.y });
      const seen = await page.waitForFunction(() => window.frameProbe.watch.seen, null, { timeout: 5000 })
        .then((handle) => handle.jsonValue(), () => null);
      if (seen) samples.push(seen);
      await touch.up(1);
      await page.waitForTimeout(200);
    }
    measured.touchToFrame = samples;

    // How far the thumb goes: up to 32 px the stick holds Slow too, beyond that not.
    for (const [dx, slow] of [[8, 0], [20, SLOW], [40, 0]]) {
      await touch.down(1, stick);
      await touch.move(1, { x: stick.x + dx, y: stick.y });
      assert.equal((await held(page)).buttons & SLOW, slow, `Slow after a ${dx} px push`);
      await touch.up(1);
    }

    // A finger slides from Fire onto Special, then off every button.
    await touch.move(2, await touch.centre("[data-pad='PAD_B']"));
    assert.equal((await held(page)).buttons, SPECIAL, "the press did not follow the finger");
    const gap = await touch.centre("#pad-top");
    await touch.move(2, { x: gap.x, y: gap.y + 60 });
    assert.equal((await held(page)).buttons, 0, "a finger off the buttons still holds one");
    await touch.up(2);

    // A pinch, a double tap and a swipe on the picture move nothing.
    await touch.down(4, { x: picture.x - 20, y: picture.y });
    await touch.down(5, { x: picture.x + 20, y: picture.y });
    for (let step = 1; step <= 5; ++step) {
      await touch.move(4, { x: picture.x - 20 - 20 * step, y: picture.y - 10 * step });
      await touch.move(5, { x: picture.x + 20 + 20 * step, y: picture.y + 10 * step });
    }
    await touch.up(5);
    await touch.up(4);
    for (let tap = 0; tap < 2; ++tap) {
      await touch.down(6, picture);
      await touch.up(6);
    }
    await touch.down(7, { x: picture.x, y: 20 });
    for (let step = 1; step <= 5; ++step) await touch.move(7, { x: picture.x, y: 20 + 60 * step });
    await touch.up(7);
    await page.waitForTimeout(500);
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1],
                     "the page scrolled or zoomed");
    assert.equal((await held(page)).buttons, 0);

    // A hit buzzes briefly (the game calls the hook in a pass that cost hit
    // points); not with Vibrate off, nor while the page is hidden.
    const hitBuzzes = () => page.evaluate(() => {
      const before = window.vibrations.length;
      window.Module.onCraftHit();
      return window.vibrations.slice(before);
    });
    const buzz = await hitBuzzes();
    assert.equal(buzz.length, 1, "no vibration on a hit");
    assert.ok(buzz[0] > 0 && buzz[0] <= 100, `a vibration of ${buzz[0]} ms`);
    await page.tap("#vibrate");
    assert.deepEqual(await hitBuzzes(), [], "vibrates with Vibrate off");
    await page.tap("#vibrate");
    await page.evaluate(() => Object.defineProperty(document, "hidden", { configurable: true, get: () => true }));
    assert.deepEqual(await hitBuzzes(), [], "vibrates while hidden");

    assert.deepEqual(problems, []);
    await page.close();
  });
});
