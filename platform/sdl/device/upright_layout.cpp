#include "platform/sdl/device/upright_layout.h"

#include <cmath>

#include "platform/sdl/device/window.h"

namespace {

using sdlkit::FrameRect;

// A rectangle of the upright picture in the drawable: each edge rounded on its
// own, so that pieces side by side meet without a gap or an overlap.
FrameRect Scaled(int originX, int originY, double scale, int x, int y, int w, int h) {
    const int left = originX + int(std::lround(x * scale));
    const int top = originY + int(std::lround(y * scale));
    const int right = originX + int(std::lround((x + w) * scale));
    const int bottom = originY + int(std::lround((y + h) * scale));
    return FrameRect{left, top, right - left, bottom - top};
}

}  // namespace

namespace sdlkit {

UprightPlacement PlaceUpright(int width, int height, double share) {
    UprightPlacement placement;
    const PicturePlacement picture =
        PlaceScaled(width, height, kUprightWidth, kUprightHeight, share);
    if (picture.rect.w <= 0 || picture.rect.h <= 0) return placement;
    placement.wholeMultiple = picture.wholeMultiple;
    const int x = picture.rect.x, y = picture.rect.y;
    const double scale = picture.scale;
    placement.copies[placement.count++] =
        FrameCopy{FrameRect{0, 0, kFieldWidth, kFieldHeight},
                  Scaled(x, y, scale, 0, kStripHeight, kFieldWidth, kFieldHeight)};
    for (const StripPiece& piece : kStripPieces) {
        placement.copies[placement.count++] = FrameCopy{
            piece.from, Scaled(x, y, scale, piece.toX, piece.toY, piece.from.w, piece.from.h)};
    }
    return placement;
}

}  // namespace sdlkit
