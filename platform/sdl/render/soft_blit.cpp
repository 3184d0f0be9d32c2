// The software renderer's turned sprites, drawn by us into its frame surface.
//
// SDL's software renderer copies upright quads as blits, but draws every other
// quad as two triangles through a loop that visits the whole bounding box and
// divides twice in 64 bits for every pixel; a frame of the stage 2 rain spends
// 40 ms there. The loop below gives the very same pixels: the same corners
// (truncated to whole pixels and texels), the same top-left rule, the same
// texel for each pixel and the same integer blend. It only walks each row
// between the triangle's edges and steps the texel coordinates by exact
// quotient and remainder instead of dividing. soft_blit_test holds it to SDL's
// own pixels on random batches, sdl.TrimmedDrawing on recorded frames of play.
//
// Where SDL would do anything else (a pair of triangles forming an upright
// rectangle, which it copies; mixed vertex colours; pages blended otherwise than
// with plain alpha; corners so far out that its 32-bit sums would wrap), the
// triangles go to SDL as they are. It runs only on the SDL release it was checked
// against (renderer_caps.cpp).
#include "platform/sdl/render/soft_blit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/sdl/render/renderer_caps.h"

namespace {

// Corners further out than this, in pixels, go to SDL: below it its 32-bit
// cross products of doubled coordinates stay far from wrapping.
constexpr float kFarthest = 4096;

// Floor of a / b for b > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

struct Point {
    int x, y;
};

int Cross(Point a, Point b, int cx, int cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

bool IsTopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && a.x > b.x) || b.y > a.y;
}

// The first corner of triangle t that is neither a nor b, as SDL picks it.
int ThirdCorner(const int t[3], int a, int b) {
    for (int k = 0; k < 2; ++k) {
        if (t[k] != a && t[k] != b) return t[k];
    }
    return t[2];
}

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The pixels of one triangle, blended as SDL blends a texture with plain alpha
// onto a surface of 0xAARRGGBB or 0x00RRGGBB pixels: colour and alpha
// modulated by the vertex colour, the source multiplied by its alpha, then over
// the destination, each step a truncating division by 255. Without an alpha
// byte SDL reads the destination as opaque and writes that byte as 0.
struct Blend {
    std::uint32_t modR, modG, modB, modA;
    bool modColor, modAlpha;
    bool alpha;

    std::uint32_t Over(std::uint32_t texel, std::uint32_t pixel) const {
        std::uint32_t sa = texel >> 24;
        if (sa == 255 && !modColor && !modAlpha) return alpha ? texel : texel & 0xFFFFFFu;
        std::uint32_t sr = (texel >> 16) & 0xFF, sg = (texel >> 8) & 0xFF, sb = texel & 0xFF;
        if (modColor) {
            sr = sr * modR / 255;
            sg = sg * modG / 255;
            sb = sb * modB / 255;
        }
        if (modAlpha) sa = sa * modA / 255;
        if (sa < 255) {
            sr = sr * sa / 255;
            sg = sg * sa / 255;
            sb = sb * sa / 255;
        }
        const std::uint32_t keep = 255 - sa;
        const std::uint32_t dr = (pixel >> 16) & 0xFF, dg = (pixel >> 8) & 0xFF, db = pixel & 0xFF;
        std::uint32_t result =
            ((sr + keep * dr / 255) << 16) | ((sg + keep * dg / 255) << 8) | (sb + keep * db / 255);
        if (alpha) result |= (sa + keep * (pixel >> 24) / 255) << 24;
        return result;
    }
};

// What SDL_RenderGeometry makes of a vertex for the software renderer.
struct Corner {
    Point dst;  // in half pixels
    Point src;  // in texels
};

bool CornerOf(const SDL_Vertex& vertex, int textureWidth, int textureHeight, Corner& corner) {
    const SDL_FPoint at = vertex.position;
    if (!(std::abs(at.x) < kFarthest && std::abs(at.y) < kFarthest)) return false;
    corner.dst = Point{int(at.x) * 2, int(at.y) * 2};
    corner.src = Point{int(vertex.tex_coord.x * float(textureWidth)),
                       int(vertex.tex_coord.y * float(textureHeight))};
    return true;
}

// floor(n / d) as n grows by a fixed step, pixel by pixel along a row or row by
// row: the step's own quotient and remainder, worked out once per triangle,
// instead of a 64-bit division every time.
struct Step {
    std::int64_t dq = 0, dr = 0, d = 1;
    Step() = default;
    Step(std::int64_t step, std::int64_t divisor)
        : dq(FloorDiv(step, divisor)), dr(step - dq * divisor), d(divisor) {}
};

struct Stepper {
    std::int64_t q = 0, r = 0;
    Step step;

    Stepper() = default;
    Stepper(std::int64_t n, const Step& by) : q(FloorDiv(n, by.d)), r(n - q * by.d), step(by) {}

    // Without a branch: whether the remainder carries follows the picture's
    // scale and angle, which no predictor guesses.
    void Next() {
        r += step.dr;
        const std::int64_t carry = r >= step.d ? 1 : 0;
        q += step.dq + carry;
        r -= carry * step.d;
    }
};

// One line that bounds every row's span: x * perPixel + m >= 0, where m grows
// by perRow from one row to the next. That is x >= -floor(m / perPixel) for a
// rising line, x <= floor(m / -perPixel) for a falling one, and the whole row or
// none of it for a flat one; the floor is stepped from row to row.
struct RowBound {
    int slope = 0;  // the sign of perPixel
    std::int64_t m = 0, perRow = 0;
    Stepper bound;

    RowBound() = default;
    RowBound(std::int64_t m0, std::int64_t perPixel, std::int64_t mPerRow)
        : slope(perPixel > 0   ? 1
                : perPixel < 0 ? -1
                               : 0),
          m(m0),
          perRow(mPerRow) {
        if (slope != 0) bound = Stepper(m0, Step(mPerRow, perPixel > 0 ? perPixel : -perPixel));
    }

    // Narrows [first, last] to this row's part on the right side of the line;
    // once empty it stays empty (first == last + 1).
    void Narrow(int& first, int& last) const {
        if (slope > 0) {
            const std::int64_t from = -bound.q;
            if (from > first) first = from > last + 1 ? last + 1 : int(from);
        } else if (slope < 0) {
            const std::int64_t to = bound.q;
            if (to < last) last = to < first - 1 ? first - 1 : int(to);
        } else if (m < 0) {
            last = first - 1;
        }
    }

    void NextRow() {
        if (slope != 0) {
            bound.Next();
        } else {
            m += perRow;
        }
    }
};

}  // namespace

namespace sdlkit {

bool BlitSoftTriangle(const SoftTexture& texture, SDL_Surface* surface, const SDL_Vertex& v0,
                      const SDL_Vertex& v1, const SDL_Vertex& v2) {
    if (!SameColor(v0.color, v1.color) || !SameColor(v1.color, v2.color)) return false;
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    const bool alpha = format == SDL_PIXELFORMAT_ARGB8888;
    Corner c[3];
    if (!CornerOf(v0, texture.width, texture.height, c[0]) ||
        !CornerOf(v1, texture.width, texture.height, c[1]) ||
        !CornerOf(v2, texture.width, texture.height, c[2])) {
        return false;
    }
    const Point d0 = c[0].dst, d1 = c[1].dst, d2 = c[2].dst;
    int area = Cross(d0, d1, d2.x, d2.y);
    if (area == 0) return true;

    // The bounding box in whole pixels, clipped to the surface and its clip rectangle.
    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_Rect clip{};
    SDL_GetClipRect(surface, &clip);
    if (!SDL_IntersectRect(&box, &whole, &box) || !SDL_IntersectRect(&box, &clip, &box)) {
        return true;
    }

    // Texel coordinates are interpolated up to and including the largest, so
    // corners on the far edge of the texels step back by one.
    Point s[3] = {c[0].src, c[1].src, c[2].src};
    const int sMaxX = std::max({s[0].x, s[1].x, s[2].x}),
              sMinX = std::min({s[0].x, s[1].x, s[2].x});
    const int sMaxY = std::max({s[0].y, s[1].y, s[2].y}),
              sMinY = std::min({s[0].y, s[1].y, s[2].y});
    for (Point& p : s) {
        if (sMaxX > sMinX && p.x == sMaxX) --p.x;
        if (sMaxY > sMinY && p.y == sMaxY) --p.y;
    }

    const bool clockwise = area > 0;
    area = std::abs(area);
    // SDL keeps these two products in 32 bits; beyond that it no longer draws
    // what the sums say.
    const std::int64_t s2AreaX = std::int64_t(s[2].x) * area, s2AreaY = std::int64_t(s[2].y) * area;
    if (s2AreaX > INT32_MAX || s2AreaY > INT32_MAX) return false;

    const int sign = clockwise ? 1 : -1;
    const std::int64_t stepX[3] = {sign * (d1.y - d2.y) * 2, sign * (d2.y - d0.y) * 2,
                                   sign * (d0.y - d1.y) * 2};
    const std::int64_t stepY[3] = {sign * (d2.x - d1.x) * 2, sign * (d0.x - d2.x) * 2,
                                   sign * (d1.x - d0.x) * 2};
    const int px = box.x * 2 + 1, py = box.y * 2 + 1;  // the first pixel's centre
    std::int64_t row[3] = {std::int64_t(sign) * Cross(d1, d2, px, py),
                           std::int64_t(sign) * Cross(d2, d0, px, py),
                           std::int64_t(sign) * Cross(d0, d1, px, py)};
    const int bias[3] = {IsTopLeft(d1, d2, clockwise) ? 0 : -1,
                         IsTopLeft(d2, d0, clockwise) ? 0 : -1,
                         IsTopLeft(d0, d1, clockwise) ? 0 : -1};

    const std::int64_t u0 = s[0].x - s[2].x, u1 = s[1].x - s[2].x;
    const std::int64_t t0 = s[0].y - s[2].y, t1 = s[1].y - s[2].y;
    const std::int64_t uPerPixel = stepX[0] * u0 + stepX[1] * u1;
    const std::int64_t tPerPixel = stepX[0] * t0 + stepX[1] * t1;
    const Step uStep(uPerPixel, area), tStep(tPerPixel, area);

    // Each row's span lies inside the three edges, with the top-left rule's bias.
    RowBound edges[3];
    for (int k = 0; k < 3; ++k) edges[k] = RowBound(row[k] + bias[k], stepX[k], stepY[k]);

    const SDL_Color color = v0.color;
    const bool modColor = color.r != 255 || color.g != 255 || color.b != 255;
    const Blend blend{color.r, color.g, color.b, color.a, modColor, color.a != 255, alpha};

    const std::uint32_t keptBits = alpha ? 0xFFFFFFFFu : 0xFFFFFFu;
    const bool locked = SDL_MUSTLOCK(surface);
    if (locked && SDL_LockSurface(surface) != 0) return false;
    for (int y = 0; y < box.h; ++y) {
        int first = 0, last = box.w - 1;
        for (RowBound& edge : edges) {
            edge.Narrow(first, last);
            edge.NextRow();
        }
        if (first <= last) {
            const std::int64_t w0 = row[0] + first * stepX[0], w1 = row[1] + first * stepX[1];
            Stepper u(w0 * u0 + w1 * u1 + s2AreaX, uStep);
            Stepper t(w0 * t0 + w1 * t1 + s2AreaY, tStep);
            auto* pixel =
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 std::size_t(box.y + y) * surface->pitch) +
                box.x + first;
            for (int x = first; x <= last; ++x, ++pixel, u.Next(), t.Next()) {
                const std::uint32_t texel = texture.pixels[std::size_t(t.q) * texture.width + u.q];
                // Fully see-through leaves the colour exactly as it was; SDL
                // still writes the pixel, which clears the unused byte of a
                // layout without alpha.
                if ((texel >> 24) != 0) {
                    *pixel = blend.Over(texel, *pixel);
                } else {
                    *pixel &= keptBits;
                }
            }
        }
        for (int k = 0; k < 3; ++k) row[k] += stepY[k];
    }
    if (locked) SDL_UnlockSurface(surface);
    return true;
}

// SDL's software renderer walks a triangle list pairwise: two triangles sharing
// two corners that make an upright rectangle are copied as one blit, every other
// triangle is drawn on its own. The same walk here, with the copies and whatever
// cannot be blitted exactly sent on to SDL in order, and SDL's queue emptied
// before any pixel is written behind its back.
void DrawSoftBatch(SDL_Renderer* renderer, SDL_Surface* frame, SDL_Texture* texture,
                   const SoftTexture& pixels, const SDL_Vertex* vertices, const int* indices,
                   int indexCount, std::vector<int>& pending, SoftBlitTally& tally) {
    // The pages blend with plain alpha wherever the renderer refused premultiplied.
    const bool blittable = pixels.pixels != nullptr && !Caps().premultipliedAlpha;
    pending.clear();
    // SDL's queue is drawn before the first pixel is blitted, and again after
    // every call that adds to it.
    if (blittable) SDL_RenderFlush(renderer);
    // Only the vertices the pending triangles use go to SDL, which checks every
    // vertex it is given.
    auto send = [&] {
        if (pending.empty()) return;
        const auto [low, high] = std::minmax_element(pending.begin(), pending.end());
        const int first = *low, count = *high - *low + 1;
        for (int& index : pending) index -= first;
        tally.handed += (long long)pending.size() / 3;
        SDL_RenderGeometry(renderer, texture, vertices + first, count, pending.data(),
                           int(pending.size()));
        pending.clear();
        if (blittable) SDL_RenderFlush(renderer);
    };
    auto drawOne = [&](const int t[3]) {
        if (blittable) {
            send();
            if (BlitSoftTriangle(pixels, frame, vertices[t[0]], vertices[t[1]], vertices[t[2]])) {
                ++tally.blitted;
                return;
            }
        }
        pending.insert(pending.end(), t, t + 3);
    };
    auto at = [&](int k) { return vertices[k].position; };
    auto sameColor = [&](int a, int b) { return SameColor(vertices[a].color, vertices[b].color); };

    int prev[3] = {-1, -1, -1};
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int k[3] = {indices[i], indices[i + 1], indices[i + 2]};
        if (prev[0] == -1) {
            std::copy(k, k + 3, prev);
            continue;
        }
        int shared = 0;
        for (int p : prev) shared += (p == k[0] || p == k[1] || p == k[2]) ? 1 : 0;
        bool quad = shared == 2;
        if (quad) {
            // The top-left and bottom-right corners, as SDL picks them.
            const SDL_FPoint p0 = at(k[0]), p1 = at(k[1]), p2 = at(k[2]);
            int a, b;
            if (p0.x <= p1.x && p0.y <= p1.y) {
                a = (p0.x <= p2.x && p0.y <= p2.y) ? k[0] : k[2];
            } else {
                a = (p1.x <= p2.x && p1.y <= p2.y) ? k[1] : k[2];
            }
            if (p0.x >= p1.x && p0.y >= p1.y) {
                b = (p0.x >= p2.x && p0.y >= p2.y) ? k[0] : k[2];
            } else {
                b = (p1.x >= p2.x && p1.y >= p2.y) ? k[1] : k[2];
            }
            const int c = ThirdCorner(k, a, b), c2 = ThirdCorner(prev, a, b);
            const SDL_FPoint pa = at(a), pb = at(b);
            auto rectangle = [&](SDL_FPoint pc) {
                return (pa.x == pc.x && pb.y == pc.y) || (pa.y == pc.y && pb.x == pc.x);
            };
            quad = rectangle(at(c)) && rectangle(at(c2)) && sameColor(a, b) && sameColor(a, c) &&
                   sameColor(a, c2);
        }
        if (quad) {
            pending.insert(pending.end(), prev, prev + 3);
            pending.insert(pending.end(), k, k + 3);
            prev[0] = -1;
        } else {
            drawOne(prev);
            std::copy(k, k + 3, prev);
        }
    }
    if (prev[0] != -1) drawOne(prev);
    send();
}

}  // namespace sdlkit
