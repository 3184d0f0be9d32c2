// The look every picture shares: one palette and the backdrop and panel that the
// full-screen pictures and frames are built on.
//
// Colour roles: the player's things are cool (cyan, teal, blue), enemy bullets are
// warm (red, orange, gold, pink), enemies are violet and magenta, pickups green.
// Keeping the roles apart is what lets a player read a crowded screen at a glance.
#pragma once

#include <cstdint>

#include "tools/artgen/raster.h"
#include "tools/artgen/shapes.h"

namespace art {

namespace colour {
// The darkest colour the art uses for space: black itself would be see-through.
constexpr Rgb kSpace{6 / 255.0f, 6 / 255.0f, 14 / 255.0f};
constexpr Rgb kWhite{1.0f, 1.0f, 1.0f};
constexpr Rgb kCyan{0.30f, 0.90f, 1.00f};
constexpr Rgb kTeal{0.15f, 0.85f, 0.75f};
constexpr Rgb kBlue{0.25f, 0.50f, 1.00f};
constexpr Rgb kIce{0.70f, 0.90f, 1.00f};
constexpr Rgb kViolet{0.55f, 0.35f, 1.00f};
constexpr Rgb kLavender{0.80f, 0.68f, 1.00f};
constexpr Rgb kMagenta{1.00f, 0.25f, 0.80f};
constexpr Rgb kRed{1.00f, 0.20f, 0.15f};
constexpr Rgb kOrange{1.00f, 0.50f, 0.10f};
constexpr Rgb kGold{1.00f, 0.82f, 0.20f};
constexpr Rgb kGreen{0.35f, 1.00f, 0.45f};
// The type colours the selection screen prints the type names in.
constexpr Rgb kTypeA{0.0f, 1.0f, 0.0f};
constexpr Rgb kTypeB{0.25f, 0.5f, 1.0f};
constexpr Rgb kTypeC{1.0f, 1.0f, 0.0f};
constexpr Rgb kTypeD{1.0f, 0.0f, 1.0f};
}  // namespace colour

// Deep space over the whole area: solid base, two-coloured nebula, stars of three
// sizes. The same seed gives the same sky.
void SpaceBackdrop(Canvas& canvas, Bounds area, std::uint32_t seed, Rgb nebulaA, Rgb nebulaB,
                   double nebulaStrength);

// Scattered stars only, for areas that already have their base.
void Stars(Canvas& canvas, Bounds area, std::uint32_t seed, int count, double brightness);

// A planet's dark night side with a thin lit rim of atmosphere along its top,
// lit from the upper left.
void Planet(Canvas& canvas, Vec centre, double radius, Rgb atmosphere);

// A dark glassy plate with a thin neon border, behind texts the game prints in
// white: flat and dim inside so the letters read.
void GlassPanel(Canvas& canvas, double x0, double y0, double x1, double y1, Rgb accent);

// A size x size sprite holding one neon sketch.
Canvas Lit(int size, const Sketch& sketch, const NeonStyle& style);

// Dims a rectangle towards the space colour, keeping it solid.
void Darken(Canvas& canvas, Bounds area, double amount);

}  // namespace art
