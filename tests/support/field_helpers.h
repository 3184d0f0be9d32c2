// Readers for tests of the play field's pools. Pair with LoadStandInImages, so
// that every image has its own handle in the draw log.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/headless.h"
#include "state/game_state.h"

// The draws of one image (by image id) since the last ClearDrawLog, in order.
std::vector<headless::DrawCall> ImageDraws(const GameState& state, int imageId);

// Live slots of a pool's kind array.
int CountLive(const std::int32_t* kinds, int capacity);
