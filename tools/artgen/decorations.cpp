// Backdrop decorations: faint sigils that drift past behind the action. The game
// draws them four times enlarged, so they are small here, with strokes under two
// pixels wide (six on screen), and dim: nothing in them may be mistaken for a
// bullet.
#include "tools/artgen/pictures.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/style.h"

namespace art {
namespace {

Canvas Sigil(int size, const Sketch& lines, Rgb hue) {
    return Lit(size, lines, NeonStyle{hue, hue, 1.2, 0.3, 9.0, 0.0});
}

}  // namespace

Canvas Decoration(int kind) {
    const Vec c{16, 16};
    Sketch lines;
    switch (kind) {
        case 1:  // hexagon in hexagon
            lines.Path(sdf::RegularCorners(c, 13, 6, 0), 1.4, true);
            lines.Path(sdf::RegularCorners(c, 7, 6, kPi / 6), 1.4, true);
            return Sigil(32, lines, Rgb{0.08f, 0.13f, 0.27f});
        case 2:  // six-pointed star
            lines.Path(sdf::RegularCorners(c, 13, 3, -kPi / 2), 1.4, true);
            lines.Path(sdf::RegularCorners(c, 13, 3, kPi / 2), 1.4, true);
            lines.Disc(c, 2.0);
            return Sigil(32, lines, Rgb{0.05f, 0.2f, 0.19f});
        case 3:  // square in square
            lines.Path(sdf::RegularCorners(c, 13, 4, kPi / 4), 1.4, true);
            lines.Path(sdf::RegularCorners(c, 9, 4, 0), 1.4, true);
            lines.Ring(c, 3.5, 1.4);
            return Sigil(32, lines, Rgb{0.15f, 0.08f, 0.27f});
        case 4: {  // wheel: the last stage's climb, so it reads as motion
            const Vec w{18, 18};
            lines.Ring(w, 11, 1.4).Disc(w, 2.2);
            for (int k = 0; k < 4; ++k) {
                const double a = k * kPi / 2;
                lines.Line(w + Polar(a, 3.5), w + Polar(a, 9.5), 1.4);
                lines.Line(w + Polar(a + kPi / 4, 12.5), w + Polar(a + kPi / 4, 15.5), 1.4);
            }
            return Sigil(36, lines, Rgb{0.05f, 0.17f, 0.24f});
        }
        default:  // eight-pointed star
            lines.Path(sdf::StarCorners(c, 13.5, 6.5, 8, 0), 1.6, true);
            lines.Ring(c, 4, 1.4);
            return Sigil(32, lines, Rgb{0.22f, 0.07f, 0.19f});
    }
}

}  // namespace art
