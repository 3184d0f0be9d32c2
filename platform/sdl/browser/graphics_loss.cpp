// The browser's WebGL context, which the browser may take away under a running
// game (the GPU process restarts, a phone reclaims memory, too many pages use
// WebGL) and give back empty. SDL has no handler for either event, so this file
// listens on the canvas itself and the event pump asks it once a pass what
// happened since (WebAssembly builds only; elsewhere nothing is ever lost).
#include "platform/sdl/browser/graphics_loss.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

namespace {

// The loss's preventDefault is what lets the browser restore the context at all;
// without it the canvas stays dead until the page is reloaded. The page listens
// to the same events for its message to the player.
EM_JS(void, QuivalineWatchGraphics, (), {
    var news = Module.quivalineGraphicsNews = {lost : false, restored : false, isLost : false};
    Module.canvas.addEventListener(
        "webglcontextlost", function(event) {
            event.preventDefault();
            news.lost = news.isLost = true;
        });
    Module.canvas.addEventListener(
        "webglcontextrestored", function() {
            news.restored = true;
            news.isLost = false;
        });
});

// Bit 1: lost since the last ask; bit 2: restored since, and not lost again
// already (a renderer made on a lost context would fail to compile its shaders;
// the next restore brings the news again).
EM_JS(int, QuivalineTakeGraphicsNews, (), {
    var news = Module.quivalineGraphicsNews;
    if (!news) return 0;
    var bits = (news.lost ? 1 : 0) | (news.restored && !news.isLost ? 2 : 0);
    news.lost = news.restored = false;
    return bits;
});

}  // namespace

namespace sdlkit {

void WatchBrowserGraphics() { QuivalineWatchGraphics(); }

BrowserGraphicsNews TakeBrowserGraphicsNews() {
    const int bits = QuivalineTakeGraphicsNews();
    return BrowserGraphicsNews{(bits & 1) != 0, (bits & 2) != 0};
}

}  // namespace sdlkit

#else

void sdlkit::WatchBrowserGraphics() {}

sdlkit::BrowserGraphicsNews sdlkit::TakeBrowserGraphicsNews() { return {}; }

#endif
