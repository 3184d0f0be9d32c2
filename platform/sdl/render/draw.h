// Which shapes a sprite, a box or a glyph becomes in the batch.
#pragma once

#include "platform/sdl/render/atlas.h"

namespace sdlkit {

// Queues a glyph's cell unscaled with its top-left corner at (x, y), tinted by a
// 0xRRGGBB colour.
void PushTextCell(const Region& glyph, int x, int y, unsigned color);

}  // namespace sdlkit
