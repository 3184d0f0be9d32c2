// YieldWhileLoading: the browser's side in WebAssembly builds, nothing elsewhere.
#include "platform/sdl/system/load_yield.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

// In platform/web/module_library.js: resolves in a new task of the page's thread,
// after the browser has painted or handled input if it wanted to; the game's
// stack is unwound to the browser until then.
extern "C" void quivaline_hand_back();

namespace {

// Short enough that a phone's CPU, four times slower than this machine, keeps its
// tasks well under the 200 ms at which the browser counts a page as unresponsive
// (a slice is wall time, already slowed); long enough that handing back (an
// unwind and a rewind of the stack, a task switch) stays a small share.
constexpr double kLoadSliceMs = 25.0;

double lastHandBack = 0;

}  // namespace

namespace sdlkit {

void YieldWhileLoading() {
    if (emscripten_get_now() - lastHandBack < kLoadSliceMs) return;
    quivaline_hand_back();
    lastHandBack = emscripten_get_now();
}

}  // namespace sdlkit

#else

void sdlkit::YieldWhileLoading() {}

#endif
