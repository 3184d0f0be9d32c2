// Held upright on a touch screen (the page's Upright layout), a play frame is
// shown rearranged: the field (frame x 0..360, y 0..480) at the canvas's full
// width, and above it a strip of the panel's readouts, copied piece by piece from
// the frame. The game still draws its 640x480 frame as everywhere; only the
// present (present.cpp) picks the pieces out of it: the field, and the pieces of
// strip_pieces.h.
#pragma once

#include "platform/sdl/device/strip_pieces.h"
#include "shared_numbers.h"

namespace sdlkit {

constexpr int kFieldWidth = shared_numbers::kFieldWidth;
constexpr int kFieldHeight = shared_numbers::kFieldHeight;
constexpr int kStripHeight = shared_numbers::kStripHeight;
// The upright picture, in frame pixels: the strip, then the field below it.
constexpr int kUprightWidth = kFieldWidth;
constexpr int kUprightHeight = kStripHeight + kFieldHeight;

// The strip's height is shared with the page, the pieces are not: a piece below
// it would be drawn over the field.
constexpr bool PiecesFitTheStrip() {
    for (const StripPiece& piece : kStripPieces) {
        if (piece.toX < 0 || piece.toY < 0 || piece.toX + piece.from.w > kFieldWidth ||
            piece.toY + piece.from.h > kStripHeight)
            return false;
    }
    return true;
}
static_assert(PiecesFitTheStrip(), "a piece of strip_pieces.h reaches out of the strip");

// One copy of a part of the frame into the drawable, in pixels of each.
struct FrameCopy {
    FrameRect from, to;
};

// The field and every piece of the strip in a drawable of width x height pixels:
// the upright picture centred, scaled as PlacePicture scales the frame (a whole
// multiple only while it fills at least `share` of a fractional scale). Called by
// every ScreenFlip of a play frame in the Upright layout; count is 0 for an empty
// drawable.
struct UprightPlacement {
    FrameCopy copies[1 + kStripPieceCount];
    int count = 0;
    bool wholeMultiple = false;
};
UprightPlacement PlaceUpright(int width, int height, double share);

}  // namespace sdlkit
