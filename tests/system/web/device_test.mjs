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
import { spot } from "./spots.mjs";

useBrowser("device-measurements.json");

const paused = (shot) => titleShown(shot) && !inPlay(shot);
// Row 0 is the menu's first row; the rows are as far apart as the table's two cursors.
const cursorOn = (row) => (shot) => {
  const [x, y, width, height] = spot("cursor_first_row");
  const rowPitch = spot("cursor_quit")[1] - y;
  return shot.count(x, y + rowPitch * row, width, height, WHITE) > 0;
};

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

// A small seeded generator, so a failing storm can be run again step for step.
function seeded(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// The page's animation frames counted (each game frame waits for one), and a
// gamepad the storm can plug in and pull out.
function chaosInit() {
  window.animationFrames = 0;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    ++window.animationFrames;
    callback(time);
  });
  const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
  const pad = { id: "Chaos pad", index: 0, connected: true, mapping: "standard",
                axes: [0, 0, 0, 0], buttons, timestamp: 0 };
  let plugged = false;
  navigator.getGamepads = () => [plugged ? pad : null, null, null, null];
  const announce = (type) => {
    const event = new Event(type);
    Object.defineProperty(event, "gamepad", { value: pad });
    window.dispatchEvent(event);
  };
  window.plugPad = (now) => {
    if (plugged === now) return;
    plugged = now;
    pad.connected = now;
    announce(now ? "gamepadconnected" : "gamepaddisconnected");
  };
  window.pressPadButton = (index, pressed) => {
    buttons[index] = { pressed, touched: pressed, value: pressed ? 1 : 0 };
    pad.timestamp += 1;
  };
}

// The canvas's box against the 4:3 picture it shows and the window it sits in,
// once the page has seen the window's last size: the browser fires the resize
// that fits the canvas in its next rendering update, before that update's
// animation frame, which on a busy machine may come well after the resize.
const canvasFit = async ([width, height]) => {
  while (window.innerWidth !== width || window.innerHeight !== height) {
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  await new Promise((resolve) => requestAnimationFrame(() => resolve()));
  const box = document.getElementById("canvas").getBoundingClientRect();
  return { width: box.width, height: box.height, right: box.right, bottom: box.bottom,
           innerWidth: window.innerWidth, innerHeight: window.innerHeight };
};

test("a chaos run leaves a page that still plays", { timeout: 15 * 60 * 1000 }, async () => {
  const FRAMES = 3000;
  const random = seeded(29);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const { page, problems } = await openPage(chaosInit);
  const logged = [];
  page.on("console", (message) => {
    if (message.type() === "error") logged.push(message.text());
  });
  await toPlay(page);

  let lost = false, hidden = false, size = { width: 800, height: 560 };
  const misfits = [];
  // Menus and play alike: no Z, which would choose QUIT in a menu and end the game.
  const keys = ["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Shift", "Escape", "x"];
  const actions = [
    async () => {
      size = { width: 320 + Math.floor(random() * 1100), height: 240 + Math.floor(random() * 800) };
      await page.setViewportSize(size);
    },
    async () => {  // a rotation
      size = { width: size.height, height: size.width };
      await page.setViewportSize(size);
    },
    () => page.evaluate(() => {
      window.dispatchEvent(new FocusEvent("blur"));
      window.dispatchEvent(new FocusEvent("focus"));
    }),
    async () => { hidden = !hidden; await page.evaluate(setHidden, hidden); },
    async () => { await page.evaluate(lost ? restoreContext : loseContext); lost = !lost; },
    () => page.keyboard.press(pick(keys)),
    () => page.evaluate((now) => window.plugPad(now), random() < 0.5),
    () => page.evaluate(([button, pressed]) => window.pressPadButton(button, pressed),
                        [12 + Math.floor(random() * 4), random() < 0.5]),
  ];
  const start = await page.evaluate(() => window.animationFrames);
  let steps = 0;
  while ((await page.evaluate(() => window.animationFrames)) - start < FRAMES) {
    await pick(actions)();
    await page.waitForTimeout(20 + Math.floor(random() * 200));
    const fit = await page.evaluate(canvasFit, [size.width, size.height]);
    if (Math.abs(fit.width * 3 - fit.height * 4) > 4 || fit.right > fit.innerWidth + 1 ||
        fit.bottom > fit.innerHeight + 1) {
      misfits.push({ step: steps, ...fit });
    }
    ++steps;
  }

  // Everything given back, the window at the size where a canvas grab is 1x.
  if (lost) await page.evaluate(restoreContext);
  if (hidden) await page.evaluate(setHidden, false);
  await page.evaluate(() => window.plugPad(false));
  await page.setViewportSize({ width: 800, height: 560 });
  await page.locator("#overlay").waitFor({ state: "hidden" });

  const frames = await page.evaluate(() => window.animationFrames);
  await page.waitForTimeout(1000);
  assert.ok(await page.evaluate(() => window.animationFrames) > frames, "frames stopped coming");
  // The storm pauses play at its first loss of focus, tab or graphics; from the
  // pause menu, the game still answers keys and the run goes on.
  await page.keyboard.press("Escape");
  const menu = await waitFor(page, "the pause menu after the storm", paused);
  // The storm's taps left the cursor on either row; each move wraps to the other.
  const row = cursorOn(1)(menu) ? 1 : 0;
  await holdUntil(page, "ArrowDown", "the cursor moved down", cursorOn(1 - row));
  await holdUntil(page, "ArrowUp", "the cursor moved up", cursorOn(row));
  if (row === 1) await holdUntil(page, "ArrowDown", "the cursor on RESUME", cursorOn(0));
  await page.keyboard.press("z");
  await waitFor(page, "play after the storm", inPlay);
  await grab(page, "chaos-end.png");

  assert.deepEqual(misfits, [], "the canvas lost its 4:3 fit in the window");
  assert.deepEqual(problems, []);
  assert.deepEqual(logged, []);
  console.log(`chaos: ${steps} steps over ${FRAMES} animation frames`);
  await page.close();
});
