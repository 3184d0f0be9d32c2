// The pieces and the triangle a picture is drawn as: whatever a bilinear sample
// can take colour from lies inside them, and little else does.
#include "platform/sdl/render/trim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

using sdlkit::PieceRect;

// A picture painted by a rule: true where the texel shows.
template <typename Shows>
kit::BmpImage Painted(int width, int height, Shows shows) {
    kit::BmpImage image;
    image.width = width;
    image.height = height;
    image.argb.resize(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.argb[std::size_t(y) * width + x] = shows(x, y) ? 0xFF40C0E0u : 0u;
    return image;
}

// Whether a bilinear sample at the texel can take colour from a showing one: it
// or a texel next to it shows.
bool NearShowing(const kit::BmpImage& image, int x, int y) {
    for (int yy = std::max(0, y - 1); yy <= std::min(image.height - 1, y + 1); ++yy)
        for (int xx = std::max(0, x - 1); xx <= std::min(image.width - 1, x + 1); ++xx)
            if ((image.argb[std::size_t(yy) * image.width + xx] >> 24) != 0) return true;
    return false;
}

struct PiecesCase {
    const char* name;
    kit::BmpImage image;
    int mostPieces;
    double mostShare;  // of the picture's area the pieces may cover
};

TEST(VisiblePieces, HoldEverySampleThatCanShowAndLittleElse) {
    const PiecesCase cases[] = {
        {"nothing shows", Painted(20, 20, [](int, int) { return false; }), 0, 0.0},
        {"a dot", Painted(16, 16, [](int x, int y) { return x >= 7 && x < 9 && y == 7; }), 1,
         16.0 / 256},
        {"shows to every edge", Painted(12, 30, [](int, int) { return true; }), 1, 1.0},
        {"a corner texel of a large picture",
         Painted(300, 200, [](int x, int y) { return x == 299 && y == 0; }), 1, 4.0 / 60000},
        // The frames over the field and the panel: a border around an empty middle.
        {"a frame",
         Painted(360, 480, [](int x, int y) { return x < 6 || x >= 354 || y < 6 || y >= 474; }), 8,
         0.08},
        {"a ring",
         Painted(96, 96,
                 [](int x, int y) {
                     const int dx = x - 48, dy = y - 48, r2 = dx * dx + dy * dy;
                     return r2 >= 40 * 40 && r2 < 44 * 44;
                 }),
         128, 0.6},
        {"a diagonal", Painted(100, 100, [](int x, int y) { return x == y; }), 100, 0.5},
    };
    for (const PiecesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const kit::BmpImage& image = c.image;
        std::vector<PieceRect> pieces;
        sdlkit::VisiblePieces(image, pieces);
        EXPECT_LE(int(pieces.size()), c.mostPieces) << pieces.size();
        // Each texel's pieces.
        std::vector<int> covering(image.argb.size(), 0);
        long long area = 0;
        for (const PieceRect& r : pieces) {
            ASSERT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= image.width &&
                        r.bottom <= image.height && r.left < r.right && r.top < r.bottom);
            area += (long long)(r.right - r.left) * (r.bottom - r.top);
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) ++covering[std::size_t(y) * image.width + x];
        }
        EXPECT_LE(double(area), c.mostShare * double(image.argb.size()));
        int uncovered = 0, overlapping = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const bool nearShowing = NearShowing(image, x, y);
                const int n = covering[std::size_t(y) * image.width + x];
                uncovered += nearShowing && n == 0;
                overlapping += n > 1;
            }
        }
        EXPECT_EQ(uncovered, 0);
        EXPECT_EQ(overlapping, 0);
        // No corner of a piece lies inside the side of another: neighbours share
        // whole sides, or the renderer may leave a seam between them.
        int tJunctions = 0;
        for (const PieceRect& a : pieces) {
            for (const PieceRect& b : pieces) {
                for (int cx : {a.left, a.right}) {
                    for (int cy : {a.top, a.bottom}) {
                        const bool onHorizontal =
                            (cy == b.top || cy == b.bottom) && cx > b.left && cx < b.right;
                        const bool onVertical =
                            (cx == b.left || cx == b.right) && cy > b.top && cy < b.bottom;
                        tJunctions += onHorizontal || onVertical;
                    }
                }
            }
        }
        EXPECT_EQ(tJunctions, 0);
    }
}

// Whether (x, y) lies inside the triangle or within a hair of its sides.
bool Inside(const sdlkit::TriangleCorners& t, double x, double y) {
    int positive = 0, negative = 0;
    for (int k = 0; k < 3; ++k) {
        const int j = (k + 1) % 3;
        const double ex = t.x[j] - t.x[k], ey = t.y[j] - t.y[k];
        const double side = (ex * (y - t.y[k]) - ey * (x - t.x[k])) / std::hypot(ex, ey);
        positive += side > -1e-3;
        negative += side < 1e-3;
    }
    return positive == 3 || negative == 3;
}

struct TriangleCase {
    const char* name;
    kit::BmpImage image;
    int reach;
    bool expected;
};

TEST(EnclosingTriangle, HoldsEveryTexelThatCanShowWhereThereIsOne) {
    auto ellipse = [](int x, int y) {
        const double dx = (x - 12.5) / 11.5, dy = (y - 6.5) / 5.5;
        return dx * dx + dy * dy < 1;
    };
    auto disc = [](int x, int y) { return (x - 6.5) * (x - 6.5) + (y - 6.5) * (y - 6.5) < 25; };
    const TriangleCase cases[] = {
        {"a long bullet", Painted(26, 14, ellipse), 14, true},
        {"a round bullet", Painted(14, 14, disc), 14, true},
        {"a dot", Painted(9, 9, [](int x, int y) { return x == 4 && y == 4; }), 14, true},
        {"corners too far out", Painted(26, 14, ellipse), 0, false},
        {"showing on its edge", Painted(14, 14, [](int x, int) { return x == 0; }), 14, false},
        {"larger than a bullet", Painted(40, 40, [](int x, int y) { return x == 20 && y == 20; }),
         14, false},
        {"nothing shows", Painted(14, 14, [](int, int) { return false; }), 14, false},
    };
    for (const TriangleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const kit::BmpImage& image = c.image;
        sdlkit::TriangleCorners t;
        ASSERT_EQ(sdlkit::EnclosingTriangle(image, c.reach, t), c.expected);
        if (!c.expected) continue;
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(t.x[k] >= -c.reach && t.y[k] >= -c.reach &&
                        t.x[k] <= image.width + c.reach && t.y[k] <= image.height + c.reach)
                << t.x[k] << "," << t.y[k];
        }
        // Every texel a bilinear sample can take colour from lies whole inside, and
        // the triangle is not much larger than the square of those texels.
        int left = image.width, top = image.height, right = 0, bottom = 0, outside = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (!NearShowing(image, x, y)) continue;
                left = std::min(left, x), top = std::min(top, y);
                right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
                for (int cy : {y, y + 1})
                    for (int cx : {x, x + 1}) outside += !Inside(t, cx, cy);
            }
        }
        EXPECT_EQ(outside, 0);
        const double square = double(right - left) * (bottom - top);
        const double area = std::fabs((t.x[1] - t.x[0]) * (t.y[2] - t.y[0]) -
                                      (t.x[2] - t.x[0]) * (t.y[1] - t.y[0])) /
                            2;
        EXPECT_NEAR(t.area, area, 1e-2);
        EXPECT_LE(area, 2.0 * square);
    }
}

}  // namespace
