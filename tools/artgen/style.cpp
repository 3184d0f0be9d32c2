/*
 * Paints backdrop, planet, panel and sprite pieces by working out a colour or a signed distance at
 * pixel positions and laying the result on a canvas. SpaceBackdrop writes a full base and then
 * calls Stars on the same clipped rectangle, while Stars, Planet, GlassPanel and Lit hand distance
 * functions to Fill, Glow and Neon. Each piece lands over what the canvas already holds, so a
 * backdrop has to come before planets, panels and Darken.
 */
#include "tools/artgen/style.h"

#include "tools/artgen/noise.h"
#include "tools/artgen/shapes.h"

namespace art {

void SpaceBackdrop(Canvas& canvas, Bounds area, std::uint32_t seed, Rgb nebulaA, Rgb nebulaB,
                   double nebulaStrength) {
    const Bounds b = canvas.Clip(area);
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            // Two noise fields: one decides where gas is, the other which colour it
            // is, so the nebula has clouds and colour drift instead of a tint.
            const double density = Fractal(x / 150.0, y / 150.0, 5, seed);
            const double hue = Fractal(x / 260.0 + 7.3, y / 260.0 - 2.1, 3, seed + 17u);
            const double wisps = Fractal(x / 40.0, y / 40.0, 3, seed + 33u);
            // Density of 0.38 or less leaves empty sky, and the ramp is full from about 0.67. A
            // density of 0.5 gives 0.408, which the power below pulls down to about 0.24, so cloud
            // edges thin out softly.
            double gas = std::clamp((density - 0.38) * 3.4, 0.0, 1.0);
            gas = std::pow(gas, 1.6) * (0.5 + 0.5 * wisps);
            const Rgb cloud = Mix(nebulaA, nebulaB, std::clamp((hue - 0.3) * 2.5, 0.0, 1.0));
            canvas.Blend(x, y, colour::kSpace + cloud * (gas * nebulaStrength), 1.0f);
        }
    }
    // The clipped size sets the count, so a visible 640 by 480 area gets 307200 / 700 = 438 stars
    // and one under 700 pixels gets none.
    const int pixels = (b.x1 - b.x0) * (b.y1 - b.y0);
    Stars(canvas, b, seed + 5u, pixels / 700, 1.0);
}

void Stars(Canvas& canvas, Bounds area, std::uint32_t seed, int count, double brightness) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Each star takes x, y, size and tint from the generator in this order; an extra draw in
        // between would change the later stars for the same seed.
        const Vec at{rng.Range(area.x0, area.x1), rng.Range(area.y0, area.y1)};
        const double size = rng.Unit();
        const double tint = rng.Unit();
        const Rgb c = tint < 0.25  ? Rgb{0.75f, 0.85f, 1.0f}
                      : tint < 0.4 ? Rgb{1.0f, 0.9f, 0.75f}
                                   : Rgb{0.9f, 0.92f, 1.0f};
        // Most stars are faint points; a few are larger with a soft halo.
        const double radius = size < 0.85 ? 0.35 + size * 0.5 : 0.9 + (size - 0.85) * 6.0;
        const double light = (size < 0.85 ? 0.25 + 0.6 * size : 1.0) * brightness;
        const auto star = [&](Vec p) { return sdf::Circle(p, at, radius); };
        Glow(canvas, Around(at, radius * 6.0), star, c, radius * 1.2, light * 0.5);
        Glow(canvas, Around(at, radius), star, c, 0.4, light * 0.6);
        if (size > 0.97) {
            // The brightest get a four-pointed glint.
            const double arm = radius * 7.0;
            // The smaller of the two distances is the union of the strokes, which makes the cross.
            const auto glint = [&](Vec p) {
                return std::min(sdf::Segment(p, at - Vec{arm, 0}, at + Vec{arm, 0}, 0.6),
                                sdf::Segment(p, at - Vec{0, arm}, at + Vec{0, arm}, 0.6));
            };
            Glow(canvas, Around(at, arm + 2), glint, c, 1.0, 0.35 * brightness);
        }
    }
}

void Planet(Canvas& canvas, Vec centre, double radius, Rgb atmosphere) {
    const auto body = [&](Vec p) { return sdf::Circle(p, centre, radius); };
    const Bounds area = Around(centre, radius + 40);
    const Vec light = Polar(-2.2, 1.0);
    // The glow goes down first so that the body covers the part of it falling inside the disc.
    Glow(
        canvas, area, [&](Vec p) { return sdf::Outline(body(p), 2.0); },
        [&](Vec p) {
            // Atmosphere glows where the sun is, fading round to the night side.
            const Vec n = (p - centre) * (1.0 / radius);
            return atmosphere * std::clamp(Dot(n, light) * 1.2 + 0.2, 0.0, 1.0);
        },
        10.0, 0.5);
    Fill(canvas, area, body, [&](Vec p) {
        const Vec n = (p - centre) * (1.0 / radius);
        const double lit = std::clamp(Dot(n, light), 0.0, 1.0);
        // Dividing x by 90 but y by 18 stretches the noise into horizontal bands. It samples
        // canvas positions, so a planet drawn elsewhere shows other bands.
        const double bands = Fractal(p.x / 90.0, p.y / 18.0, 3, 77u);
        return Mix(Rgb{0.02f, 0.025f, 0.05f}, Rgb{0.08f, 0.12f, 0.2f},
                   lit * lit * (0.6 + 0.4 * bands));
    });
    // Adding 1.0 to the distance pulls the ring one pixel inside the disc's edge.
    Fill(
        canvas, area, [&](Vec p) { return sdf::Outline(body(p) + 1.0, 1.5); },
        [&](Vec p) {
            const Vec n = (p - centre) * (1.0 / radius);
            return Mix(atmosphere, colour::kWhite, 0.3) * std::clamp(Dot(n, light) * 1.4, 0.0, 1.0);
        },
        0.9);
}

void GlassPanel(Canvas& canvas, double x0, double y0, double x1, double y1, Rgb accent) {
    const Vec centre{(x0 + x1) / 2.0, (y0 + y1) / 2.0};
    const double hx = (x1 - x0) / 2.0;
    const double hy = (y1 - y0) / 2.0;
    const auto plate = [&](Vec p) { return sdf::Box(p, centre, hx, hy, 0.0, 6.0); };
    const Bounds area = Rect(x0 - 30, y0 - 30, x1 + 30, y1 + 30);
    // A faint shadow lifts the plate off the backdrop, then the plate itself.
    Fill(
        canvas, area, [&](Vec p) { return plate(p) - 6.0; }, colour::kSpace, 0.5);
    Fill(
        canvas, area, plate,
        [&](Vec p) {
            const double t = (p.y - y0) / (y1 - y0);
            return Mix(Rgb{0.045f, 0.055f, 0.11f}, Rgb{0.025f, 0.03f, 0.07f}, t);
        },
        0.92);
    const auto rim = [&](Vec p) { return sdf::Outline(plate(p), 1.5); };
    Glow(canvas, area, rim, accent, 3.0, 0.35);
    Fill(canvas, area, rim, Mix(accent, colour::kWhite, 0.3), 0.9);
    // Corner ticks: brighter short strokes that make the plate look machined.
    for (int sx = -1; sx <= 1; sx += 2) {
        for (int sy = -1; sy <= 1; sy += 2) {
            // With x0 = 100 and x1 = 300, sx = 1 puts the corner at 299 and its stroke runs to
            // 289: subtracting the signed length points it inward.
            const Vec corner{centre.x + sx * (hx - 1), centre.y + sy * (hy - 1)};
            const auto tick = [&](Vec p) {
                return std::min(sdf::Segment(p, corner, corner - Vec{sx * 10.0, 0}, 2.5),
                                sdf::Segment(p, corner, corner - Vec{0, sy * 10.0}, 2.5));
            };
            Neon(canvas, Around(corner, 12), tick, NeonStyle{accent, accent, 2.5, 0.5});
        }
    }
}

Canvas Lit(int size, const Sketch& sketch, const NeonStyle& style) {
    Canvas canvas(size, size);
    Neon(canvas, sketch.Area(), sketch, style);
    return canvas;
}

// The amount is the opacity of the kSpace layer, so repeated calls over one area add up.
void Darken(Canvas& canvas, Bounds area, double amount) {
    const Bounds b = canvas.Clip(area);
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) canvas.Blend(x, y, colour::kSpace, float(amount));
}

}  // namespace art
