// Pickups are green, the one colour nothing hostile uses, so the eye finds them
// among the bullets; the burst spark is white, a flash rather than a thing.
#include "tools/artgen/pictures.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/style.h"

namespace art {
namespace {

// A cut gem: dark rim, body, and a lighter facet on one side so the spin shows.
Canvas Gem(int size, const std::vector<Vec>& corners, Rgb hue) {
    Canvas canvas(size, size);
    const Vec c = canvas.Centre();
    const auto body = [&](Vec p) { return sdf::Polygon(p, corners); };
    const Bounds all = canvas.All();
    Glow(canvas, all, body, hue, 1.0, 0.5);
    Fill(
        canvas, all, [&](Vec p) { return body(p) - 0.8; }, hue * 0.25);
    Fill(canvas, all, body, [&](Vec p) {
        return (p.x - c.x) + (p.y - c.y) < 0 ? Mix(hue, colour::kWhite, 0.55) : hue;
    });
    Fill(
        canvas, all, [&](Vec p) { return sdf::Circle(p, c, 1.1); }, colour::kWhite);
    return canvas;
}

Canvas Medkit() {
    Canvas canvas(15, 15);
    const Vec c = canvas.Centre();
    const Bounds all = canvas.All();
    const auto box = [&](Vec p) { return sdf::Box(p, c, 5.8, 5.8, 0.0, 2.0); };
    Glow(canvas, all, box, colour::kGreen, 1.0, 0.45);
    Fill(canvas, all, box, colour::kGreen * 0.35);
    Fill(
        canvas, all, [&](Vec p) { return sdf::Outline(box(p) + 0.5, 1.0); }, colour::kGreen);
    const auto cross = [&](Vec p) {
        return std::min(sdf::Box(p, c, 3.8, 1.2), sdf::Box(p, c, 1.2, 3.8));
    };
    Fill(canvas, all, cross, Mix(colour::kGreen, colour::kWhite, 0.7));
    return canvas;
}

}  // namespace

Canvas Pickup(int kind) {
    if (kind == 2) return Medkit();
    if (kind == 3) {
        // Drawn at twice the size: the big one, half health green, half energy blue.
        Canvas gem = Gem(14, sdf::RegularCorners({7, 7}, 5.2, 6, kPi / 6), colour::kGreen);
        const Vec c = gem.Centre();
        Fill(
            gem, gem.All(),
            [&](Vec p) {
                return std::max(sdf::Polygon(p, sdf::RegularCorners(c, 3.6, 6, kPi / 6)),
                                c.x - p.x);
            },
            colour::kCyan, 0.8);
        return gem;
    }
    return Gem(12, {{6, 1.2}, {10.8, 6}, {6, 10.8}, {1.2, 6}}, Rgb{0.55f, 1.0f, 0.3f});
}

Canvas Spark() {
    Canvas canvas(11, 11);
    const Vec c = canvas.Centre();
    const std::vector<Vec> star = sdf::StarCorners(c, 4.6, 1.2, 4, 0.0);
    const auto shape = [&](Vec p) { return sdf::Polygon(p, star); };
    Glow(canvas, canvas.All(), shape, colour::kLavender, 1.0, 0.5);
    Fill(canvas, canvas.All(), shape, Rgb{0.95f, 0.92f, 1.0f});
    return canvas;
}

}  // namespace art
