// How the web version loads on a phone: headless Chromium emulating a phone held
// upright (390x844 CSS pixels at 3x, touch), its main thread slowed four times
// (Emulation.setCPUThrottlingRate) and the network at DevTools' "Slow 4G" preset,
// from a cold cache. For each run: the time from the navigation to the title (the
// first animation frame after the game's first frame is drawn), the longest task of
// the page's main thread until then, the longest of those before the game's
// script came (the page's own loading), every task over 50 ms (the browser's
// 'longtask' entries), and the layout shifts' sum. Figures for docs/performance.md,
// not a test: the times measure the machine as much as the page, so take them with
// nothing else running.
//
//   node bench/web_load.mjs <site folder> <output folder> [runs, 3 by default]
//
// QUIVALINE_WEB_LOAD_PLAIN=1 measures without the throttling, for comparison.
// playwright-core comes from the browser tests' packages (tests/system/web/run.sh
// installs them beside the site, in <site>/../web-tests, or QUIVALINE_WEB_TEST_PACKAGES).
// Writes web-load.json to the output folder.
import fs from "node:fs";
import path from "node:path";
import { siteBench } from "./site_bench.mjs";
import { startServer } from "../tests/system/web/serve.mjs";
import { watchLoading } from "../tests/system/web/loading.mjs";

const { site, out, number: runs, chromium } = siteBench("web_load.mjs", "runs", 3);
const plain = process.env.QUIVALINE_WEB_LOAD_PLAIN === "1";
fs.mkdirSync(out, { recursive: true });

// DevTools' "Slow 4G" (formerly "Fast 3G"): 1.6 Mbit/s down, 0.75 up, 150 ms of
// round trip times its factor 3.75; throughputs in bytes a second.
const SLOW_4G = { offline: false, latency: 150 * 3.75, downloadThroughput: 1.6e6 / 8 * 0.9,
                  uploadThroughput: 750e3 / 8 * 0.9 };
const CPU_SLOWDOWN = 4;
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
                hasTouch: true };

// As the browser tests launch it (tests/system/web/page.mjs).
const browser = await chromium.launch({
  executablePath: process.env.QUIVALINE_CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
         "--autoplay-policy=no-user-gesture-required"],
});
const server = await startServer(site);
const results = { conditions: plain ? "no throttling" : `CPU / ${CPU_SLOWDOWN}, Slow 4G`, runs: [] };
for (let run = 0; run < runs; ++run) {
  // A new context each run: nothing in the HTTP cache, no service worker.
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.addInitScript(watchLoading);
  const cdp = await context.newCDPSession(page);
  if (!plain) {
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", SLOW_4G);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: CPU_SLOWDOWN });
  }
  await page.goto(server.url);
  const seen = await page.waitForFunction(() => window.quivalineLoading.title !== null &&
    window.quivalineLoading, null, { timeout: 300000, polling: 1000 }).then((handle) => handle.jsonValue());
  // The game's script is run in a task once it has come: tasks before that are
  // the page's own loading.
  const scriptIn = await page.evaluate(() =>
    performance.getEntriesByType("resource").find((entry) => /quivaline\.js$/.test(entry.name)).responseEnd);
  const tasks = seen.longTasks.filter((task) => task.start < seen.title);
  const longest = (list) => Math.round(list.reduce((most, task) => Math.max(most, task.duration), 0));
  results.runs.push({
    titleMs: Math.round(seen.title),
    longestTaskMs: longest(tasks),
    longestPageTaskMs: longest(tasks.filter((task) => task.start < scriptIn)),
    longTasks: tasks.map((task) => `${Math.round(task.duration)} ms at ${Math.round(task.start)}`),
    layoutShift: seen.shift,
  });
  console.log(JSON.stringify(results.runs.at(-1)));
  await context.close();
}
await browser.close();
server.stop();
fs.writeFileSync(path.join(out, "web-load.json"), JSON.stringify(results, null, 2) + "\n");
