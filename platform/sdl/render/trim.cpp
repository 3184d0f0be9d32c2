// Which parts of a picture can show at all. Most of the game's pictures are mostly
// see-through: bullets in squares larger than their shape, the frames over the field
// and the panel, the backdrop's outlines drawn four times their size. Drawing only
// rectangles around the texels that can show gives the same picture for far fewer
// blended pixels, which is what a frame costs on a renderer without a graphics card.
#include "platform/sdl/render/trim.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

struct Point {
    double x, y;
};

double Cross(const Point& o, const Point& a, const Point& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Counter-clockwise (on screen: y down), without collinear points.
std::vector<Point> ConvexHull(std::vector<Point> points) {
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    std::vector<Point> hull(2 * points.size());
    std::size_t n = 0;
    for (const Point& p : points) {
        while (n >= 2 && Cross(hull[n - 2], hull[n - 1], p) <= 0) --n;
        hull[n++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = n + 1; i-- > 0;) {
        const Point& p = points[i];
        while (n >= lower && Cross(hull[n - 2], hull[n - 1], p) <= 0) --n;
        hull[n++] = p;
    }
    hull.resize(n > 1 ? n - 1 : n);
    return hull;
}

// Coarse steps of the triangle search, in degrees; the fine search then tries
// every whole degree within one coarse step of the best.
constexpr int kCoarseStep = 10;
constexpr int kTurn = 360;

// For each whole degree, the outward normal of a side in that direction and how
// far along it the hull reaches.
struct Supports {
    double nx[kTurn], ny[kTurn], h[kTurn];
};

void Support(const std::vector<Point>& hull, Supports& out) {
    for (int d = 0; d < kTurn; ++d) {
        const double angle = d * (3.14159265358979323846 / 180);
        out.nx[d] = std::cos(angle);
        out.ny[d] = std::sin(angle);
        out.h[d] = -1e300;
        for (const Point& p : hull)
            out.h[d] = std::max(out.h[d], out.nx[d] * p.x + out.ny[d] * p.y);
    }
}

struct Candidate {
    bool valid = false;
    double area = 0;
    Point corners[3];
    int degrees[3] = {0, 0, 0};
};

// The triangle bounded by the hull's supporting lines in three directions;
// invalid unless the normals surround the origin (every gap between neighbours
// under half a turn), which is when the lines bound one.
Candidate Bound(const Supports& s, int a, int b, int c) {
    Candidate out;
    int d[3] = {((a % kTurn) + kTurn) % kTurn, ((b % kTurn) + kTurn) % kTurn,
                ((c % kTurn) + kTurn) % kTurn};
    std::sort(d, d + 3);
    if (d[1] - d[0] >= kTurn / 2 || d[2] - d[1] >= kTurn / 2 ||
        kTurn - (d[2] - d[0]) >= kTurn / 2 || d[0] == d[1] || d[1] == d[2]) {
        return out;
    }
    for (int k = 0; k < 3; ++k) {
        const int i = d[k], j = d[(k + 1) % 3];
        const double det = s.nx[i] * s.ny[j] - s.nx[j] * s.ny[i];
        out.corners[k] = Point{(s.h[i] * s.ny[j] - s.h[j] * s.ny[i]) / det,
                               (s.nx[i] * s.h[j] - s.nx[j] * s.h[i]) / det};
        out.degrees[k] = d[k];
    }
    out.area = std::fabs(Cross(out.corners[0], out.corners[1], out.corners[2])) / 2;
    out.valid = true;
    return out;
}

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

// The smallest triangle around the showing texels, over sides in whole steps of
// direction: a coarse search, then a fine one around the best. Candidates are the
// three supporting lines of the texels' hull in three directions; the triangle they
// bound holds every showing texel whole.
bool EnclosingTriangle(const kit::BmpImage& image, int reach, TriangleCorners& corners) {
    if (image.width <= 0 || image.height <= 0) return false;
    if (std::max(image.width, image.height) > kSmallSide) return false;
    // Beyond its square the triangle samples the atlas's margin, which repeats the
    // picture's outermost texels: they must be see-through.
    auto shows = [&](int x, int y) {
        return (image.argb[std::size_t(y) * image.width + x] >> 24) != 0;
    };
    for (int x = 0; x < image.width; ++x)
        if (shows(x, 0) || shows(x, image.height - 1)) return false;
    for (int y = 0; y < image.height; ++y)
        if (shows(0, y) || shows(image.width - 1, y)) return false;
    const Mask mask = ShowingTexels(image);
    std::vector<Point> points;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (mask.At(x, y))
                points.insert(points.end(), {{double(x), double(y)},
                                             {double(x + 1), double(y)},
                                             {double(x), double(y + 1)},
                                             {double(x + 1), double(y + 1)}});
    if (points.empty()) return false;
    Supports supports;
    Support(ConvexHull(std::move(points)), supports);
    Candidate best;
    auto consider = [&](int a, int b, int c) {
        const Candidate candidate = Bound(supports, a, b, c);
        if (candidate.valid && (!best.valid || candidate.area < best.area)) best = candidate;
    };
    for (int a = 0; a < kTurn; a += kCoarseStep)
        for (int b = a + kCoarseStep; b < kTurn; b += kCoarseStep)
            for (int c = b + kCoarseStep; c < kTurn; c += kCoarseStep) consider(a, b, c);
    if (!best.valid) return false;
    const Candidate coarse = best;
    for (int i = -kCoarseStep; i <= kCoarseStep; ++i)
        for (int j = -kCoarseStep; j <= kCoarseStep; ++j)
            for (int k = -kCoarseStep; k <= kCoarseStep; ++k)
                consider(coarse.degrees[0] + i, coarse.degrees[1] + j, coarse.degrees[2] + k);
    for (int k = 0; k < 3; ++k) {
        const Point& p = best.corners[k];
        if (p.x < -reach || p.y < -reach || p.x > image.width + reach ||
            p.y > image.height + reach) {
            return false;
        }
        corners.x[k] = float(p.x);
        corners.y[k] = float(p.y);
    }
    corners.area = float(best.area);
    return true;
}

}  // namespace sdlkit
