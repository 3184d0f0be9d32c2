// What the module exports to the page (platform/web/). The kit's CMake target
// hands this file to every program that links the kit, not through its library,
// because nothing in the game calls these and a library member nobody calls is
// left out of the link, export and all.
#include "platform/sdl/browser/exports.h"

#include "platform/sdl/browser/page_layout.h"
#include "platform/sdl/input/touch_drag.h"
#include "platform/sdl/input/touch_pad.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <malloc.h>
#define QUIVALINE_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define QUIVALINE_EXPORT
#endif

// Reaches the page as Module._quivaline_touch_pad; the desktop build has it too,
// called by tests only.
extern "C" QUIVALINE_EXPORT void quivaline_touch_pad(int buttons, double x, double y) {
    sdlkit::SetTouchPad(buttons, x, y);
}

extern "C" QUIVALINE_EXPORT void quivaline_touch_drag(int held, double dx, double dy) {
    sdlkit::SetTouchDrag(held != 0, dx, dy);
}

extern "C" QUIVALINE_EXPORT void quivaline_touch_auto_fire(int on) {
    sdlkit::SetTouchAutoFire(on != 0);
}

// Module._quivaline_page_layout: read by the next ScreenFlip and ProcessMessage.
extern "C" QUIVALINE_EXPORT void quivaline_page_layout(int layout) {
    sdlkit::SetPageLayout(layout);
}

#ifdef __EMSCRIPTEN__
// Module._quivaline_heap_in_use, for bench/web_session.mjs, not the page: the
// module's memory only ever grows, and by a fifth at a time, so its size would
// hide a slow leak for hours; the allocator's own count shows it at once. It
// walks the allocator's chunks, so it is for an occasional sample, not a frame.
extern "C" QUIVALINE_EXPORT int quivaline_heap_in_use() { return mallinfo().uordblks; }
#endif
