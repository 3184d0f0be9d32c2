// What the web page's touch controls hold, kept as one more pad for gamepad.cpp
// to read; the page reports it through the module's export (browser/exports.cpp).
#pragma once

namespace sdlkit {

// A bit (1 << button) for every SDL_GameControllerButton held, and the stick's
// deflection, -1..1 each way (right and down positive). All released until the
// page reports.
struct TouchPad {
    unsigned buttons = 0;
    double x = 0, y = 0;
};
const TouchPad& TouchPadState();
// Only stores, between two game frames: the next pass reads it. A stick pushed
// past its rim reads as pushed to it, and NaN as the centre.
void SetTouchPad(int buttons, double x, double y);
// Forgets what the page held (DxLib_End), so a game started again holds nothing.
void ReleaseTouchPad();

}  // namespace sdlkit
