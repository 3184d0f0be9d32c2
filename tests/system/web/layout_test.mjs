// Where the page puts the picture on touch screens (page.js's fit(), touch.css):
// upright, the field at nearly the screen's width with the panel's readouts in a
// strip above it and the controls below; sideways, the picture the screen's full
// height between the controls; the notch and the home bar kept clear. One phone
// in play, turned and resized through the sizes that matter; screenshots of it
// upright and sideways go to the output folder.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { MAGENTA, inPlay, openPage, out, readText, server, titleShown, useBrowser,
         waitFor } from "./page.mjs";

useBrowser("layout-measurements.json");

const phone = { deviceScaleFactor: 3, isMobile: true, hasTouch: true, anyScale: true };
// Upright phones from the smallest common width to the largest, a phone sideways and
// a tablet: the field's share of the width is promised from 360 to 430 px wide.
const sizes = [
  { width: 360, height: 640, fieldShare: 0.9 },
  { width: 390, height: 844, fieldShare: 0.9 },
  { width: 430, height: 932, fieldShare: 0.9 },
  { width: 820, height: 1180 },
  { width: 844, height: 390 },
  { width: 667, height: 375 },
];

const overlaps = (a, b) =>
  a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

// The viewport resized, and the page laid out for it: fit() listens to the resize
// before this does, and the layout is read two animation frames later.
async function resizeTo(page, size) {
  await page.evaluate(() => {
    window.resized = new Promise((resolve) => addEventListener("resize", resolve, { once: true }));
  });
  await page.setViewportSize({ width: size.width, height: size.height });
  await page.evaluate(() => window.resized.then(() => new Promise((resolve) =>
    requestAnimationFrame(() => requestAnimationFrame(resolve)))));
}

// The canvas, every control and button, the field's scale and the page's layout.
function measure(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    };
    const controls = {};
    for (const element of document.querySelectorAll("#move, #pad, #pad button:not([hidden]), #pad-options button:not([hidden])")) {
      controls[element.id || element.textContent.trim()] = box(element);
    }
    return { canvas: box(document.getElementById("canvas")), controls,
             fieldScale: window.quivalinePage.fieldScale(), shown: window.quivalinePage.shown(),
             viewport: { width: innerWidth, height: innerHeight } };
  });
}

// Every place the page may draw in: the viewport less the safe area's insets.
function checkLayout(name, { canvas, controls, fieldScale, shown, viewport }, size, insets) {
  const room = { x: insets.left, y: insets.top, width: viewport.width - insets.left - insets.right,
                 height: viewport.height - insets.top - insets.bottom };
  const inside = (box) => box.x >= room.x - 0.5 && box.y >= room.y - 0.5 &&
                          box.x + box.width <= room.x + room.width + 0.5 &&
                          box.y + box.height <= room.y + room.height + 0.5;
  assert.ok(inside(canvas), `${name}: the canvas reaches out of the safe area`);
  for (const [control, box] of Object.entries(controls)) {
    assert.ok(inside(box), `${name}: ${control} reaches out of the safe area`);
    assert.ok(!overlaps(box, canvas), `${name}: ${control} covers the picture`);
    if (control !== "move" && control !== "pad") {
      assert.ok(box.width >= 48 && box.height >= 48, `${name}: ${control} smaller than 48 px`);
    }
  }
  assert.ok(shown.playFrame, `${name}: not in play`);
  if (viewport.height >= viewport.width) {
    const field = fieldScale * 360;
    assert.ok(Math.abs(field - canvas.width) < 1, `${name}: the field is ${field} px wide in a ` +
              `${canvas.width} px canvas`);
    if (size.fieldShare) {
      assert.ok(field >= size.fieldShare * viewport.width,
                `${name}: the field is ${field} px wide, under ${size.fieldShare} of the width`);
    }
    assert.ok(canvas.y < room.y + 1, `${name}: the picture is not at the top`);
    assert.ok(controls.move.y >= canvas.y + canvas.height - 0.5 &&
              controls.pad.y >= canvas.y + canvas.height - 0.5, `${name}: controls not below`);
  } else {
    assert.ok(controls.move.x + controls.move.width <= canvas.x + 0.5 &&
              controls.pad.x >= canvas.x + canvas.width - 0.5, `${name}: controls not beside`);
    assert.ok(Math.abs(fieldScale * 640 - canvas.width) < 1, `${name}: field scale ${fieldScale}`);
  }
}

describe("layout on touch screens", () => {
  test("the field fills an upright phone, the picture a sideways one's height", async () => {
    const { page, problems } = await openPage(null, { ...phone, viewport: { width: 390, height: 844 } });
    await page.goto(server.url);
    await waitFor(page, "title texts", titleShown);
    const cdp = await page.context().newCDPSession(page);
    // A finger held on a button until the screen shows its effect, then lifted,
    // and a frame let see it lifted: menus act on a key's edge.
    const holdUntil = async (selector, what, check) => {
      const box = await page.locator(selector).boundingBox();
      const finger = { id: 1, x: box.x + box.width / 2, y: box.y + box.height / 2 };
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [finger] });
      try {
        await waitFor(page, what, check);
      } finally {
        await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [finger] });
        await page.waitForTimeout(300);
      }
    };
    // Upright, the title shows whole across the width: grab reads it there.
    await holdUntil("[data-pad='PAD_A']", "craft selection by Fire", (shot) => !titleShown(shot));
    await holdUntil("[data-pad='PAD_A']", "stage 1 by Fire", inPlay);
    const noInsets = { top: 0, right: 0, bottom: 0, left: 0 };
    for (const size of sizes) {
      await resizeTo(page, size);
      checkLayout(`${size.width}x${size.height}`, await measure(page), size, noInsets);
    }

    // In play upright: the strip's readouts above the field, read back as the frame.
    await resizeTo(page, { width: 390, height: 844 });
    const upright = await waitFor(page, "upright play", inPlay);
    assert.ok(upright.count(0, 0, 360, 480, MAGENTA) > 100, "no craft in the field");
    // The FPS counter, the strip's smallest text, read where the frame has it.
    const fps = readText(upright, 500, 460, "FPS ", "0123456789.");
    assert.match(fps, /^FPS \d+\.\d{6}$/, `the strip's FPS misread: "${fps}"`);
    await page.screenshot({ path: path.join(out, "layout-upright.png"), scale: "css" });
    await resizeTo(page, { width: 844, height: 390 });
    const sideways = await measure(page);
    assert.ok(sideways.canvas.height >= 389, `sideways the picture is ${sideways.canvas.height} px tall`);
    await waitFor(page, "sideways play", inPlay);
    await page.screenshot({ path: path.join(out, "layout-sideways.png"), scale: "css" });

    // A notch above and a home bar below (upright), a notch on the left (sideways).
    for (const [size, insets] of [[{ width: 390, height: 844, fieldShare: 0.9 },
                                   { top: 47, right: 0, bottom: 34, left: 0 }],
                                  [{ width: 844, height: 390 }, { top: 0, right: 34, bottom: 21, left: 47 }]]) {
      await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets });
      await resizeTo(page, size);
      checkLayout(`${size.width}x${size.height} with insets`, await measure(page), size, insets);
    }
    assert.deepEqual(problems, []);
    await page.close();
  });
});
