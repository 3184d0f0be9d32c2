// The player's shots: cool colours only, drawn like glass: a dim body, a bright
// rim and a pale glint, so they look light and see-through next to the solid warm
// enemy bullets even though the game draws every pixel opaque.
//
// All point along +x: the game turns them to their heading (up is -90 degrees).
// The beams are rays from x = 0, the end at the craft: drawn turned to point up,
// centred 240 px above the craft, a 480 px ray reaches the top of the field.
#include "tools/artgen/pictures.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/style.h"

namespace art {
namespace {

template <class Shape>
void GlassBody(Canvas& canvas, const Shape& shape, Rgb hue, double glintInset) {
    const Bounds all = canvas.All();
    Glow(canvas, all, shape, hue, 1.6, 0.45);
    Fill(canvas, all, shape, hue * 0.45);
    Fill(
        canvas, all, [&](Vec p) { return sdf::Outline(shape(p) + 0.6, 1.2); },
        Mix(hue, colour::kWhite, 0.25));
    Fill(
        canvas, all, [&](Vec p) { return shape(p) + glintInset; }, Mix(hue, colour::kWhite, 0.8),
        0.9);
}

Canvas Needle(int w, int h, double rx, double ry, Rgb hue) {
    Canvas canvas(w, h);
    const Vec c = canvas.Centre();
    GlassBody(
        canvas, [&](Vec p) { return sdf::Ellipse(p, c, rx, ry); }, hue, ry * 0.6);
    return canvas;
}

Canvas Lance() {
    Canvas canvas(34, 14);
    const Vec c = canvas.Centre();
    const std::vector<Vec> corners{c + Vec{14, 0}, c + Vec{0, -4.2}, c + Vec{-13, 0},
                                   c + Vec{0, 4.2}};
    GlassBody(
        canvas, [&](Vec p) { return sdf::Polygon(p, corners); }, colour::kBlue, 1.6);
    return canvas;
}

// A bolt with a chevron nose, so the sideways spread of type C's stream reads.
Canvas Bolt() {
    Canvas canvas(26, 12);
    const Vec c = canvas.Centre();
    const std::vector<Vec> corners{c + Vec{10.5, 0}, c + Vec{3, -4}, c + Vec{-10, -2},
                                   c + Vec{-10, 2}, c + Vec{3, 4}};
    GlassBody(
        canvas, [&](Vec p) { return sdf::Polygon(p, corners); }, colour::kTeal, 1.3);
    return canvas;
}

// A crescent bulging forward: type D's piercing shots cut through rows of enemies.
Canvas Crescent(int w, int h, double radius, Rgb hue) {
    Canvas canvas(w, h);
    const Vec c = canvas.Centre();
    const Vec outer = c + Vec{-radius * 0.35, 0};
    const Vec inner = c + Vec{-radius * 0.85, 0};
    GlassBody(
        canvas,
        [&](Vec p) {
            return std::max(sdf::Circle(p, outer, radius), -sdf::Circle(p, inner, radius));
        },
        hue, 1.5);
    return canvas;
}

// The close-range beam: a core column, a halo, and strands twisting round it.
Canvas Beam(bool amped) {
    Canvas canvas(480, 32);
    const double mid = 16.0;
    const double start = 10.0;
    const double end = 474.0;
    const double core = amped ? 5.0 : 3.2;
    const Rgb hue = amped ? Rgb{0.55f, 0.75f, 1.0f} : colour::kCyan;
    const Rgb strandHue = amped ? Rgb{0.8f, 0.55f, 1.0f} : colour::kTeal;
    // The far end fades out rather than stopping: the beam's reach is a gradient.
    const auto fade = [&](Vec p) { return std::clamp((end - p.x) / 120.0, 0.0, 1.0); };
    const auto column = [&](Vec p) { return sdf::Segment(p, {start, mid}, {end, mid}, core * 2); };
    const Bounds all = canvas.All();
    Glow(
        canvas, all, column, [&](Vec p) { return hue * fade(p); }, amped ? 4.0 : 3.2, 0.6);
    Fill(canvas, all, column, [&](Vec p) { return hue * (0.5 + 0.5 * fade(p)); });
    for (int k = 0; k < 2; ++k) {
        const double phase = k * kPi;
        const auto strand = [&](Vec p) {
            const double y = mid + (core + 3.0) * std::sin(p.x / 19.0 + phase);
            return p.x < start || p.x > end ? 1e9 : std::abs(p.y - y) - 0.7;
        };
        Fill(
            canvas, all, strand,
            [&](Vec p) { return Mix(strandHue, colour::kWhite, 0.3) * fade(p); }, 0.9);
    }
    Fill(
        canvas, all,
        [&](Vec p) {
            return sdf::Segment(p, {start, mid}, {end, mid}, core * 0.8);
        },
        [&](Vec p) { return Mix(hue, colour::kWhite, 0.85) * (0.3 + 0.7 * fade(p)); });
    // The muzzle flare where the beam leaves the craft.
    const auto flare = [&](Vec p) { return sdf::Circle(p, {start, mid}, core + 2.5); };
    Glow(canvas, all, flare, hue, 3.0, 0.7);
    Fill(canvas, all, flare, Mix(hue, colour::kWhite, 0.7));
    return canvas;
}

// The bomb: line work with a four-fold turn. The game lays four copies at eighth
// turns over each other, so together they form an eight-fold mandala; solid
// areas would hide the copies beneath.
Canvas Bomb() {
    Canvas canvas(130, 130);
    const Vec c = canvas.Centre();
    Sketch lines;
    lines.Ring(c, 56, 4).Ring(c, 20, 3);
    lines.Path(sdf::RegularCorners(c, 50, 4, kPi / 4), 3, true);
    for (int k = 0; k < 4; ++k) {
        const double a = k * kPi / 2;
        lines.Line(c + Polar(a, 24), c + Polar(a, 48), 2.5);
        lines.Solid(sdf::StarCorners(c + Polar(a + kPi / 4, 56), 7, 3, 4, a));
    }
    Neon(canvas, lines.Area(), lines, NeonStyle{colour::kCyan, colour::kTeal, 3.5, 0.7, 1.0, 0.6});
    Sketch heart;
    heart.Solid(sdf::StarCorners(c, 14, 5, 4, 0));
    Neon(canvas, heart.Area(), heart, NeonStyle{colour::kIce, colour::kCyan, 4.0, 0.8, 1.5, 0.8});
    return canvas;
}

}  // namespace

Canvas PlayerShot(int number) {
    switch (number) {
        case 1:
            return Needle(24, 8, 9.5, 2.0, colour::kCyan);
        case 2:
            return Lance();
        case 3:
            return Needle(13, 11, 4.4, 3.4, colour::kTeal);
        case 4:
            return Bolt();
        case 5:
            return Needle(18, 8, 6.5, 2.0, Rgb{0.55f, 0.7f, 1.0f});
        case 6:
            return Crescent(20, 30, 11.0, Rgb{0.3f, 0.75f, 1.0f});
        case 7:
            return Beam(false);
        case 8:
            return Crescent(24, 36, 13.5, colour::kIce);
        case 9:
            return Beam(true);
        default:
            return Bomb();
    }
}

}  // namespace art
