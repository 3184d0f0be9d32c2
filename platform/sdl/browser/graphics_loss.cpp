// The browser's WebGL context, which the browser may take away under a running
// game (the GPU process restarts, a phone reclaims memory, too many pages use
// WebGL) and give back empty. SDL has no handler for either event, so the module's
// own JavaScript (platform/web/module_library.js) listens on the canvas and tells
// the page too, and the event pump asks it once a pass what happened since
// (WebAssembly builds only; elsewhere nothing is ever lost).
#include "platform/sdl/browser/graphics_loss.h"

#ifdef __EMSCRIPTEN__

// In platform/web/module_library.js.
extern "C" {
void quivaline_watch_graphics();
int quivaline_take_graphics_lost();
int quivaline_take_graphics_restored();
}

namespace sdlkit {

void WatchBrowserGraphics() { quivaline_watch_graphics(); }

BrowserGraphicsNews TakeBrowserGraphicsNews() {
    BrowserGraphicsNews news;
    news.lost = quivaline_take_graphics_lost() != 0;
    news.restored = quivaline_take_graphics_restored() != 0;
    return news;
}

}  // namespace sdlkit

#else

void sdlkit::WatchBrowserGraphics() {}

sdlkit::BrowserGraphicsNews sdlkit::TakeBrowserGraphicsNews() { return {}; }

#endif
