// The page as others see it before the game starts: the tags and pictures a chat
// or a social site shows for a link, the manifest's screenshots for the install
// prompt, the contrast of every text and the names a screen reader says. The
// data file is held back, so the page stays on its loading message and no game
// runs: these checks cost a page load each, not a game's start.
// run.sh runs it with the other *_test.mjs files; page.mjs says what it needs.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { openPage, server, useBrowser } from "./page.mjs";

useBrowser("light-measurements.json");

const DESKTOP = { viewport: { width: 800, height: 560 } };
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
                hasTouch: true };

// The page on its loading message: the data file never answers. `failed`: it is
// missing instead, and the page says so with the details and its button.
async function loadingPage(options = DESKTOP, failed = false) {
  const { page, problems } = await openPage(null, options);
  await page.route("**/quivaline.data", (route) => {
    if (failed) route.fulfill({ status: 404, body: "" });
  });
  await page.goto(server.url);
  if (failed) await page.locator("#again").waitFor({ state: "visible" });
  return { page, problems };
}

// Loads each address as a picture in the page; its size, "WxH".
function pictureSizes(page, sources) {
  return page.evaluate((list) => Promise.all(list.map((src) => new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
    image.onerror = () => reject(new Error(`${src} does not load`));
    image.src = src;
  }))), sources);
}

describe("a page that shares well and reads to everyone", () => {
  test("a link shows a description and a picture of the game, from relative addresses", async () => {
    const { page } = await loadingPage();
    const tags = await page.evaluate(() => Object.fromEntries(
      Array.from(document.querySelectorAll("meta[name], meta[property]"),
                 (meta) => [meta.getAttribute("name") || meta.getAttribute("property"), meta.content])));
    for (const name of ["description", "og:title", "og:description", "og:image", "og:type",
                        "twitter:card", "twitter:title", "twitter:description", "twitter:image"]) {
      assert.ok(tags[name] && tags[name].trim().length > 0, `${name} is missing`);
    }
    for (const [name, value] of Object.entries(tags)) {
      assert.doesNotMatch(value, /:\/\//, `${name} names a host`);
    }
    assert.equal(tags["twitter:image"], tags["og:image"]);
    assert.deepEqual(await pictureSizes(page, [tags["og:image"]]),
                     [`${tags["og:image:width"]}x${tags["og:image:height"]}`]);
    await page.close();
  });

  test("the manifest's screenshots, one wide and one upright, load at their stated sizes", async () => {
    const { page } = await loadingPage();
    const manifest = await page.evaluate(() => fetch(document.querySelector("link[rel=manifest]").href)
      .then((response) => response.json()));
    const shots = manifest.screenshots || [];
    assert.deepEqual(shots.map((shot) => shot.form_factor).sort(), ["narrow", "wide"]);
    assert.deepEqual(await pictureSizes(page, shots.map((shot) => shot.src)),
                     shots.map((shot) => shot.sizes));
    for (const shot of shots) {
      const [width, height] = shot.sizes.split("x").map(Number);
      assert.equal(width > height, shot.form_factor === "wide", `${shot.src} is ${shot.sizes}`);
      assert.ok(shot.label, `${shot.src} has no label`);
    }
    await page.close();
  });

  // WCAG's contrast of each visible text's colour against the background its own
  // boxes paint under it (their background colours laid over each other, down
  // to the first opaque one), all from the page's computed styles.
  const states = [
    { name: "desktop, loading", options: DESKTOP },
    { name: "desktop, the data file missing", options: DESKTOP, failed: true },
    { name: "phone upright with touch controls, loading", options: PHONE },
  ];
  for (const state of states) {
    test(`every visible text reads at 4.5:1 or more: ${state.name}`, async () => {
      const { page } = await loadingPage(state.options, state.failed);
      const texts = await page.evaluate(() => {
        const rgba = (css) => {
          const [r, g, b, a = 1] = css.match(/[\d.]+/g).map(Number);
          return [r, g, b, a];
        };
        const over = (top, under) => top.slice(0, 3).map((c, i) => c * top[3] + under[i] * (1 - top[3]));
        const luminance = (rgb) => {
          const [r, g, b] = rgb.map((c) => {
            const s = c / 255;
            return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
          });
          return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        const found = [];
        for (const element of document.querySelectorAll("body *")) {
          const own = Array.from(element.childNodes)
            .filter((node) => node.nodeType === Node.TEXT_NODE).map((node) => node.textContent).join("").trim();
          if (!own || !element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true })) continue;
          const layers = [];
          for (let box = element; box; box = box.parentElement) {
            const colour = rgba(getComputedStyle(box).backgroundColor);
            if (colour[3] > 0) layers.push(colour);
            if (colour[3] === 1) break;
          }
          let background = [255, 255, 255];  // the canvas of a page with no colour of its own
          for (const layer of layers.reverse()) background = over(layer, background);
          const text = over(rgba(getComputedStyle(element).color), background);
          const [light, dark] = [luminance(text), luminance(background)].sort((a, b) => b - a);
          found.push({ text: own.slice(0, 40), ratio: (light + 0.05) / (dark + 0.05) });
        }
        return found;
      });
      assert.ok(texts.length > 0);
      for (const { text, ratio } of texts) assert.ok(ratio >= 4.5, `"${text}": ${ratio.toFixed(2)}:1`);
      await page.close();
    });
  }

  test("every control has a name, the canvas says what it is, the language is set", async () => {
    const { page } = await loadingPage(PHONE);
    assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const named = (node) => (node.name && node.name.value || "").trim();
    const controls = nodes.filter((node) => !node.ignored &&
      ["button", "progressbar", "application", "textbox", "checkbox", "slider"].includes(node.role.value));
    assert.ok(controls.filter((node) => node.role.value === "button").length >= 4,
              "the touch controls' buttons are in the tree");
    for (const node of controls) assert.ok(named(node), `a ${node.role.value} without a name`);
    const game = controls.find((node) => node.role.value === "application");
    assert.ok(game, "the canvas is not in the tree as the game");
    assert.match(named(game), /Quivaline/);
    assert.match(named(game), /keyboard/);
    assert.match(named(game), /gamepad/);
    assert.match(named(game), /touch/);
    await page.close();
  });
});
