// The rectangles of the game's screen that more than one check looks at, read from
// the table the shell scripts read too (tests/system/e2e/screen_spots.txt): spot(name) is
// [x, y, width, height] in game pixels, to spread into a screenshot's count.
import fs from "node:fs";

const table = new URL("../e2e/screen_spots.txt", import.meta.url);

function readSpots() {
  const spots = new Map();
  fs.readFileSync(table, "utf8").split("\n").forEach((line, index) => {
    const [name, ...numbers] = line.trim().split(/\s+/);
    if (name === "" || name.startsWith("#")) return;
    if (spots.has(name) || numbers.length !== 4 || !numbers.every((n) => /^[0-9]+$/.test(n))) {
      throw new Error(`${table.pathname}:${index + 1}: not a new name and four whole numbers`);
    }
    spots.set(name, numbers.map(Number));
  });
  return spots;
}

const spots = readSpots();

export function spot(name) {
  const found = spots.get(name);
  if (!found) throw new Error(`no spot ${name} in ${table.pathname}`);
  return found;
}
