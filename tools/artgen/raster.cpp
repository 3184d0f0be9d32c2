/*
 * Carries out the canvas's whole-area passes: wiping a rectangle, dimming loose light towards the
 * border and turning float colours into bytes. The last two split pixels at a cover of 0.5, so
 * solid paint keeps its colour. FadeLightAtEdges changes the stored colours, so it belongs after
 * the painting and before ToBytes, and a second call dims again.
 */
#include "tools/artgen/raster.h"

namespace art {
namespace {

// Light this faint (out of 255) on an otherwise empty pixel is dropped rather than
// drawn as an opaque near-black speck.
constexpr int kFaintestLight = 12;

std::uint8_t ToByte(float v) {
    return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void Canvas::Clear(Bounds area) {
    const Bounds b = Clip(area);
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            rgb_[Index(x, y)] = Rgb{};
            cover_[Index(x, y)] = 0.0f;
        }
    }
}

void Canvas::FadeLightAtEdges(int margin) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const int edge = std::min({x, y, width_ - 1 - x, height_ - 1 - y});
            if (edge >= margin || cover_[Index(x, y)] >= 0.5f) continue;
            // With margin 8, a pixel 4 from the border gets t = 0.5 and keeps half its light. A
            // margin of 0 never reaches this division, since edge is at least 0.
            const double t = double(edge) / margin;
            rgb_[Index(x, y)] = rgb_[Index(x, y)] * (t * t * (3.0 - 2.0 * t));
        }
    }
}

std::vector<std::uint8_t> Canvas::ToBytes() const {
    std::vector<std::uint8_t> out;
    out.reserve(rgb_.size() * 3);
    for (std::size_t i = 0; i < rgb_.size(); ++i) {
        std::uint8_t r = ToByte(rgb_[i].r);
        std::uint8_t g = ToByte(rgb_[i].g);
        std::uint8_t b = ToByte(rgb_[i].b);
        const int brightest = std::max({r, g, b});
        if (cover_[i] >= 0.5f) {
            // Blue 1 still looks black but is not the see-through colour.
            if (brightest == 0) b = 1;
        } else if (brightest < kFaintestLight) {
            r = g = b = 0;
        }
        out.push_back(r);
        out.push_back(g);
        out.push_back(b);
    }
    return out;
}

}  // namespace art
