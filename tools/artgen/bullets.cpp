// Enemy bullets: all warm, so they never read as the player's own cyan shots.
//
// Kinds 1-6 share the orb shape and differ by hue alone; the spinning kinds
// 11/12 and the twice-drawn kinds 21-23 differ by shape, because the game turns
// them and their outline is what shows the spin; 31-33 point along +x, the way
// the game turns them to their heading. The heaviest, 32 and 33, are the largest
// and hottest: a player must tell them from the rest before they land.
//
// Every bullet keeps a dark rim around its bright body: it separates overlapping
// bullets, which the game draws opaquely on top of each other.
#include "projectile/bullet_kinds.h"
#include "tools/artgen/pictures.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/style.h"

namespace art {
namespace {

Rgb Hot(Rgb hue) { return Mix(hue, colour::kWhite, 0.75); }
Rgb Dark(Rgb hue) { return hue * 0.3; }

// Rim, body, hot centre and a short halo, for any shape: 'shape' is the body.
template <class Shape>
void WarmBody(Canvas& canvas, const Shape& shape, Rgb hue, double coreInset) {
    const Bounds all = canvas.All();
    Glow(canvas, all, shape, hue, 0.9, 0.45);
    Fill(
        canvas, all, [&](Vec p) { return shape(p) - 0.9; }, Dark(hue));
    Fill(canvas, all, shape, hue);
    Fill(
        canvas, all, [&](Vec p) { return shape(p) + coreInset; }, Hot(hue));
}

// A bullet whose body is shape(p, c) around the picture's centre c.
template <class Shape>
Canvas Warm(int width, int height, Rgb hue, double coreInset, const Shape& shape) {
    Canvas canvas(width, height);
    const Vec c = canvas.Centre();
    WarmBody(
        canvas, [&](Vec p) { return shape(p, c); }, hue, coreInset);
    return canvas;
}

Canvas Orb(Rgb hue) {
    return Warm(14, 14, hue, 2.0, [](Vec p, Vec c) { return sdf::Circle(p, c, 4.2); });
}

Canvas Diamond() {
    return Warm(11, 11, colour::kGold, 1.0, [](Vec p, Vec c) {
        return sdf::Polygon(p,
                            {c + Vec{4.0, 0}, c + Vec{0, 2.3}, c + Vec{-4.0, 0}, c + Vec{0, -2.3}});
    });
}

Canvas Shard() {
    return Warm(11, 11, Rgb{1.0f, 0.3f, 0.45f}, 1.2, [](Vec p, Vec c) {
        return sdf::Polygon(p, sdf::RegularCorners(c, 4.0, 3, -kPi / 2));
    });
}

// Drawn twice, an eighth of a turn apart: the square becomes an eight-pointed star.
Canvas Square() {
    return Warm(14, 14, colour::kOrange, 0.6, [](Vec p, Vec c) {
        return std::min(sdf::Outline(sdf::Box(p, c, 4.0, 4.0), 1.8), sdf::Circle(p, c, 1.3));
    });
}

// Drawn twice: the cross becomes an eight-armed asterisk.
Canvas Cross() {
    return Warm(14, 14, colour::kRed, 0.8, [](Vec p, Vec c) {
        return std::min(sdf::Box(p, c, 4.6, 1.3, 0.0, 1.0), sdf::Box(p, c, 1.3, 4.6, 0.0, 1.0));
    });
}

// Drawn twice: the ring with four studs becomes a cog with eight.
Canvas Cog() {
    return Warm(14, 14, Rgb{1.0f, 0.88f, 0.35f}, 0.5, [](Vec p, Vec c) {
        double d = sdf::Ring(p, c, 3.0, 1.6);
        for (int k = 0; k < 4; ++k)
            d = std::min(d, sdf::Circle(p, c + Polar(k * kPi / 2, 4.3), 1.1));
        return d;
    });
}

Canvas Needle() {
    return Warm(16, 8, Rgb{1.0f, 0.7f, 0.15f}, 1.0,
                [](Vec p, Vec c) { return sdf::Ellipse(p, c, 6.2, 2.2); });
}

// A dart: heavy body, barbed tail, white-hot spine.
Canvas Dart() {
    Canvas canvas(24, 16);
    const Vec c = canvas.Centre() + Vec{0.5, 0};
    const std::vector<Vec> corners{c + Vec{9.5, 0}, c + Vec{-6.5, -5.5}, c + Vec{-3.0, 0},
                                   c + Vec{-6.5, 5.5}};
    const Rgb hue{1.0f, 0.22f, 0.1f};
    WarmBody(
        canvas, [&](Vec p) { return sdf::Polygon(p, corners); }, hue, 1.0);
    Fill(
        canvas, canvas.All(),
        [&](Vec p) {
            return sdf::Segment(p, c + Vec{-1, 0}, c + Vec{5, 0}, 1.2);
        },
        colour::kWhite, 0.9);
    return canvas;
}

// A comet: white-hot head leading, flame tail behind, much the largest bullet.
Canvas Comet() {
    Canvas canvas(26, 14);
    const Vec head = canvas.Centre() + Vec{5.5, 0};
    const Vec tailEnd = canvas.Centre() + Vec{-11.0, 0};
    const auto body = [&](Vec p) {
        // Tail: a cone from the head's width down to a point.
        const double along = std::clamp((p.x - tailEnd.x) / (head.x - tailEnd.x), 0.0, 1.0);
        const double halfWidth = 4.6 * along;
        const double cone = std::max(std::abs(p.y - head.y) - halfWidth, tailEnd.x - p.x);
        return std::min(sdf::Circle(p, head, 4.8), std::max(cone, p.x - head.x));
    };
    const auto flame = [&](Vec p) {
        const double t = std::clamp((p.x - tailEnd.x) / (head.x - tailEnd.x), 0.0, 1.0);
        return Mix(Rgb{0.85f, 0.05f, 0.1f}, Rgb{1.0f, 0.55f, 0.1f}, t);
    };
    const Bounds all = canvas.All();
    Glow(canvas, all, body, Rgb{1.0f, 0.15f, 0.1f}, 1.2, 0.5);
    Fill(
        canvas, all, [&](Vec p) { return body(p) - 0.9; }, Rgb{0.3f, 0.0f, 0.02f});
    Fill(canvas, all, body, flame);
    Fill(
        canvas, all, [&](Vec p) { return sdf::Circle(p, head, 3.2); }, Rgb{1.0f, 0.95f, 0.6f});
    Fill(
        canvas, all,
        [&](Vec p) {
            return sdf::Circle(p, head + Vec{0.8, 0}, 1.8);
        },
        colour::kWhite);
    return canvas;
}

}  // namespace

Canvas EnemyBullet(int kind) {
    switch (kind) {
        case bullet::kRedOrb:
            return Orb(Rgb{1.0f, 0.18f, 0.12f});
        case bullet::kOrangeOrb:
            return Orb(Rgb{1.0f, 0.5f, 0.05f});
        case bullet::kYellowOrb:
            return Orb(Rgb{1.0f, 0.85f, 0.1f});
        case bullet::kPinkOrb:
            return Orb(Rgb{1.0f, 0.35f, 0.65f});
        case bullet::kMagentaOrb:
            return Orb(Rgb{1.0f, 0.2f, 0.9f});
        case bullet::kPaleOrb:
            return Orb(Rgb{1.0f, 0.9f, 0.65f});
        case bullet::kDiamond:
            return Diamond();
        case bullet::kShard:
            return Shard();
        case bullet::kSquare:
            return Square();
        case bullet::kCross:
            return Cross();
        case bullet::kCog:
            return Cog();
        case bullet::kNeedle:
            return Needle();
        case bullet::kDart:
            return Dart();
        default:
            return Comet();
    }
}

}  // namespace art
