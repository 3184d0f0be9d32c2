// The desktop icon: the title's emblem on a rounded dark tile. Black corners are
// left for whatever turns these into PNGs to make see-through.
#include "tools/artgen/pictures.h"
#include "tools/artgen/shapes.h"
#include "tools/artgen/style.h"

namespace art {

Canvas Icon(int size) {
    Canvas canvas(size, size);
    const double s = size / 256.0;
    const Vec c = canvas.Centre();
    const auto tile = [&](Vec p) { return sdf::Box(p, c, 124 * s, 124 * s, 0.0, 40 * s); };
    Fill(canvas, canvas.All(), tile, [&](Vec p) {
        const double t = Length(p - c) / (180 * s);
        return Mix(Rgb{0.07f, 0.06f, 0.16f}, colour::kSpace, std::clamp(t, 0.0, 1.0));
    });
    Emblem(canvas, c, 104 * s);
    // Keep the emblem's glow inside the tile.
    const Bounds all = canvas.All();
    for (int y = all.y0; y < all.y1; ++y)
        for (int x = all.x0; x < all.x1; ++x)
            if (tile({x + 0.5, y + 0.5}) > 0.5) canvas.Clear({x, y, x + 1, y + 1});
    return canvas;
}

}  // namespace art
