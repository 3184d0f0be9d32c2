#pragma once

namespace sdlkit {

// Seeds the game's random stream from the clock (DxLib_Init).
void SeedRandomFromClock();

}  // namespace sdlkit
