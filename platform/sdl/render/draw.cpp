// Sprites and boxes: which shapes each draw becomes, queued in the vertex batch
// (batch.cpp). A picture is drawn as the pieces of it that can show (trim.cpp), each mapped to
// the screen exactly as that part of the full square would be, so the picture is
// the same while far fewer see-through pixels are blended.
#include "platform/sdl/render/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/kit.h"
#include "platform/sdl/render/atlas.h"
#include "platform/sdl/render/batch.h"
#include "platform/sdl/render/renderer_caps.h"

namespace {

// Without a graphics card every triangle costs about what blending a couple of
// hundred pixels does (llvmpipe sets up, bins and walks each on its own, and a
// small one leaves most of its 4x4 blocks half used), so a picture is drawn the
// cheapest of three ways: its pieces, their bounding box (two triangles), or one
// triangle around them, larger but a triangle fewer. All show the same texels,
// mapped the same way. Measured under llvmpipe: a 26x14 bullet as one triangle of
// 400 pixels draws in 0.85 of the time of its square. Where a triangle's cost was
// never measured it counts as nothing, and the pieces, the fewest pixels, win.

enum class Shape { Pieces, Bounds, Triangle };

Shape CheapestShape(const sdlkit::Region& image, double scale, bool triangleAllowed) {
    const double area = scale * scale;
    const double perTriangle = sdlkit::Caps().trianglePixels;
    Shape best = Shape::Pieces;
    double cost = area * image.piecesTexels + 2 * perTriangle * image.pieceCount;
    if (image.pieceCount > 1) {
        const double bounds = area * image.boundsTexels + 2 * perTriangle;
        if (bounds < cost) {
            best = Shape::Bounds;
            cost = bounds;
        }
    }
    if (triangleAllowed && image.hasTriangle && area * image.triangle.area + perTriangle < cost) {
        best = Shape::Triangle;
    }
    return best;
}

// The pieces a shape other than the triangle is drawn as.
const sdlkit::Piece* PiecesOf(const sdlkit::Region& image, Shape shape, int& count) {
    count = shape == Shape::Bounds ? 1 : image.pieceCount;
    return shape == Shape::Bounds ? &image.bounds : image.pieces;
}

SDL_Color ColorOf(unsigned color) {
    return SDL_Color{Uint8((color >> 16) & 255), Uint8((color >> 8) & 255), Uint8(color & 255),
                     255};
}

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kBlack{0, 0, 0, 255};

// The atlas is (re)built lazily here, on the first draw after images were loaded.
const sdlkit::Region* WhiteForDrawing() {
    if (sdlkit::HeldRenderer() == nullptr) return nullptr;
    sdlkit::UpdateAtlas();
    return sdlkit::WhiteRegion();
}

// SDL's software renderer draws an upright quad as a copy of whole texels to whole
// pixels: it truncates the corners to pixels and the width to a whole count, and
// stretches (smoothing) when that count differs from the texels'. Everything else
// it draws as triangles whose texels it maps from their own truncated corners, so
// a piece of a turned picture would shift by a pixel against the whole square.
// There only upright pictures at scale 1 are cut, and only where the whole square
// would have been copied unstretched; each piece is placed to truncate to the very
// pixels the square gives it. Other renderers take the corners as given, and any
// piece maps exactly as the whole square does.
bool SnapsVertices() { return sdlkit::Caps().snapsVertices; }

// A quad standing upright on screen from (left, top) to (right, bottom), showing
// the texels from (u0, v0) to (u1, v1).
void PushUprightQuad(SDL_Texture* texture, float left, float top, float right, float bottom,
                     SDL_Color color, float u0, float v0, float u1, float v1) {
    const SDL_FPoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    sdlkit::PushTexturedQuad(texture, corners, color, u0, v0, u1, v1);
}

// The pieces of an upright square with corners at (left, top) and (right, bottom)
// as the software renderer would copy them; false, having queued nothing, where
// the square would not be copied texel for pixel or a piece would land elsewhere.
bool PushSnappedPieces(const sdlkit::Region& image, float left, float top, float right,
                       float bottom) {
    if (left < 0 || top < 0 || int(right - left) != int(image.width) ||
        int(bottom - top) != int(image.height)) {
        return false;
    }
    int count = 0;
    const sdlkit::Piece* first = PiecesOf(image, CheapestShape(image, 1.0, false), count);
    for (int k = 0; k < count; ++k) {
        const sdlkit::Piece& piece = first[k];
        if (int(left + piece.left) != int(left) + int(piece.left) ||
            int(top + piece.top) != int(top) + int(piece.top)) {
            return false;
        }
    }
    for (int k = 0; k < count; ++k) {
        const sdlkit::Piece& piece = first[k];
        const float x0 = left + piece.left, y0 = top + piece.top;
        // Half a pixel over, so the width truncates to the piece's whole count.
        const float x1 = x0 + (piece.right - piece.left) + 0.5f;
        const float y1 = y0 + (piece.bottom - piece.top) + 0.5f;
        PushUprightQuad(image.texture, x0, y0, x1, y1, kWhite, piece.u0, piece.v0, piece.u1,
                        piece.v1);
    }
    return true;
}

// An angle's cosine and sine, both from one reduction of the angle where the C
// library has sincos (musl in the browser, glibc), and kept for the next picture,
// since a frame draws runs at one angle (upright pictures, a sheet fired
// together). In WebAssembly the separate cos and sin took a tenth of a heavy
// frame's main thread. sincos gives the very bits cos and sin give (checked over
// 20 million angles in both libraries); the cache is keyed on the angle's bits,
// as 0.0 and -0.0 differ in sine.
struct Turn {
    std::uint64_t bits = 0;
    double c = 1;
    double s = 0;
};

const Turn& TurnOf(double angle) {
    static Turn last;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &angle, sizeof bits);
    if (bits != last.bits) {
        last.bits = bits;
#if defined(__EMSCRIPTEN__) || defined(__GLIBC__)
        sincos(angle, &last.s, &last.c);
#else
        last.c = std::cos(angle);
        last.s = std::sin(angle);
#endif
    }
    return last;
}

int DrawImage(float x, float y, double scale, double angle, int handle, int transFlag, int reverseX,
              int reverseY) {
    const sdlkit::Region* white = WhiteForDrawing();
    const sdlkit::Region* image = sdlkit::HandleRegion(handle);
    if (white == nullptr || image == nullptr) return -1;
    // Screen y grows downwards, so this rotation turns +x towards +y: clockwise as
    // seen, the same sense as the game's direction angles.
    const Turn& turn = TurnOf(angle);
    const double c = turn.c;
    const double s = turn.s;
    const double halfWidth = image->width * scale / 2;
    const double halfHeight = image->height * scale / 2;
    // Where the point (u, v) of the picture, in texels from its top-left corner, lands.
    auto place = [&](double u, double v) {
        const double dx = u * scale - halfWidth, dy = v * scale - halfHeight;
        return SDL_FPoint{float(x + dx * c - dy * s), float(y + dx * s + dy * c)};
    };
    // The quad of the texels from (left, top) to (right, bottom) of the picture; the
    // whole picture's corners come out as the plain square's, bit for bit.
    auto corners = [&](double left, double top, double right, double bottom, SDL_FPoint out[4]) {
        out[0] = place(left, top);
        out[1] = place(right, top);
        out[2] = place(right, bottom);
        out[3] = place(left, bottom);
    };
    const bool cut =
        !sdlkit::PlainQuads() && transFlag != FALSE && reverseX == FALSE && reverseY == FALSE;
    if (cut && !SnapsVertices()) {
        const Shape shape = CheapestShape(*image, scale, true);
        if (shape == Shape::Triangle) {
            const sdlkit::TriangleCorners& t = image->triangle;
            const SDL_FPoint triangleAt[3] = {place(t.x[0], t.y[0]), place(t.x[1], t.y[1]),
                                              place(t.x[2], t.y[2])};
            sdlkit::PushTexturedTriangle(image->texture, triangleAt, kWhite, image->triangleU,
                                         image->triangleV);
            return 0;
        }
        int count = 0;
        const sdlkit::Piece* first = PiecesOf(*image, shape, count);
        for (int k = 0; k < count; ++k) {
            const sdlkit::Piece& piece = first[k];
            SDL_FPoint pieceAt[4];
            corners(piece.left, piece.top, piece.right, piece.bottom, pieceAt);
            sdlkit::PushTexturedQuad(image->texture, pieceAt, kWhite, piece.u0, piece.v0, piece.u1,
                                     piece.v1);
        }
        return 0;
    }
    SDL_FPoint at[4];
    corners(0, 0, image->width, image->height, at);
    // Upright as the software renderer sees it: the corners line up exactly.
    const bool upright = at[0].x == at[3].x && at[1].x == at[2].x && at[0].y == at[1].y &&
                         at[2].y == at[3].y && at[0].x < at[1].x && at[0].y < at[3].y;
    if (cut && scale == 1.0 && upright &&
        PushSnappedPieces(*image, at[0].x, at[0].y, at[2].x, at[2].y)) {
        return 0;
    }
    // Without the see-through colour the picture's black must cover what lies
    // below: a black quad under it gives exactly that, from the same texture.
    if (transFlag == FALSE) sdlkit::PushQuad(*white, at, kBlack, false, false);
    sdlkit::PushQuad(*image, at, kWhite, reverseX != FALSE, reverseY != FALSE);
    return 0;
}

void PushRect(const sdlkit::Region& region, float left, float top, float right, float bottom,
              SDL_Color color) {
    PushUprightQuad(region.texture, left, top, right, bottom, color, region.u0, region.v0,
                    region.u1, region.v1);
}

// An outline of the given thickness inside the rectangle; too thick to leave a
// hole, it is the filled rectangle.
void PushFrame(const sdlkit::Region& white, float left, float top, float right, float bottom,
               float thickness, SDL_Color color) {
    if (2 * thickness >= right - left || 2 * thickness >= bottom - top) {
        PushRect(white, left, top, right, bottom, color);
        return;
    }
    PushRect(white, left, top, right, top + thickness, color);
    PushRect(white, left, bottom - thickness, right, bottom, color);
    PushRect(white, left, top + thickness, left + thickness, bottom - thickness, color);
    PushRect(white, right - thickness, top + thickness, right, bottom - thickness, color);
}

}  // namespace

namespace sdlkit {

void PushTextCell(const Region& glyph, int x, int y, unsigned color) {
    if (PlainQuads()) {
        PushRect(glyph, float(x), float(y), float(x) + glyph.width, float(y) + glyph.height,
                 ColorOf(color));
        return;
    }
    for (int k = 0; k < glyph.pieceCount; ++k) {
        const Piece& piece = glyph.pieces[k];
        PushUprightQuad(glyph.texture, float(x) + piece.left, float(y) + piece.top,
                        float(x) + piece.right, float(y) + piece.bottom, ColorOf(color), piece.u0,
                        piece.v0, piece.u1, piece.v1);
    }
}

}  // namespace sdlkit

int SetDrawMode(int mode) {
    sdlkit::SetAtlasScaleMode(mode == DX_DRAWMODE_BILINEAR ? SDL_ScaleModeLinear
                                                           : SDL_ScaleModeNearest);
    return 0;
}

int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int transFlag, int reverseX,
                  int reverseY) {
    return DrawImage(float(x), float(y), scale, angle, handle, transFlag, reverseX, reverseY);
}

int DrawRotaGraphF(float x, float y, double scale, double angle, int handle, int transFlag,
                   int reverseX, int reverseY) {
    return DrawImage(x, y, scale, angle, handle, transFlag, reverseX, reverseY);
}

int DrawRotaGraphFRun(const RotaSprite* sprites, int count) {
    int drawn = 0;
    for (int k = 0; k < count; ++k) {
        const RotaSprite& sprite = sprites[k];
        drawn += DrawImage(sprite.x, sprite.y, 1.0, sprite.angle, sprite.handle, TRUE, FALSE,
                           FALSE) == 0;
    }
    return drawn;
}

int DrawBox(int x1, int y1, int x2, int y2, unsigned color, int fillFlag) {
    const sdlkit::Region* white = WhiteForDrawing();
    if (white == nullptr) return -1;
    const float left = float(std::min(x1, x2));
    const float right = float(std::max(x1, x2));
    const float top = float(std::min(y1, y2));
    const float bottom = float(std::max(y1, y2));
    if (left == right || top == bottom) return 0;
    if (fillFlag != FALSE) {
        PushRect(*white, left, top, right, bottom, ColorOf(color));
    } else {
        PushFrame(*white, left, top, right, bottom, 1.0f, ColorOf(color));
    }
    return 0;
}

int DrawBoxAA(float x1, float y1, float x2, float y2, unsigned color, int fillFlag,
              float lineThickness) {
    const sdlkit::Region* white = WhiteForDrawing();
    if (white == nullptr) return -1;
    const float left = std::min(x1, x2);
    const float right = std::max(x1, x2);
    const float top = std::min(y1, y2);
    const float bottom = std::max(y1, y2);
    if (left == right || top == bottom) return 0;
    if (fillFlag != FALSE) {
        PushRect(*white, left, top, right, bottom, ColorOf(color));
    } else {
        PushFrame(*white, left, top, right, bottom, std::max(lineThickness, 1.0f), ColorOf(color));
    }
    return 0;
}

unsigned GetColor(int r, int g, int b) {
    return (unsigned(r & 255) << 16) | (unsigned(g & 255) << 8) | unsigned(b & 255);
}
