/*
 * Keeps a single craft place, overwritten whole by each report, for touch steering to read.
 */
#include "platform/sdl/input/craft_place.h"

#include "platform/kit.h"

namespace {

sdlkit::CraftPlace craftPlace;

}  // namespace

namespace sdlkit {

// Refers to the live record, so later reports show through it.
const CraftPlace& LastCraftPlace() { return craftPlace; }

void ForgetCraftPlace() { craftPlace = CraftPlace{}; }

}  // namespace sdlkit

int SetCraftPlace(double x, double y, double step, double slowStep) {
    craftPlace = sdlkit::CraftPlace{true, x, y, step, slowStep};
    return 0;
}
