// What a page load did, watched from inside the page: an init script (Playwright's
// addInitScript), so it runs before any of the page's own scripts and sees the
// load from its first paint. window.quivalineLoading then holds, in milliseconds
// from the navigation:
//   title       when the first animation frame came after the game started, in
//               which its first frame (the title) is shown; null until then
//   shift       the sum of the layout shifts' scores until then (the browser's
//               'layout-shift' entries, input or not)
//   shifts      each of those: its score, time and the boxes that moved
//   longTasks   every task of the main thread over 50 ms, { start, duration }
// Used by layout_shift_test.mjs and bench/web_load.mjs.
export function watchLoading() {
  const seen = { title: null, shift: 0, shifts: [], longTasks: [] };
  window.quivalineLoading = seen;
  const box = (rect) => [rect.x, rect.y, rect.width, rect.height].map(Math.round).join(",");
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (seen.title !== null) continue;
      seen.shift += entry.value;
      seen.shifts.push({
        value: entry.value,
        at: Math.round(entry.startTime),
        moved: (entry.sources || []).map((source) =>
          `${source.node ? source.node.id || source.node.nodeName : "?"} ` +
          `${box(source.previousRect)} -> ${box(source.currentRect)}`),
      });
    }
  }).observe({ type: "layout-shift", buffered: true });
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      seen.longTasks.push({ start: entry.startTime, duration: entry.duration });
    }
  }).observe({ type: "longtask", buffered: true });
  // The page hides its overlay once the game has presented its first frame
  // (Module.onGameShown, in a task of its own after the present's); this
  // observer's callback comes after that task, and the next animation frame
  // shows what the game drew.
  document.addEventListener("DOMContentLoaded", () => {
    const overlay = document.getElementById("overlay");
    const watch = new MutationObserver(() => {
      if (!overlay.hidden) return;
      watch.disconnect();
      requestAnimationFrame(() => { seen.title = performance.now(); });
    });
    watch.observe(overlay, { attributes: true, attributeFilter: ["hidden"] });
  });
}
