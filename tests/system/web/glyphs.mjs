// Reads a line of the game's white text off a screenshot, one 8-pixel cell a
// character, by comparing each cell with the characters drawn by the browser in
// the font the game packs. The two rasterisers differ a little, so the size and
// the baseline are fitted on a known start of the line (the FPS counter's
// "FPS "), and every later cell is the nearest of the candidate characters.
import fs from "node:fs";

const CELL = 8;
const BOX_W = 16, BOX_H = 24, ORIGIN_X = 4, BASELINE = 18;
const SIZES = [11, 12, 13, 14];

export async function glyphReader(browser, fontFile, chars) {
  const page = await browser.newPage();
  const font = fs.readFileSync(fontFile).toString("base64");
  const templates = await page.evaluate(async ({ font, chars, sizes, box }) => {
    const face = new FontFace("Probe", `url(data:font/ttf;base64,${font})`);
    await face.load();
    document.fonts.add(face);
    const canvas = document.createElement("canvas");
    canvas.width = box.w;
    canvas.height = box.h;
    const context = canvas.getContext("2d", { willReadFrequently: true });
    const drawn = {};
    for (const size of sizes) {
      drawn[size] = {};
      for (const ch of chars) {
        context.fillStyle = "#000";
        context.fillRect(0, 0, box.w, box.h);
        context.fillStyle = "#fff";
        context.font = `${size}px Probe`;
        context.fillText(ch, box.x, box.baseline);
        const data = context.getImageData(0, 0, box.w, box.h).data;
        drawn[size][ch] = Array.from({ length: box.w * box.h }, (_, i) => data[i * 4]);
      }
    }
    return drawn;
  }, { font, chars, sizes: SIZES, box: { w: BOX_W, h: BOX_H, x: ORIGIN_X, baseline: BASELINE } });
  await page.close();

  // How far the character template is from the screen cell at (x, y) when the
  // template's baseline lands `baseline` rows below y and shifted by dx.
  function distance(shot, template, x, y, baseline, dx) {
    let sum = 0;
    for (let ty = 0; ty < BOX_H; ++ty) {
      const sy = y + ty - BASELINE + baseline;
      for (let tx = ORIGIN_X - 2; tx < ORIGIN_X + CELL + 2; ++tx) {
        const sx = x + tx - ORIGIN_X + dx;
        let seen = 0;
        if (sx >= 0 && sy >= 0 && sx < shot.image.width && sy < shot.image.height) {
          const [r, g, b] = shot.pixel(sx, sy);
          seen = Math.min(r, g, b);
        }
        const d = seen - template[ty * BOX_W + tx];
        sum += d * d;
      }
    }
    return sum;
  }

  // The text at (x, y) that starts with `known`, followed by characters from
  // `candidates` up to the first blank cell.
  return function read(shot, x, y, known, candidates, longest = 24) {
    let best = null;
    for (const size of SIZES) {
      for (let baseline = 9; baseline <= 15; ++baseline) {
        for (let dx = -1; dx <= 1; ++dx) {
          let score = 0;
          for (let i = 0; i < known.length; ++i) {
            score += distance(shot, templates[size][known[i]], x + i * CELL, y, baseline, dx);
          }
          if (!best || score < best.score) best = { score, size, baseline, dx };
        }
      }
    }
    let text = known;
    for (let i = known.length; i < longest; ++i) {
      let lit = 0;
      for (let yy = y; yy < y + 16; ++yy) {
        for (let xx = x + i * CELL; xx < x + (i + 1) * CELL; ++xx) {
          lit = Math.max(lit, Math.min(...shot.pixel(xx, yy).slice(0, 3)));
        }
      }
      if (lit < 128) break;
      let pick = null, pickScore = Infinity;
      for (const ch of candidates) {
        const score = distance(shot, templates[best.size][ch], x + i * CELL, y, best.baseline,
                               best.dx);
        if (score < pickScore) { pick = ch; pickScore = score; }
      }
      text += pick;
    }
    return text;
  };
}
