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
//   node bench/web_frames.mjs <bench page folder>... <output folder>
//        [--native <draw bench JSON>] [--rounds N] [--throttle R] [--trace]
//
// Several page folders are several builds of the module (bench/web_frames.sh
// --asyncify: called once per animation frame as it is, and linked as the game's
// module is, with asynchronous unwinding), measured one after the other in the
// same browser and given in one table under their folders' names.
//
// Every frame over 16.7 ms is also listed with its own split. --trace adds a third
// pass, slowed as the second, under a Chromium trace (its findings in web-frames.json):
// each animation frame over 16.7 ms on the page's thread with the thread's CPU
// time in it and the traced work inside it by kind (garbage collections, WebGL
// calls, script), to tell work from a thread the system put aside. Tracing costs
// time of its own, so that pass gives causes, not figures.
//
// bench/web_frames.sh builds everything and runs this. playwright-core comes from
// the browser tests' packages (QUIVALINE_WEB_TEST_PACKAGES, or <page>/../web-tests).
// Writes web-frames.json and, for each page folder, a screenshot of the last frame
// drawn (web-frames-<folder name>.png) to the output folder.
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { parseArgs } from "node:util";
import { startServer } from "../tests/system/web/serve.mjs";

const { values: options, positionals } = parseArgs({
  allowPositionals: true,
  options: { native: { type: "string" }, rounds: { type: "string", default: "60" },
             throttle: { type: "string", default: "4" }, trace: { type: "boolean" } },
});
if (positionals.length < 2) {
  console.error("usage: node bench/web_frames.mjs <bench page folder>... <output folder> " +
                "[--native <draw bench JSON>] [--rounds N] [--throttle R] [--trace]");
  process.exit(2);
}
const pageDirs = positionals.slice(0, -1).map((dir) => path.resolve(dir));
const out = path.resolve(positionals[positionals.length - 1]);
const rounds = Number(options.rounds);
const throttle = Number(options.throttle);
const frameBudgetMs = 1000 / 60;
const packages = process.env.QUIVALINE_WEB_TEST_PACKAGES || path.join(path.dirname(pageDirs[0]), "web-tests");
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

// The trace's events on the page's main thread, from Tracing.start to the end.
async function traced(session, work) {
  const events = [];
  session.on("Tracing.dataCollected", (message) => events.push(...message.value));
  const complete = new Promise((resolve) => session.once("Tracing.tracingComplete", resolve));
  await session.send("Tracing.start", {
    transferMode: "ReportEvents",
    traceConfig: { includedCategories: ["devtools.timeline", "v8", "toplevel",
                                        "disabled-by-default-v8.gc", "gpu"] },
  });
  await work();
  await session.send("Tracing.end");
  await complete;
  const names = events.filter((e) => e.ph === "M" && e.name === "thread_name" &&
                                     e.args.name === "CrRendererMain");
  const busiest = names.map((m) => [m, events.filter((e) => e.pid === m.pid && e.tid === m.tid).length])
    .sort((a, b) => b[1] - a[1])[0];
  if (!busiest) return [];
  return events.filter((e) => e.pid === busiest[0].pid && e.tid === busiest[0].tid && e.ph === "X");
}

// Each animation frame over the budget: its wall and thread CPU milliseconds and
// the traced events inside it, their time added up by name (nested events count
// in each of theirs), the longest first.
function longFrames(events) {
  const frames = events.filter((e) => e.name === "FireAnimationFrame" && e.dur > frameBudgetMs * 1000);
  return frames.map((frame) => {
    const inside = {};
    for (const e of events) {
      if (e === frame || e.ts < frame.ts || e.ts + (e.dur || 0) > frame.ts + frame.dur) continue;
      inside[e.name] = (inside[e.name] || 0) + (e.dur || 0) / 1000;
    }
    const top = Object.entries(inside).sort((a, b) => b[1] - a[1]).slice(0, 8)
      .map(([name, ms]) => [name, Number(ms.toFixed(2))]);
    return { wallMs: frame.dur / 1000, threadMs: (frame.tdur || 0) / 1000, inside: top };
  });
}

// The CPU seconds each kind of the browser's processes (renderer, gpu-process,
// utility, the browser itself) has used so far: the processes below this one,
// from /proc. Across a pass, with its length, they show how much of the
// machine's cores the page's thread had to share with the GPU process, which
// draws with SwiftShader on the same cores.
function browserCpuSeconds() {
  const tick = 100;  // USER_HZ on Linux
  const processes = [];
  for (const name of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      // Chromium rewrites its children's command lines into one string.
      const cmdline = fs.readFileSync(`/proc/${name}/cmdline`, "utf8").split(/[\0 ]/);
      const type = (cmdline.find((a) => a.startsWith("--type=")) || "--type=browser").slice(7);
      processes.push({ pid: Number(name), ppid: Number(fields[1]), type,
                       seconds: (Number(fields[11]) + Number(fields[12])) / tick });
    } catch {
      // Gone between the listing and the read.
    }
  }
  const mine = new Set([process.pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const p of processes) {
      if (!mine.has(p.pid) && mine.has(p.ppid)) { mine.add(p.pid); grew = true; }
    }
  }
  const byType = {};
  for (const p of processes) {
    if (p.pid === process.pid || !mine.has(p.pid)) continue;
    byType[p.type] = (byType[p.type] || 0) + p.seconds;
  }
  return byType;
}

function cpuSince(before, wallSeconds) {
  const after = browserCpuSeconds();
  const used = { wallSeconds };
  for (const [type, seconds] of Object.entries(after)) {
    used[type] = Number((seconds - (before[type] || 0)).toFixed(2));
  }
  return used;
}

// As the browser tests launch it (tests/system/web/page.mjs).
const browser = await chromium.launch({
  executablePath: process.env.QUIVALINE_CHROMIUM || "/usr/bin/chromium",
  args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"],
});
// A page isolated from other origins reads performance.now() to 5 µs instead of
// 100 µs, finer than the module's work on a frame.
const server = await startServer(pageDirs[0], { "Cross-Origin-Opener-Policy": "same-origin",
                                                "Cross-Origin-Embedder-Policy": "require-corp" });

// One build of the page: its passes, and the traced pass where asked.
async function measure(pageDir) {
  server.root = pageDir;
  const variant = { passes: {} };
  const context = await browser.newContext({ viewport: { width: 390, height: 844 },
                                             deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  page.on("console", (message) => { if (message.type() === "error") console.error(message.text()); });
  await page.goto(server.url);
  await page.waitForFunction(() => window.quivalineBench &&
    (window.quivalineBench.ready || window.quivalineBench.errors.length > 0), null, { timeout: 120000 });
  const errors = await page.evaluate(() => window.quivalineBench.errors);
  if (errors.length > 0) throw new Error(`the bench page failed: ${errors.join("\n")}`);
  variant.canvas = await page.evaluate(() => window.quivalineBench.canvas());
  variant.isolated = await page.evaluate(() => window.crossOriginIsolated);
  const session = await context.newCDPSession(page);
  for (const rate of [1, throttle]) {
    await session.send("Emulation.setCPUThrottlingRate", { rate });
    const cpuBefore = browserCpuSeconds();
    const started = Date.now();
    const scenarios = await page.evaluate((n) => window.quivalineBench.run({ rounds: n }), rounds);
    variant.cpu = { ...variant.cpu, [`${rate}x`]: cpuSince(cpuBefore, (Date.now() - started) / 1000) };
    variant.passes[`${rate}x`] = scenarios.map((s) => {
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
  if (options.trace) {
    await session.send("Emulation.setCPUThrottlingRate", { rate: throttle });
    let scenarios = [];
    const events = await traced(session, async () => {
      scenarios = await page.evaluate((n) => window.quivalineBench.run({ rounds: n }), rounds);
    });
    const collections = events.filter((e) => /GC|Scavenge|Mark/.test(e.name));
    // The thread's CPU time counts the throttler's slowing too (it spins on the
    // thread), but not the time the system gave the thread's core to another.
    const frames = events.filter((e) => e.name === "FireAnimationFrame");
    const budgetUs = frameBudgetMs * 1000;
    variant.trace = {
      rate: throttle,
      overBudget: scenarios.map((s) => [s.scenario, s.over]),
      animationFrames: frames.length,
      wallOverBudget: frames.filter((e) => e.dur > budgetUs).length,
      threadOverBudget: frames.filter((e) => (e.tdur || 0) > budgetUs).length,
      longestThreadMs: Math.max(0, ...frames.map((e) => (e.tdur || 0) / 1000)),
      collections: collections.length,
      collectionMs: collections.reduce((sum, e) => sum + (e.dur || 0) / 1000, 0),
      longFrames: longFrames(events),
    };
  }
  await session.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  await page.screenshot({ path: path.join(out, `web-frames-${path.basename(pageDir)}.png`) });
  await context.close();
  return variant;
}

const results = { phone: "390x844 at 3x, touch", rounds, variants: {} };
try {
  for (const pageDir of pageDirs) results.variants[path.basename(pageDir)] = await measure(pageDir);
} finally {
  await browser.close();
  server.stop();
}

fs.writeFileSync(path.join(out, "web-frames.json"), JSON.stringify(results, null, 2) + "\n");
const ms = (x) => x.toFixed(2).padStart(7);
const first = Object.values(results.variants)[0];
console.log(`canvas ${first.canvas.join("x")}, ${rounds} rounds of each scenario's frames`);
const labelWidth = Math.max(7, ...Object.keys(results.variants).map((name) => name.length));
console.log(`${"module".padEnd(labelWidth)} pass  scenario              main: median   mean    p95    max >16.7ms |` +
            " kit: median   mean | flip, pump: median | native web/native");
for (const [name, variant] of Object.entries(results.variants)) {
  for (const [pass, rows] of Object.entries(variant.passes)) {
    for (const r of rows) {
      const ratio = r.kitOverNative !== undefined
        ? `${ms(r.nativeKitMs)} ${r.kitOverNative.toFixed(2).padStart(8)}` : "";
      console.log(`${name.padEnd(labelWidth)} ${pass.padEnd(5)} ${r.scenario.padEnd(22)} ${ms(r.main.median)}` +
                  `${ms(r.main.mean)}${ms(r.main.p95)}${ms(r.main.max)} ${String(r.overBudget).padStart(4)}/${r.frames} |` +
                  `    ${ms(r.kit.median)}${ms(r.kit.mean)} |    ${ms(r.flip.median)}${ms(r.pump.median)} |` +
                  ` ${ratio}`);
    }
  }
}
for (const [name, variant] of Object.entries(results.variants)) {
  for (const [pass, used] of Object.entries(variant.cpu)) {
    const { wallSeconds, ...kinds } = used;
    console.log(`${name.padEnd(labelWidth)} ${pass.padEnd(5)} ${wallSeconds.toFixed(1)} s, CPU seconds: ` +
                Object.entries(kinds).map(([type, seconds]) => `${type} ${seconds}`).join(", "));
  }
}
for (const [name, variant] of Object.entries(results.variants)) {
  for (const [pass, rows] of Object.entries(variant.passes)) {
    for (const r of rows) {
      for (const f of r.long) {
        console.log(`${name.padEnd(labelWidth)} ${pass.padEnd(5)} ${r.scenario.padEnd(22)} over: round ${f.round}` +
                    ` frame ${f.frame} main ${ms(f.main)} kit ${ms(f.kit)} flip ${ms(f.flip)} pump ${ms(f.pump)}` +
                    ` rest ${ms(f.main - f.kit - f.flip - f.pump)}`);
      }
    }
  }
  const t = variant.trace;
  if (!t) continue;
  console.log(`${name}: traced at ${t.rate}x: ${t.animationFrames} animation frames, ${t.collections}` +
              ` collections (${t.collectionMs.toFixed(1)} ms); over 16.7 ms: ${t.wallOverBudget} by the` +
              ` clock, ${t.threadOverBudget} by the thread's CPU time (longest ${t.longestThreadMs.toFixed(2)}` +
              ` ms); the page's count: ` + t.overBudget.map(([scenario, n]) => `${scenario} ${n}`).join(", "));
  for (const f of t.longFrames) {
    console.log(`  frame ${ms(f.wallMs)} ms, thread CPU ${ms(f.threadMs)} ms: ` +
                f.inside.map(([event, x]) => `${event} ${x}`).join(", "));
  }
}
console.log(`frame budget ${frameBudgetMs.toFixed(1)} ms; figures in ${path.join(out, "web-frames.json")}`);
