// The page while it loads, from its first paint to the title: nothing on it moves,
// on the desktop and on a phone either way up, and the page's thread stays free
// for the browser on a slow phone, in the page's own loading and in the game's
// start. loading.mjs watches each load from inside the
// page. bench/web_load.mjs measures the same loads as figures.
// run.sh runs it with the other *_test.mjs files; page.mjs says what it needs.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { measured, openPage, server, site, useBrowser } from "./page.mjs";
import { watchLoading } from "./loading.mjs";

useBrowser("load-measurements.json");

const phone = { deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const devices = [
  { name: "desktop", viewport: { width: 800, height: 560 } },
  { name: "small phone upright", viewport: { width: 360, height: 640 }, ...phone },
  { name: "phone upright", viewport: { width: 390, height: 844 }, ...phone },
  { name: "phone sideways", viewport: { width: 844, height: 390 }, ...phone },
];

// Whatever a slow network does, the browser paints the markup before the page's
// script has run: held back here, the script comes well after that first paint.
const SCRIPT_DELAY_MS = 1000;

// Opens the site with the load watched and waits for the title; the page's
// record of the load (loading.mjs).
async function load(options, prepare = async () => {}) {
  const { page, problems } = await openPage(watchLoading, options);
  await page.addInitScript(watchThread);
  await prepare(page);
  await page.goto(server.url);
  const seen = await page.waitForFunction(() => window.quivalineLoading.title !== null &&
    window.quivalineLoading, null, { timeout: 120000, polling: 200 }).then((handle) => handle.jsonValue());
  return { page, problems, seen };
}

// What the page's own loading does on its thread, in window.pageThread:
//   unpacked     [task, bytes] for each write of compressed bytes into a stream
//                (the page's DecompressionStream), by the task it ran in
//   streamed     how many times the module was compiled from a stream
//   contexts     the id of each canvas a WebGL context was made for
function watchThread() {
  const seen = { unpacked: [], streamed: 0, contexts: [] };
  window.pageThread = seen;
  // A task's number: the first write in a task posts a message, which counts up.
  // The page's own next task comes from a message posted later, and messages are
  // handled in order, so two writes with one number ran in one task.
  let task = 0, counting = false;
  const channel = new MessageChannel();
  channel.port1.onmessage = () => { task += 1; counting = false; };
  const write = WritableStreamDefaultWriter.prototype.write;
  WritableStreamDefaultWriter.prototype.write = function (chunk) {
    if (!counting) {
      counting = true;
      channel.port2.postMessage(0);
    }
    seen.unpacked.push([task, chunk.byteLength]);
    return write.call(this, chunk);
  };
  for (const name of ["compileStreaming", "instantiateStreaming"]) {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      seen.streamed += 1;
      return original.apply(this, args);
    };
  }
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
    if (/webgl/.test(kind)) seen.contexts.push(this.id || "another canvas");
    return getContext.call(this, kind, ...rest);
  };
}

describe("a page that loads without a jump", () => {
  for (const device of devices) {
    test(`nothing moves from the first paint to the title: ${device.name}`, async () => {
      const { name, ...options } = device;
      const { page, problems, seen } = await load(options, (page) =>
        page.route("**/page.js", (route) =>
          new Promise((resolve) => setTimeout(resolve, SCRIPT_DELAY_MS)).then(() => route.continue())));
      const painted = await page.evaluate(() =>
        performance.getEntriesByType("paint").map((entry) => entry.startTime)[0]);
      assert.ok(painted !== undefined && painted < seen.title, `${name}: no paint before the title`);
      assert.equal(seen.shift, 0, `${name}: ${JSON.stringify(seen.shifts)}`);
      assert.deepEqual(problems, []);
      await page.close();
    });
  }

  // The causes of the long tasks the page's own loading had on a phone's CPU
  // (bench/web_load.mjs): a WebGL context made on the page's thread to learn
  // whether WebGL works, which holds it while the GPU process starts; the whole
  // data file unpacked in one task when the network hands it over at once; the
  // module fetched only once the data file was in.
  test("the page's own loading leaves its thread to the browser", async () => {
    const { name, ...options } = devices[2];
    const { page, problems } = await load(options);
    const thread = await page.evaluate(() => window.pageThread);
    const timing = await page.evaluate(() => Object.fromEntries(performance.getEntriesByType("resource")
      .map((entry) => [entry.name.split("/").pop(), { start: entry.startTime, end: entry.responseEnd }])));
    assert.deepEqual(thread.contexts, ["canvas"], "WebGL contexts made on the page's thread");
    const dataBytes = fs.statSync(path.join(site, "quivaline.data")).size;
    const byTask = new Map();
    for (const [task, bytes] of thread.unpacked) byTask.set(task, (byTask.get(task) || 0) + bytes);
    assert.equal(thread.unpacked.reduce((sum, [, bytes]) => sum + bytes, 0), dataBytes);
    assert.ok(Math.max(...byTask.values()) <= dataBytes / 4,
              `one task unpacked ${Math.max(...byTask.values())} of ${dataBytes} bytes`);
    assert.ok(thread.streamed >= 1, "the module was not compiled from a stream");
    assert.ok(timing["quivaline.wasm"].start < timing["quivaline.data"].end,
              "the module was fetched only after the data file");
    assert.deepEqual(problems, []);
    await page.close();
  });

  // The game's own start, from the module's instantiation to its first frame, was
  // one task of about 2 s on a phone's CPU (this machine slowed four times) even
  // with nothing else running. Sliced, it hands the thread back once at least
  // 25 ms of wall time have passed since the last time: 22 and 39 times in two
  // runs at load 4 to 6, more the busier the machine, about half as many on an
  // idle machine twice as fast. A start that lost its hand-backs has none (one
  // reached through a pointer would stop the game with "invalid state"
  // instead). The page keeps "Starting..." up until the first frame is there to
  // show.
  test("the game's start hands the thread back and shows the canvas with its first frame", async () => {
    const { name, ...options } = devices[2];
    const { page, problems } = await load(options, async (page) => {
      const cdp = await page.context().newCDPSession(page);
      await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
      await page.addInitScript(() => {
        document.addEventListener("DOMContentLoaded", () => {
          const overlay = document.getElementById("overlay");
          new MutationObserver(() => {
            if (overlay.hidden && window.handBacksWhenShown === undefined) {
              window.handBacksWhenShown = window.Module.handBacks || 0;
            }
          }).observe(overlay, { attributes: true, attributeFilter: ["hidden"] });
        });
      });
    });
    const { shown, total } = await page.evaluate(() =>
      ({ shown: window.handBacksWhenShown, total: window.Module.handBacks }));
    measured.startHandBacks = total;
    assert.ok(total >= 5, `${name}: the start handed the thread back ${total} times`);
    assert.equal(shown, total, "the canvas was shown before the game's start was over");
    assert.deepEqual(problems, []);
    await page.close();
  });
});
