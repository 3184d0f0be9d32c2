// The WebGL methods that block the page's thread until the GPU process has done
// all the work queued before them (Chromium runs WebGL in a GPU process; these
// need its answer). One such call a frame took half of the page's thread in play
// (docs/performance.md, "WebGL calls that wait for the GPU process").
// `countWebGLWaits` runs in the page before its scripts (page.addInitScript): it
// wraps those methods of both WebGL contexts and counts every call by name in
// window.webglWaits, which a test empties when it starts to watch.
export const countWebGLWaits = () => {
  window.webglWaits = {};
  const names = ["checkFramebufferStatus", "getError", "readPixels", "getParameter", "finish",
                 "getShaderParameter", "getProgramParameter", "getFramebufferAttachmentParameter",
                 "getRenderbufferParameter", "getTexParameter", "getBufferSubData", "clientWaitSync"];
  for (const context of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    for (const name of names) {
      const original = context && context.prototype[name];
      if (typeof original !== "function") continue;
      context.prototype[name] = function (...args) {
        window.webglWaits[name] = (window.webglWaits[name] || 0) + 1;
        return original.apply(this, args);
      };
    }
  }
};
