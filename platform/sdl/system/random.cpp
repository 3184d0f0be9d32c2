// The game's random numbers: the kit's one stream, seeded from the clock when the
// kit starts, so every run plays differently while the headless kit's seeded runs
// stay repeatable.
#include "platform/common/random.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>

#include "platform/kit.h"
#include "platform/sdl/system/random.h"

namespace sdlkit {

void SeedRandomFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    kit::SeedRandom(
        std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) ^
        SDL_GetPerformanceCounter());
}

}  // namespace sdlkit

int GetRand(int n) { return kit::NextRandom(n); }
