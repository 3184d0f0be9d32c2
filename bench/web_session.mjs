// A long session of the web version on an emulated phone (390x844 CSS pixels at
// 3x, touch), in headless Chromium with WebGL on SwiftShader: random touches
// (drags on the movement area and the picture, the pad's buttons held, the
// toggles tapped, several fingers at once) and random keys (arrows, Z, X, C,
// Shift, Escape, Enter), from a seeded generator, for --minutes (30 by default).
// Every 10 s it samples the page's JavaScript heap after a forced collection,
// the module's memory, the bytes its allocator holds
// (Module._quivaline_heap_in_use) and the animation frames the game waited for
// since the sample before. It fails (exit status 1) when, after the first minute:
//
// - the JavaScript heap stayed more than HEAP_ALLOWANCE above the first
//   minute's figure at two samples in a row: a collection leaves some of the
//   page's own objects (compiled code, the protocol's replies) that come and
//   go by tens of KB, where a leak only climbs;
// - the module's memory grew at all: it grows only when the allocator has no
//   room left, by at least a fifth of its size;
// - the allocator held more than IN_USE_ALLOWANCE above the first minute's
//   figure at two samples in a row, or more at each of IN_USE_RISES samples in
//   a row: SDL's buffers grow to the busiest frame seen so far (one run took a
//   step of 256 KiB after 3½ minutes, once), a leak holds more and more;
// - a sample saw no frame (the game stopped), the game ended, or the page
//   reported an error (uncaught, or on its console).
//
// The frame counts depend on the machine's load, the memory figures do not.
// Not a test: it builds nothing and takes as long as it is told.
//
//   node bench/web_session.mjs <site folder> [--minutes N] [--seed N] [--out DIR] [--snapshots]
//
// The site folder is what scripts/web --build-only makes (<dir>/game/site).
// playwright-core comes from the browser tests' packages (tests/system/web/run.sh
// installs them beside the site, in <site>/../web-tests, or
// QUIVALINE_WEB_TEST_PACKAGES). With --out, every sample goes to
// <out>/web-session.json and the page as it ended to <out>/web-session.png;
// with --snapshots too, the page's heap after the first minute and at the end
// (heap-first-minute.heapsnapshot, heap-end.heapsnapshot; Chromium's DevTools
// compares them), to find what a growing heap holds.
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { decodePng } from "../tests/system/web/png.mjs";
import { startServer } from "../tests/system/web/serve.mjs";
import { spot } from "../tests/system/web/spots.mjs";

const HEAP_ALLOWANCE = 1 << 20;
const IN_USE_ALLOWANCE = 1 << 20;
const IN_USE_RISES = 6;
const SAMPLE_MS = 10000;
const SETTLE_MS = 60000;

function parseArguments(argv) {
  const options = { minutes: 30, seed: 1, out: null, site: null, snapshots: false };
  for (let i = 0; i < argv.length; ++i) {
    const name = argv[i];
    if (name === "--minutes") options.minutes = Number(argv[++i]);
    else if (name === "--seed") options.seed = Number(argv[++i]);
    else if (name === "--out") options.out = argv[++i];
    else if (name === "--snapshots") options.snapshots = true;
    else if (!options.site && !name.startsWith("--")) options.site = name;
    else options.site = null, options.bad = name;
  }
  if (!options.site || options.bad || !(options.minutes > 0) || !Number.isInteger(options.seed) ||
      (options.snapshots && !options.out)) {
    console.error("usage: node bench/web_session.mjs <site folder> [--minutes N] [--seed N] [--out DIR] [--snapshots]");
    process.exit(2);
  }
  return options;
}

const options = parseArguments(process.argv.slice(2));
const site = path.resolve(options.site);
const packages = process.env.QUIVALINE_WEB_TEST_PACKAGES || path.join(path.dirname(site), "web-tests");
const { chromium } = createRequire(path.join(packages, "package.json"))("playwright-core");

// mulberry32: small, seedable, and the same stream on every machine.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    next,
    between: (low, high) => low + next() * (high - low),
    pick: (weighted) => {
      let roll = next() * weighted.reduce((sum, [, weight]) => sum + weight, 0);
      for (const [value, weight] of weighted) if ((roll -= weight) < 0) return value;
      return weighted[weighted.length - 1][0];
    },
  };
}

// In the page before its scripts: every animation frame the game waits for
// (module_library.js asks for one after each present, and nothing else on the
// page does) is counted, those showing play and the turns into play too. The
// bench's own waits use the browser's function, kept as sessionRequestFrame.
function countFrames() {
  const counted = window.sessionFrames = { all: 0, play: 0, playStarts: 0, wasPlay: false };
  const request = window.sessionRequestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const play = !!(window.quivalinePage && window.quivalinePage.shown().playFrame);
    counted.all += 1;
    if (play) counted.play += 1;
    if (play && !counted.wasPlay) counted.playStarts += 1;
    counted.wasPlay = play;
    callback(time);
  });
}

// As the browser tests launch it (tests/system/web/page.mjs).
const browser = await chromium.launch({
  executablePath: process.env.QUIVALINE_CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
         "--autoplay-policy=no-user-gesture-required"],
});
const server = await startServer(site);
const page = await browser.newPage({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                     isMobile: true, hasTouch: true });
const errors = [];
const noteError = (what) => errors.push({ at: Math.round((Date.now() - started) / 1000), what });
let started = Date.now();
page.on("pageerror", (error) => noteError(`page error: ${error}`));
let consoleMessages = 0;
page.on("console", (message) => {
  ++consoleMessages;
  if (message.type() === "error") noteError(`console error: ${message.text()}`);
});
page.on("crash", () => noteError("the page crashed"));
await page.addInitScript(countFrames);
await page.goto(server.url);
await page.locator("#overlay").waitFor({ state: "hidden", timeout: 300000 });
const cdp = await page.context().newCDPSession(page);

// The page's state as the input and the samples need it.
const pageState = () => page.evaluate(() => ({
  frames: window.sessionFrames.all,
  playFrames: window.sessionFrames.play,
  playStarts: window.sessionFrames.playStarts,
  playFrame: window.quivalinePage.shown().playFrame,
  ended: document.getElementById("overlay").hidden ? null : document.getElementById("status").textContent,
  moduleBytes: window.Module.HEAP8 ? window.Module.HEAP8.buffer.byteLength : null,
  moduleInUse: window.Module._quivaline_heap_in_use ? window.Module._quivaline_heap_in_use() : null,
}));
const animationFrames = (count) => page.evaluate((count) => new Promise((resolve) => {
  const step = () => (--count <= 0 ? resolve() : window.sessionRequestFrame(step));
  window.sessionRequestFrame(step);
}), count);

// Fingers through the protocol (tests/system/web/touch_test.mjs does the same): a
// start or a move lists every finger down, an end the finger that lifts.
const fingers = new Map();  // id -> { x, y, until, moves, kind }
let nextFinger = 1;
const sendTouch = (type, points) => cdp.send("Input.dispatchTouchEvent", {
  type, touchPoints: [...points].map(([id, at]) => ({ id, x: at.x, y: at.y })) });
async function fingerDown(at, until, moves, kind) {
  const id = nextFinger++;
  fingers.set(id, { ...at, until, moves, kind });
  await sendTouch("touchStart", fingers);
  return id;
}
async function fingerUp(id) {
  const finger = fingers.get(id);
  fingers.delete(id);
  await sendTouch("touchEnd", [[id, finger]]);
}

const keysHeld = new Map();  // key -> release time
async function keyUp(key) {
  keysHeld.delete(key);
  await page.keyboard.up(key);
}

// The 640x480 frame as the phone shows a whole-frame screen (title, menus, pause,
// result): across the canvas's width, centred in its height (page.js's fit()).
// Only asked for on those screens; at the device's pixels, where the menu's thin
// cursor still has some.
async function frameShot() {
  const picture = decodePng(await page.locator("#canvas").screenshot());
  const scale = picture.width / 640;
  const top = (picture.height - 480 * scale) / 2;
  const count = ([x0, y0, w, h], test) => {
    let n = 0;
    for (let y = Math.floor(y0 * scale); y < (y0 + h) * scale; ++y) {
      for (let x = Math.floor(x0 * scale); x < (x0 + w) * scale; ++x) {
        const at = (Math.min(Math.floor(top + y), picture.height - 1) * picture.width + x) * 4;
        if (test(picture.rgba.subarray(at, at + 4))) ++n;
      }
    }
    return n;
  };
  return { count, area: ([, , w, h]) => w * h * scale * scale };
}
// The cursor's strokes, scaled, are grey as much as white; the menu's box behind
// it is dark.
const BRIGHT = ([r, g, b]) => r >= 140 && g >= 140 && b >= 140;
// The title's glowing name, over this box of the frame (tests/system/web/browser_test.mjs).
const CYAN = ([r, g, b]) => r <= 160 && g >= 200 && b >= 200;
const TITLE_NAME = [40, 60, 560, 110];
const TITLE_CYAN_SHARE = 0.03;

// Z (or the Fire button) on the title with its cursor on QUIT would end the game,
// and with it the session. The cursor moves only on Up and Down (keys, or the
// stick), so with every key and finger let go and a few frames for the game to
// see it, the screen shows where it stays; Z goes down only while the cursor is
// not on that row, and nothing else is pressed for a few frames after, so no
// arrow shares its frame. The pause menu's QUIT only returns to the title, and is
// left to chance.
let quitsAvoided = 0, menuPresses = 0;
async function chooseSafely(press) {
  if ((await pageState()).playFrame) return press();
  for (const key of [...keysHeld.keys()]) await keyUp(key);
  for (const id of [...fingers.keys()]) await fingerUp(id);
  await animationFrames(4);
  const { count, area } = await frameShot();
  const onTitle = count(TITLE_NAME, CYAN) > TITLE_CYAN_SHARE * area(TITLE_NAME);
  if (onTitle && count(spot("cursor_quit"), BRIGHT) > count(spot("cursor_first_row"), BRIGHT)) {
    ++quitsAvoided;
    return;
  }
  await press();
  ++menuPresses;
  await animationFrames(4);
}

const random = generator(options.seed);
const KEYS = [["ArrowUp", 3], ["ArrowDown", 3], ["ArrowLeft", 3], ["ArrowRight", 3], ["z", 6],
              ["x", 1], ["c", 0.5], ["Shift", 1.5], ["Escape", 0.3], ["Enter", 0.5]];
const BUTTONS = [["PAD_A", 3], ["PAD_B", 1], ["PAD_LEFT_SHOULDER", 2], ["PAD_START", 0.2]];
const TOGGLES = [["#auto-fire", 1], ["#stick-mode", 1], ["#vibrate", 1]];
const boxes = {};
for (const selector of ["#move", "#canvas", ...TOGGLES.map(([s]) => s),
                        ...BUTTONS.map(([name]) => `[data-pad='${name}']`)]) {
  boxes[selector] = await page.locator(selector).boundingBox();
}
const inside = (box) => ({ x: random.between(box.x + 4, box.x + box.width - 4),
                           y: random.between(box.y + 4, box.y + box.height - 4) });
const counts = { keys: 0, drags: 0, buttons: 0, toggles: 0 };

// One input step: lets go of whatever is due, moves the steering fingers a little,
// then maybe starts something new.
async function step(now) {
  for (const [key, until] of keysHeld) if (now >= until) await keyUp(key);
  for (const [id, finger] of fingers) if (now >= finger.until) await fingerUp(id);
  const moving = [...fingers].filter(([, finger]) => finger.moves);
  if (moving.length > 0) {
    for (const [, finger] of moving) {
      finger.x = Math.min(Math.max(finger.x + random.between(-40, 40), 1), 389);
      finger.y = Math.min(Math.max(finger.y + random.between(-40, 40), 1), 843);
    }
    await sendTouch("touchMove", fingers);
  }
  if (random.next() < 0.5) return;
  const what = random.pick([["key", 6], ["drag", 2], ["button", 3], ["toggle", 0.15]]);
  if (what === "key") {
    const key = random.pick(KEYS);
    if (keysHeld.has(key)) return;
    const until = now + random.between(30, key === "z" || key.startsWith("Arrow") ? 2000 : 600);
    const press = async () => {
      await page.keyboard.down(key);
      keysHeld.set(key, until);
    };
    await (key === "z" ? chooseSafely(press) : press());
    ++counts.keys;
  } else if (what === "drag") {
    if ([...fingers.values()].some((finger) => finger.moves)) return;
    const on = random.next() < 0.7 ? "#move" : "#canvas";
    await fingerDown(inside(boxes[on]), now + random.between(100, 4000), true, on);
    ++counts.drags;
  } else if (what === "button") {
    const name = random.pick(BUTTONS);
    if ([...fingers.values()].some((finger) => finger.kind === name)) return;
    const press = () => fingerDown(inside(boxes[`[data-pad='${name}']`]),
                                   now + random.between(30, 1500), false, name);
    await (name === "PAD_A" ? chooseSafely(press) : press());
    ++counts.buttons;
  } else {
    // A tap: down and up at once, which the browser turns into a click.
    const id = await fingerDown(inside(boxes[random.pick(TOGGLES)]), now, false, "toggle");
    await fingerUp(id);
    ++counts.toggles;
  }
}

// Samples: the heap after a forced collection, the module's memory, the frames
// since the sample before.
const samples = [];
let lastFrames = (await pageState()).frames;
async function sample() {
  await cdp.send("HeapProfiler.collectGarbage");
  const heap = await cdp.send("Runtime.getHeapUsage");
  const state = await pageState();
  const entry = { second: Math.round((Date.now() - started) / 1000), heapUsed: heap.usedSize,
                  moduleBytes: state.moduleBytes, moduleInUse: state.moduleInUse,
                  frames: state.frames - lastFrames, playFrame: state.playFrame };
  lastFrames = state.frames;
  samples.push(entry);
  console.log(`${entry.second} s: heap ${(entry.heapUsed / 1e6).toFixed(2)} MB, module ` +
              `${(entry.moduleBytes / 1e6).toFixed(1)} MB (${(entry.moduleInUse / 1e6).toFixed(3)} MB in use), ` +
              `${entry.frames} frames${entry.playFrame ? " in play" : ""}, ` +
              `${errors.length} errors` + (state.ended ? ", the game ended" : ""));
  if (state.ended) noteError(`the game ended, the page says: ${state.ended}`);
  return state.ended;
}

// Chromium's heap snapshot, in the chunks the protocol sends it.
async function heapSnapshot(name) {
  const file = fs.openSync(path.join(options.out, name), "w");
  const write = ({ chunk }) => fs.writeSync(file, chunk);
  cdp.on("HeapProfiler.addHeapSnapshotChunk", write);
  await cdp.send("HeapProfiler.takeHeapSnapshot", { reportProgress: false });
  cdp.off("HeapProfiler.addHeapSnapshotChunk", write);
  fs.closeSync(file);
}
if (options.out) fs.mkdirSync(options.out, { recursive: true });

started = Date.now();
const end = started + options.minutes * 60000;
let snapshotTaken = false;
let nextSample = started + SAMPLE_MS;
for (;;) {
  const now = Date.now();
  if (now >= nextSample) {
    if (await sample()) break;
    if (options.snapshots && !snapshotTaken && now - started >= SETTLE_MS) {
      await heapSnapshot("heap-first-minute.heapsnapshot");
      snapshotTaken = true;
    }
    nextSample += SAMPLE_MS;
    if (nextSample > end) break;
  }
  await step(now);
  await page.waitForTimeout(random.between(20, 250));
}
for (const key of [...keysHeld.keys()]) await keyUp(key);
for (const id of [...fingers.keys()]) await fingerUp(id);
const finalState = await pageState();
if (options.snapshots) await heapSnapshot("heap-end.heapsnapshot");
if (options.out) {
  await page.screenshot({ path: path.join(options.out, "web-session.png"), scale: "css" });
}
await browser.close();
server.stop();

// The verdict, against the first sample at or after the first minute.
const settled = samples.find((entry) => entry.second * 1000 >= SETTLE_MS) || samples[samples.length - 1];
const after = samples.filter((entry) => entry.second > settled.second);
const last = samples[samples.length - 1];
// The largest rise of a figure over the first minute's, and whether it stayed
// above the allowance at two samples in a row.
function growth(field, allowance) {
  const rises = after.map((entry) => entry[field] - settled[field]);
  return { most: Math.max(0, ...rises),
           held: rises.some((rise, i) => i > 0 && rise > allowance && rises[i - 1] > allowance) };
}
const heap = growth("heapUsed", HEAP_ALLOWANCE);
const moduleMemory = growth("moduleBytes", 0);
const inUse = settled.moduleInUse === null ? null : growth("moduleInUse", IN_USE_ALLOWANCE);
const lowestFrames = Math.min(...samples.map((entry) => entry.frames));
const failures = [];
if (heap.held) failures.push(`the JavaScript heap stayed more than ${HEAP_ALLOWANCE} bytes above the first minute's`);
if (moduleMemory.most > 0) failures.push(`the module's memory grew by ${moduleMemory.most} bytes`);
if (inUse && inUse.held) failures.push(`the module's allocator held more than ${IN_USE_ALLOWANCE} bytes above the first minute's`);
const inUseRising = settled.moduleInUse !== null && [settled, ...after].some((entry, i, all) =>
  i >= IN_USE_RISES && all.slice(i - IN_USE_RISES, i + 1).every((each, j, run) =>
    j === 0 || each.moduleInUse > run[j - 1].moduleInUse));
if (inUseRising) failures.push(`the module's allocator held more at ${IN_USE_RISES} samples in a row`);
if (lowestFrames === 0) failures.push("a sample saw no frame");
if (errors.length > 0) failures.push(`${errors.length} errors`);
const report = {
  minutes: options.minutes, seed: options.seed, samples: samples.length,
  firstMinute: settled, last,
  growth: { heap: heap.most, moduleMemory: moduleMemory.most, moduleInUse: inUse && inUse.most },
  lowestFrames,
  frames: { all: finalState.frames, play: finalState.playFrames, playStarts: finalState.playStarts },
  inputs: counts, menuPresses, quitsAvoided, consoleMessages, errors: errors.slice(0, 20), failures,
};
if (options.out) {
  fs.writeFileSync(path.join(options.out, "web-session.json"), JSON.stringify({ ...report, all: samples }, null, 2) + "\n");
}
console.log(JSON.stringify(report, null, 2));
process.exit(failures.length > 0 ? 1 : 0);
