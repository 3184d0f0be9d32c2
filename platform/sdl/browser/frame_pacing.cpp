// The browser's side of presenting a frame (WebAssembly builds only). The game
// keeps its own blocking loop; under the toolchain's asynchronous unwinding this
// wait hands control back to the browser, which only then shows the canvas and
// delivers keys, and resumes at an animation frame of the display.
//
// Animation frames come at the display's rate (60, 75, 120, 144 Hz...), the game
// wants 60 updates a second: a frame goes on at the first animation frame no
// earlier than its due time less kEarly, and each due time is one sixtieth of a
// second after the last one, so the rate averages to 60 whatever the display's.
#include "platform/sdl/browser/frame_pacing.h"

#ifdef __EMSCRIPTEN__

// In platform/web/module_library.js: the time stamp of the next animation frame,
// in milliseconds; the game's stack is unwound to the browser until then.
extern "C" double quivaline_next_animation_frame();

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
// Less than a quarter of a 60 Hz interval: at 60 Hz every animation frame goes
// on, on faster displays the nearest one to the due time does.
constexpr double kEarly = 4.0;

}  // namespace

namespace sdlkit {

bool WaitForBrowserFrame() {
    static double due = 0;
    for (;;) {
        const double now = quivaline_next_animation_frame();
        // The first frame, or the tab was hidden and animation frames stopped:
        // start counting afresh instead of running the missed frames at once.
        if (due == 0 || now - due > kFrameMs) {
            due = now + kFrameMs;
            return true;
        }
        if (now >= due - kEarly) {
            due += kFrameMs;
            return true;
        }
    }
}

}  // namespace sdlkit

#else

bool sdlkit::WaitForBrowserFrame() { return false; }

#endif
