// Sprites and boxes. Every draw becomes one or a few textured quads queued in a
// vertex batch; the batch goes to SDL_RenderGeometry only when the texture
// changes, the batch is full or the frame is presented. A play frame with tens of
// thousands of bullets is then a handful of calls instead of one per bullet.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/kit.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// 8192 quads is 640 KiB of vertices; a frame with more just flushes in between.
constexpr int kBatchQuads = 8192;

struct Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* texture = nullptr;

    // Both buffers are sized once here; the frame loop only clears and refills
    // them, so drawing allocates nothing.
    Batch() : indices(std::size_t(kBatchQuads) * 6) {
        vertices.reserve(std::size_t(kBatchQuads) * 4);
        for (int quad = 0; quad < kBatchQuads; ++quad) {
            const int base = quad * 4;
            const int corners[6] = {0, 1, 2, 2, 3, 0};
            for (int k = 0; k < 6; ++k) indices[std::size_t(quad) * 6 + k] = base + corners[k];
        }
    }
};

Batch& TheBatch() {
    static Batch batch;
    return batch;
}

SDL_Color ColorOf(unsigned color) {
    return SDL_Color{Uint8((color >> 16) & 255), Uint8((color >> 8) & 255), Uint8(color & 255),
                     255};
}

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kBlack{0, 0, 0, 255};

// The atlas is (re)built lazily here, on the first draw after images were loaded.
const sdlkit::Region* WhiteForDrawing() {
    if (sdlkit::Renderer() == nullptr) return nullptr;
    sdlkit::UpdateAtlas();
    return sdlkit::WhiteRegion();
}

int DrawImage(float x, float y, double scale, double angle, int handle, int transFlag, int reverseX,
              int reverseY) {
    const sdlkit::Region* white = WhiteForDrawing();
    const sdlkit::Region* image = sdlkit::HandleRegion(handle);
    if (white == nullptr || image == nullptr) return -1;
    const double halfWidth = image->width * scale / 2;
    const double halfHeight = image->height * scale / 2;
    // Screen y grows downwards, so this rotation turns +x towards +y: clockwise as
    // seen, the same sense as the game's direction angles.
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double dx[4] = {-halfWidth, halfWidth, halfWidth, -halfWidth};
    const double dy[4] = {-halfHeight, -halfHeight, halfHeight, halfHeight};
    SDL_FPoint corners[4];
    for (int k = 0; k < 4; ++k) {
        corners[k] = SDL_FPoint{float(x + dx[k] * c - dy[k] * s), float(y + dx[k] * s + dy[k] * c)};
    }
    // Without the see-through colour the picture's black must cover what lies
    // below: a black quad under it gives exactly that, from the same texture.
    if (transFlag == FALSE) sdlkit::PushQuad(*white, corners, kBlack, false, false);
    sdlkit::PushQuad(*image, corners, kWhite, reverseX != FALSE, reverseY != FALSE);
    return 0;
}

void PushRect(const sdlkit::Region& region, float left, float top, float right, float bottom,
              SDL_Color color) {
    const SDL_FPoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    sdlkit::PushQuad(region, corners, color, false, false);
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

void PushQuad(const Region& region, const SDL_FPoint corners[4], SDL_Color color, bool mirrorX,
              bool mirrorY) {
    Batch& batch = TheBatch();
    if (batch.texture != region.texture || batch.vertices.size() == batch.vertices.capacity()) {
        FlushBatch();
        batch.texture = region.texture;
    }
    const float left = mirrorX ? region.u1 : region.u0;
    const float right = mirrorX ? region.u0 : region.u1;
    const float top = mirrorY ? region.v1 : region.v0;
    const float bottom = mirrorY ? region.v0 : region.v1;
    batch.vertices.push_back(SDL_Vertex{corners[0], color, {left, top}});
    batch.vertices.push_back(SDL_Vertex{corners[1], color, {right, top}});
    batch.vertices.push_back(SDL_Vertex{corners[2], color, {right, bottom}});
    batch.vertices.push_back(SDL_Vertex{corners[3], color, {left, bottom}});
}

void FlushBatch() {
    Batch& batch = TheBatch();
    if (batch.vertices.empty()) return;
    SDL_Renderer* renderer = Renderer();
    if (renderer != nullptr) {
        const int count = int(batch.vertices.size());
        SDL_RenderGeometry(renderer, batch.texture, batch.vertices.data(), count,
                           batch.indices.data(), count / 4 * 6);
    }
    batch.vertices.clear();
}

void DiscardBatch() { TheBatch().vertices.clear(); }

void PushTextCell(const Region& glyph, int x, int y, unsigned color) {
    PushRect(glyph, float(x), float(y), float(x) + glyph.width, float(y) + glyph.height,
             ColorOf(color));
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
