// The web page's touch controls (platform/web/touch.js) as one more gamepad: the
// page reports which of its buttons are held and how far its stick is pushed, and
// gamepad.cpp reads that in every pass through the same button table and stick
// logic as a real pad, so touch has no mapping of its own.
#include "platform/sdl/input/touch_pad.h"

#include <cmath>

namespace {

sdlkit::TouchPad touchPad;

// A stick pushed past its rim reads as pushed to it; NaN from a confused page
// would compare false both ways and is taken as the centre.
double Clamped(double value) {
    if (std::isnan(value)) return 0.0;
    return value < -1.0 ? -1.0 : (value > 1.0 ? 1.0 : value);
}

}  // namespace

namespace sdlkit {

const TouchPad& TouchPadState() { return touchPad; }

void SetTouchPad(int buttons, double x, double y) {
    touchPad.buttons = static_cast<unsigned>(buttons);
    touchPad.x = Clamped(x);
    touchPad.y = Clamped(y);
}

void ReleaseTouchPad() { touchPad = TouchPad{}; }

}  // namespace sdlkit
