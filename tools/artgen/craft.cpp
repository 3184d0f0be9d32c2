// The player's craft: its core, its outer wings and the looks of the specials.
//
// The game stacks the craft from the bottom: wings twice (an eighth of a turn
// apart), the tooth ring at 0.3, the rune core at 0.25, the specials, and last of
// all, over everything else on screen, the core. Bullets hit the player only
// within a few pixels of the core's centre, so the core is a small white-hot
// point: the one spot the player must keep clear.
#include "tools/artgen/pictures.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/style.h"

namespace art {

Canvas CraftCore() {
    Canvas canvas(16, 16);
    const Vec c = canvas.Centre();
    Sketch ring;
    // Two arcs, not a full ring, so the core's own spin shows.
    ring.Arc(c, 5.2, 0.3, kPi - 0.3, 1.3).Arc(c, 5.2, kPi + 0.3, 2 * kPi - 0.3, 1.3);
    Neon(canvas, canvas.All(), ring, NeonStyle{colour::kCyan, colour::kCyan, 1.0, 0.5, 9.0, 0.0});
    const auto dot = [&](Vec p) { return sdf::Circle(p, c, 2.3); };
    Glow(canvas, canvas.All(), dot, colour::kIce, 1.2, 0.8);
    Fill(canvas, canvas.All(), dot, colour::kWhite);
    return canvas;
}

// Four pointers; drawn twice an eighth of a turn apart they make eight. They
// reach out to 27 px, past the tooth ring the game draws over them at 0.3 (22 px):
// this cyan star is what tells the craft from the enemies, which wear the same
// discs.
Canvas CraftWings() {
    const Vec c{28, 28};
    Sketch wings;
    for (int k = 0; k < 4; ++k) {
        const double a = k * kPi / 2;
        wings.Solid(
            {c + Polar(a - 0.28, 17), c + Polar(a, 27), c + Polar(a + 0.28, 17), c + Polar(a, 20)});
        wings.Arc(c, 18, a + 0.4, a + kPi / 2 - 0.4, 1.6);
    }
    return Lit(56, wings, NeonStyle{colour::kCyan, colour::kCyan, 1.5, 0.5, 1.0, 0.6});
}

// Type B's barrier: a bubble rim only, since it is drawn over the craft.
Canvas Barrier() {
    const Vec c{32, 32};
    Sketch rim;
    rim.Ring(c, 26.5, 2.6);
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3;
        rim.Arc(c, 22.0, a + 0.2, a + kPi / 3 - 0.2, 1.2);
        rim.Disc(c + Polar(a, 22.0), 1.6);
    }
    return Lit(64, rim, NeonStyle{Rgb{0.3f, 0.6f, 1.0f}, colour::kBlue, 2.5, 0.6, 0.8, 0.6});
}

// Type D's amped state: a crackling ring of sparks around the craft.
Canvas AmpedAura() {
    const Vec c{32, 32};
    std::vector<Vec> zigzag;
    for (int k = 0; k < 36; ++k) {
        const double r = (k % 2 == 0 ? 27.0 : 22.0) + (k % 6 == 0 ? 1.5 : 0.0);
        zigzag.push_back(c + Polar(k * 2 * kPi / 36, r));
    }
    Sketch spark;
    spark.Path(zigzag, 1.4, true);
    return Lit(64, spark,
               NeonStyle{Rgb{0.95f, 0.35f, 1.0f}, colour::kMagenta, 2.5, 0.65, 0.5, 0.7});
}

// Type D's doll: three charms on a broken ring, drawn at 0.4 around the craft.
Canvas Doll() {
    Canvas canvas(100, 100);
    const Vec c = canvas.Centre();
    const Rgb hue{1.0f, 0.45f, 0.95f};
    Sketch ring;
    Sketch charms;
    for (int k = 0; k < 3; ++k) {
        const double a = k * 2 * kPi / 3 - kPi / 2;
        ring.Arc(c, 38, a + 0.4, a + 2 * kPi / 3 - 0.4, 4.5);
        const Vec at = c + Polar(a, 38);
        charms.Solid(sdf::StarCorners(at, 12, 5, 4, a));
        charms.Disc(at, 5);
    }
    Neon(canvas, ring.Area(), ring, NeonStyle{hue, colour::kMagenta, 3.5, 0.6, 1.0, 0.5});
    Neon(canvas, charms.Area(), charms, NeonStyle{hue, colour::kMagenta, 4.0, 0.8, 2.0, 0.8});
    return canvas;
}

}  // namespace art
