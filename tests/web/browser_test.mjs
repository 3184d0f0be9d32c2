// The web version in Debian's headless Chromium: the served page from the title
// to play by keyboard and by gamepad, the page's own behaviour (focus, keys kept
// from the browser, the end of the game), and a clear message for every way
// loading can fail. Screenshots go to the output folder; so do the measured
// figures (time to the title, frame rate, file sizes) for docs/performance.md.
//
//   QUIVALINE_WEB_SITE=<site folder> QUIVALINE_WEB_OUT=<output folder>
//   QUIVALINE_WEB_TEST_PACKAGES=<folder of the installed npm packages>
//   QUIVALINE_WEB_FONT=<the font the site packs> node --test browser_test.mjs
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import zlib from "node:zlib";
import { decodePng } from "./png.mjs";
import { startServer } from "./serve.mjs";
import { glyphReader } from "./glyphs.mjs";

const site = process.env.QUIVALINE_WEB_SITE;
const out = process.env.QUIVALINE_WEB_OUT;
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

const WHITE = ([r, g, b]) => r >= 200 && g >= 200 && b >= 200;
// The title's name glows cyan.
const CYAN = ([r, g, b]) => r <= 160 && g >= 200 && b >= 200;
// The craft's magenta ring; nothing else in the lower field has that colour.
const MAGENTA = ([r, g, b]) => r >= 180 && g <= 110 && b >= 120;

let browser, server, readText;
const measured = {};

before(async () => {
  server = await startServer(site);
  // As root Chromium needs --no-sandbox; swiftshader gives WebGL without a GPU
  // (with --use-gl=swiftshader WebGL is off and SDL would quietly draw in software).
  browser = await chromium.launch({
    executablePath: chromiumPath,
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
           "--autoplay-policy=no-user-gesture-required"],
  });
  readText = await glyphReader(browser, fontFile, "FPS 0123456789.");
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  fs.writeFileSync(path.join(out, "measurements.json"), JSON.stringify(measured, null, 2) + "\n");
});

async function openPage(init) {
  const page = await browser.newPage({ viewport: { width: 800, height: 560 } });
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  if (init) await page.addInitScript(init);
  return { page, problems };
}

// The canvas as the player sees it, in game pixels: at this window size the
// page shows the 640x480 frame at 1x.
async function grab(page, file) {
  const png = await page.locator("#canvas").screenshot();
  if (file) fs.writeFileSync(path.join(out, file), png);
  const image = decodePng(png);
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

async function waitFor(page, what, check, seconds = 30) {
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

const titleShown = (shot) => shot.count(480, 320, 80, 36, WHITE) >= 40;
// The HUD's green health bar is there only in play.
const inPlay = (shot) => shot.count(380, 120, 200, 20, ([r, g, b]) => r < 100 && g > 200 && b < 100) > 1000;

// Holds a key until the screen shows its effect. The game reads keys once a
// frame, so a press shorter than a frame of a busy machine could go unseen.
async function holdUntil(page, key, what, check, seconds = 20) {
  await page.keyboard.down(key);
  try {
    return await waitFor(page, what, check, seconds);
  } finally {
    await page.keyboard.up(key);
    // Menus act on a key's edge: let a frame see it released.
    await page.waitForTimeout(300);
  }
}

describe("the web version", () => {
  test("plays from the title to stage 1 with the keyboard, at 60 frames a second", async () => {
    const { page, problems } = await openPage(() => {
      window.keptFromBrowser = {};
      window.addEventListener("keydown", (event) => {
        window.keptFromBrowser[event.code] = event.defaultPrevented;
      });
    });
    const opened = Date.now();
    await page.goto(server.url);
    const title = await waitFor(page, "title texts", titleShown);
    measured.titleFirstFrameMs = Date.now() - opened;
    await grab(page, "title.png");
    assert.ok(title.count(40, 60, 560, 110, CYAN) > 2000, "no title picture behind the menu");
    assert.equal(await page.evaluate(() => document.activeElement.id), "canvas",
                 "the game has no keyboard focus after loading");

    const select = await holdUntil(page, "z", "craft selection", (shot) => !titleShown(shot));
    await page.waitForTimeout(300);
    await grab(page, "select.png");
    assert.ok(select.count(0, 0, 640, 480, WHITE) > 100, "craft selection shows no text");

    const play = await holdUntil(page, "z", "stage 1", inPlay);
    const from = play.centroid(0, 240, 360, 240, MAGENTA);
    assert.ok(from, "no craft in the lower field");
    const craftAt = (shot) => shot.centroid(0, 160, 360, 320, MAGENTA);
    const left = await holdUntil(page, "ArrowLeft", "the craft moving left",
                                 (shot) => craftAt(shot) && craftAt(shot).x < from.x - 40);
    await holdUntil(page, "ArrowUp", "the craft moving up",
                    (shot) => craftAt(shot) && craftAt(shot).y < craftAt(left).y - 30);
    await grab(page, "play.png");
    await page.screenshot({ path: path.join(out, "page.png") });

    for (const key of ["Space", "ArrowDown"]) {
      await page.keyboard.down(key);
      await page.waitForTimeout(200);
      await page.keyboard.up(key);
    }
    const kept = await page.evaluate(() => window.keptFromBrowser);
    for (const key of ["ArrowLeft", "ArrowUp", "ArrowDown", "Space"]) {
      assert.equal(kept[key], true, `${key} reached the browser`);
    }
    assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY]), [0, 0],
                     "the page scrolled");

    // The game's own FPS text, after its 60-frame average has settled in play.
    await page.waitForTimeout(3000);
    const fps = readText(await grab(page, "fps.png"), 500, 460, "FPS ", "0123456789.");
    assert.match(fps, /^FPS \d+\.\d{6}$/, `FPS text misread: "${fps}"`);
    measured.fps = Number(fps.slice(4));
    // A busy machine may well run slower (docs/performance.md has the figures),
    // but never faster: the game's 60 a second hold on any display.
    assert.ok(measured.fps > 0 && measured.fps <= 63, `FPS text says ${measured.fps}`);

    // Focus comes back with a click.
    await page.evaluate(() => document.activeElement.blur());
    await page.locator("#canvas").click();
    assert.equal(await page.evaluate(() => document.activeElement.id), "canvas",
                 "a click does not give the game the keyboard");
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("a gamepad steers the menus through the browser", async () => {
    // A pad the browser already knows when the game starts, as after a button press.
    const { page } = await openPage(() => {
      const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
      const pad = { id: "Test pad", index: 0, connected: true, mapping: "standard",
                    axes: [0, 0, 0, 0], buttons, timestamp: 0 };
      navigator.getGamepads = () => [pad, null, null, null];
      window.pressPadButton = (index, pressed) => {
        buttons[index] = { pressed, touched: pressed, value: pressed ? 1 : 0 };
        pad.timestamp += 1;
      };
    });
    await page.goto(server.url);
    await waitFor(page, "title texts", titleShown);
    // Button 0 is A on the standard layout: choose, like Z.
    await page.evaluate(() => window.pressPadButton(0, true));
    await waitFor(page, "craft selection by the pad", (shot) => !titleShown(shot));
    await page.evaluate(() => window.pressPadButton(0, false));
    await page.close();
  });

  test("QUIT ends the game on the page, which offers a new one", async () => {
    const { page, problems } = await openPage();
    await page.goto(server.url);
    await waitFor(page, "title texts", titleShown);
    await holdUntil(page, "ArrowDown", "the cursor on QUIT",
                    (shot) => shot.count(440, 340, 20, 16, WHITE) > 0);
    await page.keyboard.down("z");
    await page.locator("#again").waitFor({ state: "visible", timeout: 20000 });
    await page.keyboard.up("z");
    assert.match(await page.locator("#status").textContent(), /game has ended/);
    await page.locator("#again").click();
    await waitFor(page, "title texts after starting again", titleShown);
    assert.deepEqual(problems, []);
    await page.close();
  });

  // Every way the page can fail to start says so in words, never a blank canvas.
  const failures = [
    { name: "no WebAssembly", init: () => { delete window.WebAssembly; },
      message: /cannot run WebAssembly/ },
    { name: "no WebGL", init: () => {
        const original = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return /webgl/.test(kind) ? null : original.call(this, kind, ...rest);
        };
      }, message: /WebGL/ },
    { name: "missing data file", route: (route) => route.fulfill({ status: 404, body: "" }),
      message: /data file could not be loaded/ },
    { name: "truncated data file", route: async (route) => {
        const whole = fs.readFileSync(path.join(site, "quivaline.data"));
        await route.fulfill({ status: 200, body: whole.subarray(0, whole.length >> 1) });
      }, message: /data file is damaged/ },
  ];
  for (const failure of failures) {
    test(`says so on the page: ${failure.name}`, async () => {
      const { page } = await openPage(failure.init);
      if (failure.route) await page.route("**/quivaline.data", failure.route);
      await page.goto(server.url);
      const status = page.locator("#status");
      await page.waitForFunction(
        () => !document.getElementById("overlay").hidden &&
              !/^Loading|^Starting/.test(document.getElementById("status").textContent),
        null, { timeout: 15000 });
      assert.match(await status.textContent(), failure.message);
      await page.close();
    });
  }

  test("the page's files stay small", () => {
    let raw = 0, compressed = 0;
    for (const name of fs.readdirSync(site)) {
      const bytes = fs.readFileSync(path.join(site, name));
      raw += bytes.length;
      compressed += zlib.gzipSync(bytes, { level: 9 }).length;
    }
    measured.siteBytes = raw;
    measured.siteGzipBytes = compressed;
    assert.ok(compressed < 3 * 1024 * 1024, `${compressed} bytes compressed`);
  });
});
