// The recorded heaviest frames of play (tools/framerec: stage 1's boss, stage 2's
// timeout barrage, stage 3's double rings) drawn by the web build's kit on an
// emulated phone in headless Chromium (390x844 CSS pixels at 3x, touch, WebGL on
// SwiftShader), one frame per animation frame, on the frame bench's page
// (bench/web/; scripts/web --bench builds it). Two passes: the page's thread at
// full speed, then slowed down four times (Chromium's CPU throttling, which slows
// the page's thread and not the GPU process: a phone's CPU, not its GPU). For each
// scenario and pass, per frame: the page's thread from the call into the module
// to its return (draws, present, clear; the mean, the 95th percentile, the
// longest, and how many took over 16.7 ms), the module's own work (the draws
// and the batch handed to SDL's queue), the flip (present and clear) and the
// event pump. With the native draw bench's KitWork
// figures on the same frames (its JSON output), the full-speed pass also gives
// the module's work over the native one (the median frame's against the median
// repetition's). Figures for docs/performance.md, not a
// test: they measure the machine as much as the game.
//
//   node bench/web_frames.mjs <bench page folder> <output folder>
//        [--native <draw bench JSON>] [--rounds N] [--throttle R]
//
// bench/web_frames.sh builds everything and runs this. playwright-core comes from
// the browser tests' packages (QUIVALINE_WEB_TEST_PACKAGES, or <page>/../web-tests).
// Writes web-frames.json and a screenshot of the last frame drawn to the output folder.
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { parseArgs } from "node:util";
import { startServer } from "../tests/system/web/serve.mjs";

const { values: options, positionals } = parseArgs({
  allowPositionals: true,
  options: { native: { type: "string" }, rounds: { type: "string", default: "60" },
             throttle: { type: "string", default: "4" } },
});
if (positionals.length !== 2) {
  console.error("usage: node bench/web_frames.mjs <bench page folder> <output folder> " +
                "[--native <draw bench JSON>] [--rounds N] [--throttle R]");
  process.exit(2);
}
const pageDir = path.resolve(positionals[0]);
const out = path.resolve(positionals[1]);
const rounds = Number(options.rounds);
const throttle = Number(options.throttle);
const frameBudgetMs = 1000 / 60;
const packages = process.env.QUIVALINE_WEB_TEST_PACKAGES || path.join(path.dirname(pageDir), "web-tests");
const { chromium } = createRequire(path.join(packages, "package.json"))("playwright-core");
fs.mkdirSync(out, { recursive: true });

// The native KitWork figure of each scenario, in milliseconds a frame: the median
// of the repetitions where there are several.
function nativeKitWork(file) {
  if (!file) return {};
  const toMs = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 };
  const figures = {};
  for (const run of JSON.parse(fs.readFileSync(file, "utf8")).benchmarks) {
    const match = /^DrawFrame\/([^/]+)\/KitWork\//.exec(run.run_name || run.name);
    if (!match || (run.run_type === "aggregate" && run.aggregate_name !== "median")) continue;
    if (run.run_type !== "aggregate" && figures[match[1]] !== undefined) continue;
    figures[match[1]] = run.real_time * toMs[run.time_unit];
  }
  return figures;
}
const native = nativeKitWork(options.native);

// As the browser tests launch it (tests/system/web/page.mjs).
const browser = await chromium.launch({
  executablePath: process.env.QUIVALINE_CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"],
});
// A page isolated from other origins reads performance.now() to 5 µs instead of
// 100 µs, finer than the module's work on a frame.
const server = await startServer(pageDir, { "Cross-Origin-Opener-Policy": "same-origin",
                                            "Cross-Origin-Embedder-Policy": "require-corp" });
const results = { phone: "390x844 at 3x, touch", rounds, passes: {} };
try {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 },
                                             deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  page.on("console", (message) => { if (message.type() === "error") console.error(message.text()); });
  await page.goto(server.url);
  await page.waitForFunction(() => window.quivalineBench &&
    (window.quivalineBench.ready || window.quivalineBench.errors.length > 0), null, { timeout: 120000 });
  const errors = await page.evaluate(() => window.quivalineBench.errors);
  if (errors.length > 0) throw new Error(`the bench page failed: ${errors.join("\n")}`);
  results.canvas = await page.evaluate(() => window.quivalineBench.canvas());
  results.isolated = await page.evaluate(() => window.crossOriginIsolated);
  const session = await context.newCDPSession(page);
  for (const rate of [1, throttle]) {
    await session.send("Emulation.setCPUThrottlingRate", { rate });
    const scenarios = await page.evaluate((n) => window.quivalineBench.run({ rounds: n }), rounds);
    results.passes[`${rate}x`] = scenarios.map((s) => {
      const row = { ...s, overBudget: s.over };
      delete row.over;
      // The median frame: on a shared machine the mean takes in every time the
      // page's thread was put aside for other work.
      if (rate === 1 && native[s.scenario] !== undefined) {
        row.nativeKitMs = native[s.scenario];
        row.kitOverNative = s.kit.median / native[s.scenario];
      }
      return row;
    });
  }
  await session.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  await page.screenshot({ path: path.join(out, "web-frames.png") });
} finally {
  await browser.close();
  server.stop();
}

fs.writeFileSync(path.join(out, "web-frames.json"), JSON.stringify(results, null, 2) + "\n");
const ms = (x) => x.toFixed(2).padStart(7);
console.log(`canvas ${results.canvas.join("x")}, ${rounds} rounds of each scenario's frames`);
console.log("pass  scenario              main: median   mean    p95    max >16.7ms |" +
            " kit: median   mean | flip, pump: median | native web/native");
for (const [pass, rows] of Object.entries(results.passes)) {
  for (const r of rows) {
    const ratio = r.kitOverNative !== undefined
      ? `${ms(r.nativeKitMs)} ${r.kitOverNative.toFixed(2).padStart(8)}` : "";
    console.log(`${pass.padEnd(5)} ${r.scenario.padEnd(22)} ${ms(r.main.median)}${ms(r.main.mean)}` +
                `${ms(r.main.p95)}${ms(r.main.max)} ${String(r.overBudget).padStart(4)}/${r.frames} |` +
                `    ${ms(r.kit.median)}${ms(r.kit.mean)} |    ${ms(r.flip.median)}${ms(r.pump.median)} |` +
                ` ${ratio}`);
  }
}
console.log(`frame budget ${frameBudgetMs.toFixed(1)} ms; figures in ${path.join(out, "web-frames.json")}`);
