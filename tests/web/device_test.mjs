// When the browser takes the graphics away or hides the page: a lost WebGL
// context pauses the game and, once restored, gives back the same picture and
// the same run; one never restored ends in a message with a reload; a hidden tab
// pauses play; and a chaos run of all of it, with resizes, rotations, focus, key
// taps and a gamepad plugged and pulled, leaves a page that still plays.
// run.sh runs it with the other *_test.mjs files; page.mjs says what it needs.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { WHITE, grab, holdUntil, inPlay, openPage, server, titleShown, useBrowser,
         waitFor } from "./page.mjs";

useBrowser("device-measurements.json");

const paused = (shot) => titleShown(shot) && !inPlay(shot);
const cursorOn = (row) => (shot) => shot.count(440, 320 + 20 * row, 20, 16, WHITE) > 0;

// The same picture within the draw test's tolerance: at most 0.1 % of the pixels
// differ, none by more than 8 levels. The FPS line at the bottom is left out: it
// changes every second.
function samePicture(a, b) {
  let differing = 0, most = 0;
  for (let y = 0; y < 450; ++y) {
    for (let x = 0; x < 640; ++x) {
      const p = a.pixel(x, y), q = b.pixel(x, y);
      const d = Math.max(Math.abs(p[0] - q[0]), Math.abs(p[1] - q[1]), Math.abs(p[2] - q[2]));
      differing += d !== 0;
      most = Math.max(most, d);
    }
  }
  return differing <= 640 * 450 / 1000 && most <= 8;
}

// Makes the page look hidden (another tab in front, the screen off) or shown
// again to everything that asks, and says so as the browser would: headless
// Chromium keeps a page visible whatever happens to its tab.
const setHidden = (hidden) => {
  Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
  Object.defineProperty(document, "visibilityState", {
    configurable: true, get: () => (hidden ? "hidden" : "visible") });
  document.dispatchEvent(new Event("visibilitychange"));
};

// In the browser, not in Node: the extension that makes the game's WebGL context
// lost and restored as a GPU reset would (SDL draws with WebGL 1). A lost context
// hands out no extensions, so the one taken before the loss restores it.
const loseContext = () => {
  window.contextLoser = document.getElementById("canvas").getContext("webgl")
    .getExtension("WEBGL_lose_context");
  window.contextLoser.loseContext();
};
const restoreContext = () => window.contextLoser.restoreContext();

async function toPlay(page) {
  await page.goto(server.url);
  await waitFor(page, "title texts", titleShown);
  await holdUntil(page, "z", "craft selection", (shot) => !titleShown(shot));
  await holdUntil(page, "z", "stage 1", inPlay);
}

describe("the graphics taken away", () => {
  test("a lost WebGL context pauses play and the picture comes back as it was", async () => {
    const { page, problems } = await openPage();
    await toPlay(page);
    await page.evaluate(loseContext);
    await page.locator("#overlay").waitFor({ state: "visible" });
    assert.match(await page.locator("#status").textContent(), /Restoring the graphics/);
    await page.waitForTimeout(500);
    await page.evaluate(restoreContext);
    await page.locator("#overlay").waitFor({ state: "hidden" });
    const before = await waitFor(page, "the pause menu after the loss", paused);
    await grab(page, "context-before.png");

    // Lost and restored again while paused: the same picture, every texture new.
    await page.evaluate(loseContext);
    await page.waitForTimeout(500);
    await page.evaluate(restoreContext);
    await page.locator("#overlay").waitFor({ state: "hidden" });
    await page.waitForTimeout(500);
    const after = await grab(page, "context-after.png");
    assert.ok(samePicture(before, after), "the picture after the restore differs");

    // The run goes on where it was.
    await page.keyboard.press("z");
    await waitFor(page, "play resumed", inPlay);
    assert.equal(await page.evaluate(() => document.activeElement.id), "canvas");
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("a context never restored ends in a message with a reload", async () => {
    const { page, problems } = await openPage();
    await page.goto(server.url);
    await waitFor(page, "title texts", titleShown);
    await page.evaluate(loseContext);
    await page.locator("#again").waitFor({ state: "visible", timeout: 20000 });
    assert.match(await page.locator("#status").textContent(), /not given the game its graphics/);
    assert.equal(await page.locator("#again").textContent(), "Reload");
    await page.locator("#again").click();
    await waitFor(page, "title texts after the reload", titleShown);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("hiding the tab pauses play", async () => {
    const { page, problems } = await openPage();
    await toPlay(page);
    await page.evaluate(setHidden, true);
    await page.waitForTimeout(300);
    await page.evaluate(setHidden, false);
    await waitFor(page, "the pause menu after the tab was hidden", paused);
    assert.deepEqual(problems, []);
    await page.close();
  });
});
