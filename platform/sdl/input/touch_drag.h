// Steering by touch: a finger dragged over the web page's field moves the craft by
// the finger's own travel, and auto-fire holds Fire while a finger steers. Both
// reach the game as the keys it reads, so its rules and digests stay as they are.
#pragma once

namespace sdlkit {

// Only store, between two passes; the next pass reads them (SteerByTouch).
// A dragging finger is down (held) and has travelled dx, dy frame pixels since it
// came down, right and down positive; NaN reads as no travel.
void SetTouchDrag(bool held, double dx, double dy);
// Fire held in play passes: the page asks for it while a finger steers (drag or
// stick) and the player has not switched auto-fire off.
void SetTouchAutoFire(bool on);
// Forgets both (DxLib_End), so a game started again holds nothing.
void ReleaseTouchDrag();

// A swipe in a menu, as a stick's deflection (gamepad.cpp reads it as a pad's).
struct Swipe {
    double x = 0, y = 0;
};
// Once a pass, where the pads are read (ReadGamepads). In a pass that plays (the
// craft's place is known) it holds the direction keys that bring the craft to the
// drag's target, Left Shift for the last full step, and Fire for auto-fire, and
// returns no swipe. In any other pass it holds nothing and returns the drag's
// travel as a swipe, so menus take a swipe as a push of the stick.
Swipe SteerByTouch();

}  // namespace sdlkit
