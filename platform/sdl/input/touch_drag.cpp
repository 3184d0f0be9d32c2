// The drag's steering. The page reports a finger's travel; the first pass that
// plays while it is down takes the craft's place then as the anchor, and every
// pass after holds the direction keys toward anchor + travel. The decision uses
// the place the last pass left the craft at and the game's own step, so the craft
// is steered onto the point, not past it, whatever the frame rate.
#include "platform/sdl/input/touch_drag.h"

#include <cmath>

#include "platform/kit.h"
#include "platform/sdl/input/craft_place.h"
#include "platform/sdl/input/keys.h"

namespace {

// The game's movement rules (player/player.cpp), which the steering predicts:
// a diagonal step is the straight one times this factor, and the craft is held
// within these bounds. A target beyond them would hold keys against the wall for
// the rest of the drag; tests/kit/sdl/input/touch_drag_test.cpp drives the craft
// into the game's corners by keys and by drag and fails if they part.
constexpr double kDiagonal = 0.70710678118;
constexpr double kLeastX = 30.0, kMostX = 330.0, kLeastY = 30.0, kMostY = 450.0;
// A swipe in a menu reads as a stick pushed all the way by this travel in frame
// pixels; the stick's dead zone (a quarter) keeps a tap from moving the cursor.
constexpr double kSwipeReach = 48.0;

struct Drag {
    bool held = false;
    double dx = 0, dy = 0;
    bool autoFire = false;
    // Set by the first pass that sees the finger, and again when play starts or
    // stops under it: from then on the travel counts from `fromDx, fromDy`, and in
    // play it moves the craft from `fromX, fromY`, where it was then.
    bool anchored = false;
    bool inPlay = false;
    double fromDx = 0, fromDy = 0, fromX = 0, fromY = 0;
};

Drag drag;

double Travel(double value) { return std::isnan(value) ? 0.0 : value; }

double Clamped(double value, double least, double most) {
    return value < least ? least : (value > most ? most : value);
}

// The finger's whole travel counts when the first pass sees it, also what it went
// before that pass; after play starts or stops under it, only what it goes on.
void Anchor(const sdlkit::CraftPlace& place) {
    drag.fromDx = drag.anchored ? drag.dx : 0.0;
    drag.fromDy = drag.anchored ? drag.dy : 0.0;
    drag.anchored = true;
    drag.inPlay = place.known;
    drag.fromX = place.x;
    drag.fromY = place.y;
}

// Holds the keys of one pass toward (toX, toY). An axis moves only while the rest
// of its way is more than half the step it would take: then every step shortens
// it, so the craft never swings around the point. Both axes moving make a
// diagonal with shorter steps, which lets an axis move that could not alone.
// Left Shift is held when a full step would carry a moving axis past the point.
void SteerTo(const sdlkit::CraftPlace& place, double toX, double toY) {
    const double restX = toX - place.x, restY = toY - place.y;
    const double awayX = std::fabs(restX), awayY = std::fabs(restY);
    const bool diagonal =
        awayX > place.slowStep * kDiagonal / 2 && awayY > place.slowStep * kDiagonal / 2;
    const bool moveX = diagonal || awayX > place.slowStep / 2;
    const bool moveY = diagonal || awayY > place.slowStep / 2;
    if (!moveX && !moveY) return;
    const double fullStep = diagonal ? place.step * kDiagonal : place.step;
    if (moveX) sdlkit::HoldForThisPass(restX > 0 ? KEY_INPUT_RIGHT : KEY_INPUT_LEFT);
    if (moveY) sdlkit::HoldForThisPass(restY > 0 ? KEY_INPUT_DOWN : KEY_INPUT_UP);
    if ((moveX && awayX < fullStep) || (moveY && awayY < fullStep)) {
        sdlkit::HoldForThisPass(KEY_INPUT_LSHIFT);
    }
}

}  // namespace

namespace sdlkit {

void SetTouchDrag(bool held, double dx, double dy) {
    drag.held = held;
    drag.dx = held ? Travel(dx) : 0.0;
    drag.dy = held ? Travel(dy) : 0.0;
    if (!held) drag.anchored = false;
}

void SetTouchAutoFire(bool on) { drag.autoFire = on; }

void ReleaseTouchDrag() { drag = Drag{}; }

Swipe SteerByTouch() {
    const CraftPlace& place = LastCraftPlace();
    if (place.known && drag.autoFire) HoldForThisPass(KEY_INPUT_Z);
    if (!drag.held) return {};
    if (!drag.anchored || drag.inPlay != place.known) Anchor(place);
    const double travelX = drag.dx - drag.fromDx, travelY = drag.dy - drag.fromDy;
    if (!place.known) return {travelX / kSwipeReach, travelY / kSwipeReach};
    // A craft of no known type has no step: nothing would bring it closer.
    if (place.slowStep <= 0 || place.step <= 0) return {};
    SteerTo(place, Clamped(drag.fromX + travelX, kLeastX, kMostX),
            Clamped(drag.fromY + travelY, kLeastY, kMostY));
    return {};
}

}  // namespace sdlkit
