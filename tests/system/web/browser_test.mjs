// The web version in Debian's headless Chromium: the served page from the title
// to play by keyboard and by gamepad, the page's own behaviour (focus, keys kept
// from the browser, the end of the game), and a clear message for every way
// loading can fail, and no WebGL call in play that makes the page wait for the
// GPU process. Screenshots go to the output folder; so do the measured
// figures (time to the title, frame rate, file sizes) for docs/performance.md.
// run.sh runs it with the other *_test.mjs files; page.mjs says what it needs.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { CYAN, MAGENTA, WHITE, grab, holdUntil, inPlay, measured, openPage, out, readText, server,
         site, titleShown, useBrowser, waitFor } from "./page.mjs";
import { spot } from "./spots.mjs";
import { countWebGLWaits } from "./webgl_waits.mjs";

useBrowser("measurements.json");

describe("the web version", () => {
  test("plays from the title to stage 1 with the keyboard, at 60 frames a second, never " +
       "waiting on WebGL", async () => {
    const { page, problems } = await openPage(() => {
      window.keptFromBrowser = {};
      window.addEventListener("keydown", (event) => {
        window.keptFromBrowser[event.code] = event.defaultPrevented;
      });
    });
    await page.addInitScript(countWebGLWaits);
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
    // Start-up may wait (SDL asks the context's limits, checks a new framebuffer);
    // play never must.
    await page.evaluate(() => { window.webglWaits = {}; });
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
    const waits = await page.evaluate(() => window.webglWaits);
    assert.deepEqual(waits, {}, "WebGL calls in play that wait for the GPU process");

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
                    (shot) => shot.count(...spot("cursor_quit"), WHITE) > 0);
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
        // Nor in a worker, where the page asks first: with no OffscreenCanvas to
        // ask there, the page asks on its own thread.
        delete window.OffscreenCanvas;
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
    { name: "missing module", file: "quivaline.wasm",
      route: (route) => route.fulfill({ status: 404, body: "" }), message: /module could not be loaded/ },
  ];
  for (const failure of failures) {
    test(`says so on the page: ${failure.name}`, async () => {
      const { page } = await openPage(failure.init);
      if (failure.route) await page.route(`**/${failure.file || "quivaline.data"}`, failure.route);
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

  // A phone on mobile data pays for every byte, from a host that compresses
  // nothing (raw) as from one that compresses everything (gzip -9); the game's
  // own files are what every update of the game downloads again.
  test("the page's files stay small", () => {
    let raw = 0, compressed = 0, game = 0;
    for (const name of fs.readdirSync(site)) {
      const bytes = fs.readFileSync(path.join(site, name));
      raw += bytes.length;
      compressed += zlib.gzipSync(bytes, { level: 9 }).length;
      if (/^quivaline\.(wasm|js|data)$/.test(name)) game += bytes.length;
    }
    measured.siteBytes = raw;
    measured.siteGzipBytes = compressed;
    measured.gameBytes = game;
    assert.ok(raw <= 3e6, `${raw} bytes in the site`);
    assert.ok(game <= 2.5e6, `${game} bytes in the module, its script and the data file`);
    assert.ok(compressed <= 2.5e6, `${compressed} bytes compressed`);
  });
});
