// Which parts of a picture can show at all. Most of the game's pictures are mostly
// see-through: bullets in squares larger than their shape, the frames over the field
// and the panel, the backdrop's outlines drawn four times their size. Drawing only
// rectangles around the texels that can show gives the same picture for far fewer
// blended pixels, which is what a frame costs on a renderer without a graphics card.
#include <algorithm>
#include <vector>

#include "platform/sdl/sdl_backend.h"

namespace {

// A bilinear sample reads the texels within one texel of where it falls, so a
// see-through texel next to a visible one can still colour a pixel.
constexpr int kFilterMargin = 1;
// Up to this side a picture gets one rectangle: a few quads more would cost more
// than the pixels they save. The bullets stay below it; the backdrop's outlines,
// drawn four times their size, are above.
constexpr int kSmallSide = 28;
// Larger pictures are cut into cells of this side, and the cells that can show are
// merged into rectangles. A rectangle can waste up to a cell's width along a border
// that meets another, so smaller is tighter, but gives more quads to draw.
constexpr int kCell = 8;
// Rectangles that save less than this share of the bounding box are not worth
// their extra quads.
constexpr double kWorthwhileSaving = 0.15;

using sdlkit::PieceRect;

struct Mask {
    int width = 0, height = 0;
    std::vector<unsigned char> shows;  // 1 where a sample can be other than see-through
    bool At(int x, int y) const { return shows[std::size_t(y) * width + x] != 0; }
};

// The texels with any alpha, grown by the filter's reach.
Mask ShowingTexels(const kit::BmpImage& image) {
    Mask mask;
    mask.width = image.width;
    mask.height = image.height;
    mask.shows.assign(std::size_t(image.width) * image.height, 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if ((image.argb[std::size_t(y) * image.width + x] >> 24) == 0) continue;
            const int x0 = std::max(0, x - kFilterMargin),
                      x1 = std::min(image.width - 1, x + kFilterMargin);
            const int y0 = std::max(0, y - kFilterMargin),
                      y1 = std::min(image.height - 1, y + kFilterMargin);
            for (int yy = y0; yy <= y1; ++yy)
                for (int xx = x0; xx <= x1; ++xx)
                    mask.shows[std::size_t(yy) * image.width + xx] = 1;
        }
    }
    return mask;
}

// The smallest rectangle within r holding every showing texel of r; empty (right
// <= left) when there is none.
PieceRect Tighten(const Mask& mask, PieceRect r) {
    PieceRect t{r.right, r.bottom, r.left, r.top};
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            if (!mask.At(x, y)) continue;
            t.left = std::min(t.left, x);
            t.top = std::min(t.top, y);
            t.right = std::max(t.right, x + 1);
            t.bottom = std::max(t.bottom, y + 1);
        }
    }
    return t;
}

long long Area(const PieceRect& r) { return (long long)(r.right - r.left) * (r.bottom - r.top); }

}  // namespace

namespace sdlkit {

void VisiblePieces(const kit::BmpImage& image, std::vector<PieceRect>& pieces) {
    pieces.clear();
    if (image.width <= 0 || image.height <= 0) return;
    const Mask mask = ShowingTexels(image);
    const PieceRect bounds = Tighten(mask, PieceRect{0, 0, image.width, image.height});
    if (bounds.right <= bounds.left) return;
    if (std::max(image.width, image.height) <= kSmallSide) {
        pieces.push_back(bounds);
        return;
    }

    const int cell = kCell;
    const int columns = (image.width + cell - 1) / cell;
    const int rows = (image.height + cell - 1) / cell;
    auto cellRect = [&](int column, int row) {
        return PieceRect{column * cell, row * cell, std::min(image.width, (column + 1) * cell),
                         std::min(image.height, (row + 1) * cell)};
    };
    std::vector<unsigned char> busy(std::size_t(columns) * rows, 0);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const PieceRect t = Tighten(mask, cellRect(column, row));
            busy[std::size_t(row) * columns + column] = t.right > t.left;
        }

    // Runs of busy cells along each row of cells; a run exactly below a run of the
    // row above extends that rectangle downwards.
    std::vector<PieceRect> open;  // rectangles the last row's runs ended
    std::vector<PieceRect> found;
    for (int row = 0; row <= rows; ++row) {
        std::vector<PieceRect> runs;
        for (int column = 0; row < rows && column < columns;) {
            if (!busy[std::size_t(row) * columns + column]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < columns && busy[std::size_t(row) * columns + column]) ++column;
            const PieceRect first = cellRect(start, row), last = cellRect(column - 1, row);
            runs.push_back(PieceRect{first.left, first.top, last.right, last.bottom});
        }
        std::vector<PieceRect> next;
        for (const PieceRect& run : runs) {
            auto above = std::find_if(open.begin(), open.end(), [&](const PieceRect& r) {
                return r.left == run.left && r.right == run.right;
            });
            if (above != open.end()) {
                next.push_back(PieceRect{above->left, above->top, above->right, run.bottom});
                open.erase(above);
            } else {
                next.push_back(run);
            }
        }
        found.insert(found.end(), open.begin(), open.end());
        open = std::move(next);
    }

    long long covered = 0;
    for (PieceRect& r : found) {
        r = Tighten(mask, r);
        covered += Area(r);
    }
    if (double(covered) > (1.0 - kWorthwhileSaving) * double(Area(bounds))) {
        pieces.push_back(bounds);
        return;
    }
    // A corner of one rectangle on the side of another would leave a seam: the two
    // sides are then drawn from different corners, and a pixel on the line may fall
    // between them. Every rectangle is cut wherever a corner line of another crosses
    // it, so neighbours share whole sides, corner for corner.
    std::vector<int> xs, ys;
    for (const PieceRect& r : found) {
        xs.insert(xs.end(), {r.left, r.right});
        ys.insert(ys.end(), {r.top, r.bottom});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (const PieceRect& r : found) {
        for (auto y = std::lower_bound(ys.begin(), ys.end(), r.top); *y < r.bottom; ++y) {
            for (auto x = std::lower_bound(xs.begin(), xs.end(), r.left); *x < r.right; ++x) {
                pieces.push_back(PieceRect{*x, *y, *(x + 1), *(y + 1)});
            }
        }
    }
}

}  // namespace sdlkit
