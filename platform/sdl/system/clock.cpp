// The game's clock and the sleep of its frame wait: SDL's millisecond clock, or
// the stepped one of the chaos run.
#include <SDL.h>

#include <cstdint>

#include "platform/kit.h"
#include "platform/sdl/testing.h"

namespace {

// 0: SDL's clock. Otherwise the stepped clock of UseSteppedClock.
int clockStep = 0;
std::uint32_t steppedNow = 0;

}  // namespace

namespace sdlkit {

void UseSteppedClock(int stepMs) {
    clockStep = stepMs > 0 ? stepMs : 0;
    steppedNow = 0;
}

}  // namespace sdlkit

// The game only subtracts two readings modulo 2^31, so dropping the top bits of
// SDL's 64-bit count is harmless.
int GetNowCount() {
    if (clockStep == 0) return int(SDL_GetTicks64() & 0x7FFFFFFFu);
    steppedNow += std::uint32_t(clockStep);
    return int(steppedNow & 0x7FFFFFFFu);
}

// On the stepped clock the sleep only moves the clock on, as the headless kit does.
int SleepMilliseconds(int ms) {
    if (ms <= 0) return 0;
    if (clockStep != 0) {
        steppedNow += std::uint32_t(ms);
    } else {
        SDL_Delay(Uint32(ms));
    }
    return 0;
}
