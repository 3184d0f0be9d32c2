// The frame over the play field and the HUD panel beside it.
//
// The field frame is 640 wide and centred on the field's middle (x 180), so it
// spans x -140..500 on screen: its own x 140..499 is the field and stays pure
// black (see-through); x 500..639 covers the strip up to x 500, so sprites that
// stray past the field's right edge are hidden. The panel, 280 wide and centred on
// x 500, covers x 360..640 except its first 12 columns, which stay see-through so
// the field frame's rail shows there: that rail is what turns red while the craft
// is damaged.
#include "tools/artgen/font.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/pictures.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/style.h"

namespace art {
namespace {

constexpr int kFieldLeft = 140;   // first field column in the frame picture
constexpr int kFieldRight = 500;  // one past the last
constexpr int kRailGap = 12;      // see-through columns at the panel's left edge

// Brushed dark metal with a seam every 96 px, shared by both frames.
Rgb Metal(Vec p, Rgb base, std::uint32_t seed) {
    const double grain = Fractal(p.x / 60.0, p.y / 6.0, 3, seed);
    const double seam = std::fmod(p.y, 96.0);
    double light = 0.85 + 0.3 * grain;
    if (seam < 1.5) light *= 0.45;
    if (seam >= 1.5 && seam < 3.0) light *= 1.35;
    return base * light;
}

}  // namespace

Canvas FieldFrame(bool damaged) {
    Canvas canvas(640, 480);
    const Rgb base = damaged ? Rgb{0.11f, 0.025f, 0.03f} : Rgb{0.03f, 0.04f, 0.08f};
    const Rgb rail = damaged ? Rgb{1.0f, 0.12f, 0.1f} : colour::kCyan;
    const Rgb glow = damaged ? Rgb{1.0f, 0.05f, 0.05f} : colour::kTeal;
    // Distance into the frame from the field's edge, the same on both sides: the
    // left half is off screen but mirrors the right, so the picture is one object.
    const auto depth = [](Vec p) {
        return p.x >= kFieldRight ? p.x - kFieldRight : kFieldLeft - p.x;
    };
    Fill(
        canvas, canvas.All(), [&](Vec p) { return depth(p) < 0 ? 1.0 : -1.0; },
        [&](Vec p) { return Metal(p, base, 11u); });

    for (int side = 0; side < 2; ++side) {
        const double edge = side == 0 ? kFieldRight : kFieldLeft;
        const double inward = side == 0 ? 1.0 : -1.0;
        Sketch lines;
        lines.Line({edge + inward * 3.0, -10}, {edge + inward * 3.0, 490}, 3.0);
        lines.Line({edge + inward * 10.0, -10}, {edge + inward * 10.0, 490}, 1.2);
        // Chevrons along the rail every 48 px: motion for the eye at the border.
        for (int y = 24; y < 480; y += 48) {
            const Vec tip{edge + inward * 7.0, double(y)};
            lines.Path({tip + Vec{inward * 2.5, -4}, tip, tip + Vec{inward * 2.5, 4}}, 1.3, false);
        }
        Neon(canvas, Rect(edge - 20, 0, edge + 20, 480), lines,
             NeonStyle{rail, glow, 3.0, damaged ? 0.9 : 0.6, 0.9, 0.6});
    }
    // Nothing may fall on the field: not the rail's glow, not a stray grain.
    canvas.Clear({kFieldLeft, 0, kFieldRight, 480});
    return canvas;
}

Canvas PanelFrame() {
    Canvas canvas(280, 480);
    const Rgb base{0.028f, 0.034f, 0.075f};
    Fill(
        canvas, canvas.All(), [&](Vec p) { return p.x < kRailGap ? 1.0 : -1.0; },
        [&](Vec p) { return Metal(p, base, 23u); });

    // The HUD prints its texts from x 380 (our 20) at y 40..160 and its bars reach
    // x 580 (our 220) down to y 200: one calm plate behind all of it, its rim
    // left of the first letter.
    GlassPanel(canvas, 16, 18, 264, 218, colour::kCyan);

    // Below, the game's emblem and name, kept dim: it is ornament, not news.
    GlassPanel(canvas, 16, 230, 264, 468, colour::kBlue);
    Stars(canvas, {24, 238, 256, 460}, 91u, 50, 0.5);
    Emblem(canvas, {140, 334}, 80);
    Darken(canvas, {24, 238, 256, 418}, 0.45);
    NeonText(canvas, "QUIVALINE", {140, 440}, 13, 2.0,
             NeonStyle{colour::kIce, colour::kCyan, 3.0, 0.5, 9.0, 0.0});
    canvas.Clear({0, 0, kRailGap, 480});
    return canvas;
}

}  // namespace art
