// What every browser test shares: the served site, one headless Chromium, a page
// with its errors collected, the canvas read as game pixels, and waits on what
// the screen shows. Each test file launches its own browser and server.
//
//   QUIVALINE_WEB_SITE=<site folder> QUIVALINE_WEB_OUT=<output folder>
//   QUIVALINE_WEB_TEST_PACKAGES=<folder of the installed npm packages>
//   QUIVALINE_WEB_FONT=<the font the site packs>
import { after, before } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { decodePng } from "./png.mjs";
import { startServer } from "./serve.mjs";
import { glyphReader } from "./glyphs.mjs";
import { spot } from "./spots.mjs";

export const site = process.env.QUIVALINE_WEB_SITE;
export const out = process.env.QUIVALINE_WEB_OUT;
// run.sh installs the npm packages into the build folder, away from this file, so
// they are looked up there.
const packages = process.env.QUIVALINE_WEB_TEST_PACKAGES;
const chromiumPath = process.env.QUIVALINE_CHROMIUM || "/usr/bin/chromium";
// The font the web build packs (cmake/font.cmake); run.sh reads it from the build.
const fontFile = process.env.QUIVALINE_WEB_FONT;
assert.ok(site && out && packages && fontFile,
  "QUIVALINE_WEB_SITE, QUIVALINE_WEB_OUT, QUIVALINE_WEB_TEST_PACKAGES and QUIVALINE_WEB_FONT must be set");
const { chromium } = createRequire(path.join(packages, "package.json"))("playwright-core");
fs.mkdirSync(out, { recursive: true });

export const WHITE = ([r, g, b]) => r >= 200 && g >= 200 && b >= 200;
// The title's name glows cyan.
export const CYAN = ([r, g, b]) => r <= 160 && g >= 200 && b >= 200;
// The craft's magenta ring; nothing else in the lower field has that colour.
export const MAGENTA = ([r, g, b]) => r >= 180 && g <= 110 && b >= 120;

export let browser, server, readText;
// As root Chromium needs --no-sandbox; swiftshader gives WebGL without a GPU
// (with --use-gl=swiftshader WebGL is off and SDL would quietly draw in software).
const launchOptions = {
  executablePath: chromiumPath,
  args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
         "--autoplay-policy=no-user-gesture-required"],
};
// Figures for docs/performance.md, written as JSON to the output folder when the
// file's tests end.
export const measured = {};

// Starts the server and Chromium before the file's tests and closes them after,
// writing what they measured to <out>/<measurementsFile>.
export function useBrowser(measurementsFile) {
  before(async () => {
    server = await startServer(site);
    browser = await chromium.launch(launchOptions);
    readText = await glyphReader(browser, fontFile, "FPS 0123456789.");
  });

  after(async () => {
    if (browser) await browser.close();
    if (server) server.close();
    if (Object.keys(measured).length > 0) {
      fs.writeFileSync(path.join(out, measurementsFile), JSON.stringify(measured, null, 2) + "\n");
    }
  });
}

// A second Chromium, keeping its profile in `dir` as an installed browser does:
// Chromium holds every page of a throwaway profile not installable (in
// incognito). The caller closes it.
export function launchPersistent(dir, options = {}) {
  return chromium.launchPersistentContext(dir, { ...launchOptions, ...options });
}

// Pages whose canvas is not at 1x (phones, tablets): grab samples their canvas to
// the 640x480 frame, so the same regions and colour tests apply.
const anyScalePages = new WeakSet();

// Held upright beside the touch controls, the canvas shows a play frame as a strip
// of the panel's pieces above the field (platform/sdl/device/strip_pieces.h, whose
// table this follows: frame x, y, width, height, then x, y in the strip),
// and every other screen as the whole frame across its width, centred.
const STRIP_PIECES = [
  [380, 60, 232, 20, 0, 0], [380, 100, 128, 20, 232, 0], [404, 80, 160, 20, 0, 20],
  [380, 120, 200, 20, 160, 20], [380, 40, 232, 20, 0, 40], [380, 160, 128, 20, 232, 40],
  [480, 460, 160, 20, 0, 60], [380, 180, 200, 20, 160, 60],
];

// Which parts of the frame the canvas shows where, as [frame rectangle, canvas
// rectangle] pairs, by what the page says it shows.
async function frameCopies(page, picture) {
  const whole = [[[0, 0, 640, 480], [0, 0, picture.width, picture.height]]];
  const shown = await page.evaluate(() => window.quivalinePage &&
    { ...window.quivalinePage.shown(), numbers: window.quivalineNumbers });
  if (!shown || shown.layout !== shown.numbers.LAYOUT_UPRIGHT) return whole;
  const { FIELD_WIDTH, FIELD_HEIGHT, STRIP_HEIGHT } = shown.numbers;
  if (!shown.playFrame) {
    const height = picture.width * 480 / 640;
    return [[[0, 0, 640, 480], [0, (picture.height - height) / 2, picture.width, height]]];
  }
  const scale = Math.min(picture.width / FIELD_WIDTH, picture.height / (STRIP_HEIGHT + FIELD_HEIGHT));
  const at = (x, y, w, h) => [x * scale, y * scale, w * scale, h * scale];
  return [[[0, 0, FIELD_WIDTH, FIELD_HEIGHT], at(0, STRIP_HEIGHT, FIELD_WIDTH, FIELD_HEIGHT)],
          ...STRIP_PIECES.map(([x, y, w, h, toX, toY]) => [[x, y, w, h], at(toX, toY, w, h)])];
}

// A new page (in its own browser context) with its errors collected; `options`
// are Playwright's context options, such as a phone's viewport and touch, plus
// `anyScale: true` for a canvas at any size.
export async function openPage(init, options = { viewport: { width: 800, height: 560 } }) {
  const { anyScale, ...contextOptions } = options;
  const page = await browser.newPage(contextOptions);
  if (anyScale) anyScalePages.add(page);
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  if (init) await page.addInitScript(init);
  return { page, problems };
}

// The 640x480 frame from a decoded picture of the canvas: for each copy, the
// nearest pixel of its canvas rectangle at every pixel of its frame rectangle;
// black where no copy shows the frame.
function resample(picture, copies) {
  const width = 640, height = 480;
  const rgba = new Uint8Array(width * height * 4);
  for (const [[x0, y0, w, h], [cx, cy, cw, ch]] of copies) {
    for (let y = y0; y < y0 + h; ++y) {
      const py = Math.min(Math.floor(cy + (y - y0 + 0.5) * ch / h), picture.height - 1);
      for (let x = x0; x < x0 + w; ++x) {
        const px = Math.min(Math.floor(cx + (x - x0 + 0.5) * cw / w), picture.width - 1);
        const at = (py * picture.width + px) * 4;
        rgba.set(picture.rgba.subarray(at, at + 4), (y * width + x) * 4);
      }
    }
  }
  return { width, height, rgba };
}

// The canvas as the player sees it, in game pixels: at the default window size the
// page shows the 640x480 frame at 1x; an anyScale page's canvas is sampled to it.
export async function grab(page, file) {
  const png = await page.locator("#canvas").screenshot();
  if (file) fs.writeFileSync(path.join(out, file), png);
  let image = decodePng(png);
  if (anyScalePages.has(page)) image = resample(image, await frameCopies(page, image));
  assert.equal(image.width, 640, "canvas not at 1x");
  const pixel = (x, y) => image.rgba.subarray((y * image.width + x) * 4, (y * image.width + x) * 4 + 4);
  const count = (x0, y0, w, h, test) => {
    let n = 0;
    for (let y = y0; y < y0 + h; ++y) for (let x = x0; x < x0 + w; ++x) if (test(pixel(x, y))) ++n;
    return n;
  };
  const centroid = (x0, y0, w, h, test) => {
    let n = 0, sx = 0, sy = 0;
    for (let y = y0; y < y0 + h; ++y) {
      for (let x = x0; x < x0 + w; ++x) if (test(pixel(x, y))) { ++n; sx += x; sy += y; }
    }
    return n ? { x: sx / n, y: sy / n, n } : null;
  };
  return { image, pixel, count, centroid };
}

export async function waitFor(page, what, check, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const shot = await grab(page);
    if (check(shot)) return shot;
    if (Date.now() > end) {
      await grab(page, `failed-${what.replace(/\W+/g, "-")}.png`);
      throw new Error(`timed out waiting for ${what}`);
    }
    await page.waitForTimeout(100);
  }
}

export const titleShown = (shot) => shot.count(...spot("menu_texts"), WHITE) >= 40;
// The HUD's green health bar is there only in play.
export const inPlay = (shot) => shot.count(...spot("hp_bar"), ([r, g, b]) => r < 100 && g > 200 && b < 100) > 1000;

// Holds a key until the screen shows its effect. The game reads keys once a
// frame, so a press shorter than a frame of a busy machine could go unseen.
export async function holdUntil(page, key, what, check, seconds = 20) {
  await page.keyboard.down(key);
  try {
    return await waitFor(page, what, check, seconds);
  } finally {
    await page.keyboard.up(key);
    // Menus act on a key's edge: let a frame see it released.
    await page.waitForTimeout(300);
  }
}

