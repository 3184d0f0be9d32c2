// Where the web version's page thread goes, in headless Chromium with WebGL on
// SwiftShader: at 1x (an 800x560 window, the 640x480 canvas) and on an emulated
// phone (390x844 CSS pixels at 3x). For each, the page's frame rate (animation
// frames a second: the game draws one frame in each) at the title and in play,
// and in play Chromium's sampling profiler over the DevTools protocol: the share
// of the main thread's samples that are not idle, the functions with the most
// self time, and the calls of WebGL methods that wait for the GPU process
// (tests/system/web/webgl_waits.mjs). Figures for docs/performance.md, not a
// test: the frame rates measure the machine as much as the game.
//
//   node bench/web_profile.mjs <site folder> <output folder> [seconds, 5 by default]
//
// playwright-core comes from the browser tests' packages (tests/system/web/run.sh
// installs them beside the site, in <site>/../web-tests, or QUIVALINE_WEB_TEST_PACKAGES).
// Writes web-profile.json and a screenshot of each page in play to the output folder.
import fs from "node:fs";
import path from "node:path";
import { siteBench } from "./site_bench.mjs";
import { startServer } from "../tests/system/web/serve.mjs";
import { countWebGLWaits } from "../tests/system/web/webgl_waits.mjs";

const { site, out, number: seconds, chromium } = siteBench("web_profile.mjs", "seconds", 5);
fs.mkdirSync(out, { recursive: true });

// As the browser tests launch it (tests/system/web/page.mjs).
const browser = await chromium.launch({
  executablePath: process.env.QUIVALINE_CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
         "--autoplay-policy=no-user-gesture-required"],
});
const server = await startServer(site);
const scales = [
  { name: "1x", context: { viewport: { width: 800, height: 560 } } },
  { name: "3x phone", context: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                 isMobile: true, hasTouch: true } },
];

// Animation frames a second over the span, counted in the page.
const frameRate = (page) => page.evaluate((ms) => new Promise((resolve) => {
  let frames = 0;
  const start = performance.now();
  const tick = (now) => {
    if (now - start >= ms) resolve(frames * 1000 / (now - start));
    else { ++frames; requestAnimationFrame(tick); }
  };
  requestAnimationFrame(tick);
}), seconds * 1000);

// Self time per function, and the share of samples that are not "(idle)".
function summarise(profile) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const self = new Map();
  let total = 0, idle = 0;
  profile.samples.forEach((id, i) => {
    const dt = profile.timeDeltas[i] || 0;
    const frame = byId.get(id).callFrame;
    const name = `${frame.functionName || "(anonymous)"} ${frame.url ? path.basename(frame.url) : ""}`.trim();
    self.set(name, (self.get(name) || 0) + dt);
    total += dt;
    if (frame.functionName === "(idle)") idle += dt;
  });
  const top = [...self].sort((a, b) => b[1] - a[1]).slice(0, 8)
    .map(([name, us]) => ({ name, share: +(us / total).toFixed(3) }));
  return { busyShare: +((total - idle) / total).toFixed(3), top };
}

const results = {};
for (const scale of scales) {
  const page = await browser.newPage(scale.context);
  await page.addInitScript(countWebGLWaits);
  await page.goto(server.url);
  await page.locator("#overlay").waitFor({ state: "hidden", timeout: 120000 });
  await page.waitForTimeout(3000);  // the title's fade in
  const titleFps = await frameRate(page);
  await page.locator("#canvas").focus();
  for (const pause of [1500, 3000]) {  // title, craft selection
    await page.keyboard.down("z");
    await page.waitForTimeout(400);
    await page.keyboard.up("z");
    await page.waitForTimeout(pause);
  }
  const session = await page.context().newCDPSession(page);
  await session.send("Profiler.enable");
  await session.send("Profiler.setSamplingInterval", { interval: 200 });
  await page.evaluate(() => { window.webglWaits = {}; });
  await session.send("Profiler.start");
  const playFps = await frameRate(page);
  const { profile } = await session.send("Profiler.stop");
  const waits = await page.evaluate(() => window.webglWaits);
  await page.screenshot({ path: path.join(out, `profile-${scale.name.replace(/\W+/g, "-")}.png`) });
  results[scale.name] = { titleFps: +titleFps.toFixed(1), playFps: +playFps.toFixed(1),
                          play: { ...summarise(profile), webglWaits: waits } };
  await page.close();
}
await browser.close();
server.stop();
fs.writeFileSync(path.join(out, "web-profile.json"), JSON.stringify(results, null, 2) + "\n");
console.log(JSON.stringify(results, null, 2));
