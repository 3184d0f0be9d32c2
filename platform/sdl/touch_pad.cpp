// The web page's touch controls (platform/web/touch.js) as one more gamepad: the
// page reports which of its buttons are held and how far its stick is pushed, and
// gamepad.cpp reads that in every pass through the same button table and stick
// logic as a real pad, so touch has no mapping of its own. The desktop build has
// it too, where nothing calls it and the pad stays released.
#include <cmath>

#include "platform/sdl/sdl_backend.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#define QUIVALINE_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define QUIVALINE_EXPORT
#endif

namespace {

sdlkit::TouchPad touchPad;

// A stick pushed past its rim reads as pushed to it; NaN from a confused page
// would compare false both ways and is taken as the centre.
double Clamped(double value) {
    if (std::isnan(value)) return 0.0;
    return value < -1.0 ? -1.0 : (value > 1.0 ? 1.0 : value);
}

}  // namespace

// Only stores: the next pass reads it. The web link keeps it and hands it to the page as
// Module._quivaline_touch_pad because gamepad.cpp's call of TouchPadState pulls this file out of
// the backend's library; a file nothing calls into would be left out, export and all.
extern "C" QUIVALINE_EXPORT void quivaline_touch_pad(int buttons, double x, double y) {
    touchPad.buttons = static_cast<unsigned>(buttons);
    touchPad.x = Clamped(x);
    touchPad.y = Clamped(y);
}

namespace sdlkit {

const TouchPad& TouchPadState() { return touchPad; }

void ReleaseTouchPad() { touchPad = TouchPad{}; }

}  // namespace sdlkit
