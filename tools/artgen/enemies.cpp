// The ring discs enemies and bosses are made of, and which the craft wears too.
//
// The boss stacks all three: the outer crown at 0.8, the tooth ring at 0.7, the
// rune core at 0.6. Each disc keeps its line work in its own band of radii (of
// 80) so that, scaled like that, the bands nest on screen instead of covering
// each other: core inside 32 px, teeth 34..50, crown 51..62. Strokes are at
// least 4 px wide because enemies draw these at 0.2 to 0.3, where thinner lines
// break up into dots.
#include "tools/artgen/pictures.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/style.h"

namespace art {
namespace {

constexpr int kDiscSize = 160;

// A frame along one spoke of a disc: r outwards, t sideways.
struct Spoke {
    Vec centre;
    double angle;
    double scale;
    Vec At(double r, double t) const {
        return centre + Polar(angle, r * scale) + Polar(angle + kPi / 2, t * scale);
    }
};

// Six different runes between r 25 and 42, none shaped like a letter, so the
// core never looks the same twice in a turn and its spin reads at once.
void AddRune(Sketch& sketch, const Spoke& s, int which) {
    const double w = 4.5 * s.scale;
    switch (which) {
        case 0:  // arrowhead
            sketch.Path({s.At(25, -7), s.At(42, 0), s.At(25, 7)}, w, true);
            break;
        case 1:  // eye: a ring with a tail
            sketch.Ring(s.At(35, 0), 6 * s.scale, w).Line(s.At(25, 0), s.At(30, 0), w);
            break;
        case 2:  // lightning
            sketch.Path({s.At(25, -6), s.At(32, 6), s.At(36, -6), s.At(42, 6)}, w, false);
            break;
        case 3:  // diamond with a dot
            sketch.Path({s.At(25, 0), s.At(34, -7), s.At(42, 0), s.At(34, 7)}, w, true);
            sketch.Disc(s.At(34, 0), 2 * s.scale);
            break;
        case 4:  // double chevron
            sketch.Path({s.At(25, -6), s.At(31, 0), s.At(25, 6)}, w, false);
            sketch.Path({s.At(35, -6), s.At(41, 0), s.At(35, 6)}, w, false);
            break;
        default:  // crossed bar
            sketch.Line(s.At(25, 0), s.At(42, 0), w);
            sketch.Line(s.At(30, -6), s.At(37, 6), w).Line(s.At(30, 6), s.At(37, -6), w);
            break;
    }
}

}  // namespace

void RuneCore(Canvas& canvas, Vec c, double s) {
    Sketch lines;
    // Inner ring in three pieces, outer ring in three longer ones offset from them.
    for (int k = 0; k < 3; ++k) {
        const double a = k * 2.0 * kPi / 3.0;
        lines.Arc(c, 17 * s, a + 0.3, a + 2.0 * kPi / 3.0 - 0.3, 4 * s);
        lines.Arc(c, 50 * s, a + 1.2, a + 1.2 + 2.0 * kPi / 3.0 - 0.35, 6 * s);
        lines.Disc(c + Polar(a + 1.2 - 0.175, 50 * s), 4.5 * s);
    }
    for (int k = 0; k < 6; ++k) AddRune(lines, Spoke{c, kPi / 6 + k * kPi / 3, s}, k);
    Neon(canvas, lines.Area(), lines,
         NeonStyle{colour::kLavender, colour::kViolet, 3.0 * s, 0.7, 1.1 * s, 0.55});

    // The jewel: a four-pointed star over a disc, white-hot.
    Sketch jewel;
    jewel.Disc(c, 6 * s).Solid(sdf::StarCorners(c, 12 * s, 4.5 * s, 4, -kPi / 2));
    Neon(canvas, jewel.Area(), jewel,
         NeonStyle{Mix(colour::kLavender, colour::kWhite, 0.5), colour::kViolet, 5.0 * s, 0.9,
                   2.0 * s, 0.9});
}

void ToothRing(Canvas& canvas, Vec c, double s) {
    Sketch rim;
    rim.Ring(c, 62 * s, 5 * s);
    Sketch teeth;
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        const std::vector<Vec> tooth{c + Polar(a - 0.2, 60 * s), c + Polar(a, 48 * s),
                                     c + Polar(a + 0.2, 60 * s)};
        teeth.Solid(tooth);
        rim.Path(tooth, 3.5 * s, false);
    }
    for (int k = 0; k < 16; ++k) {
        const double a = k * kPi / 8 + kPi / 16;
        rim.Arc(c, 70 * s, a - 0.13, a + 0.13, 3.5 * s);
    }
    // Teeth filled dark first, so the ring reads as one piece with hollow light.
    Fill(canvas, teeth.Area(), teeth, Rgb{0.45f, 0.05f, 0.35f}, 0.8);
    Neon(canvas, rim.Area(), rim,
         NeonStyle{colour::kMagenta, Rgb{0.9f, 0.1f, 0.6f}, 3.0 * s, 0.65, 1.0 * s, 0.5});
}

void CrownRing(Canvas& canvas, Vec c, double s) {
    const Rgb indigo{0.5f, 0.42f, 1.0f};
    const Rgb pink{1.0f, 0.5f, 0.8f};
    Sketch spikes;
    Sketch band;
    band.Ring(c, 64 * s, 5 * s);
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6;
        spikes.Solid(
            {c + Polar(a - 0.11, 65 * s), c + Polar(a, 78 * s), c + Polar(a + 0.11, 65 * s)});
        // Every third spike carries a second, shorter blade: the crown has a
        // front, so a quarter turn looks different.
        if (k % 3 == 0) {
            const double b = a + kPi / 12;
            spikes.Solid(
                {c + Polar(b - 0.07, 65 * s), c + Polar(b, 73 * s), c + Polar(b + 0.07, 65 * s)});
        }
    }
    Sketch studs;
    for (int k = 0; k < 12; ++k) studs.Disc(c + Polar(k * kPi / 6 + kPi / 12, 64 * s), 3.2 * s);

    Neon(canvas, spikes.Area(), spikes, NeonStyle{indigo, indigo, 3.0 * s, 0.6, 1.5 * s, 0.3});
    Neon(canvas, band.Area(), band, NeonStyle{indigo, colour::kViolet, 3.5 * s, 0.7, 1.0 * s, 0.5});
    Neon(canvas, studs.Area(), studs, NeonStyle{pink, pink, 2.5 * s, 0.6, 1.0 * s, 0.7});
}

Canvas EnemyDisc(int layer) {
    Canvas canvas(kDiscSize, kDiscSize);
    const Vec c = canvas.Centre();
    if (layer == 1) RuneCore(canvas, c, 1.0);
    if (layer == 2) ToothRing(canvas, c, 1.0);
    if (layer == 3) CrownRing(canvas, c, 1.0);
    return canvas;
}

}  // namespace art
