// The vertex batch: every draw of a frame becomes textured quads or triangles
// queued here, and goes to SDL_RenderGeometry only when the texture changes, the
// batch is full or something is about to change what queued vertices mean. A play
// frame with tens of thousands of bullets is then a handful of calls.
//
// Queued vertices are drawn later, into whatever target and with whatever scale
// and blend mode their texture has by then. So this file alone changes the render
// target, a texture's scale or blend mode, or destroys a texture, each time
// handing over the batch first; the render fence test keeps every other backend
// file from calling SDL for those.
#include "platform/sdl/render/batch.h"

#include <vector>

#include "platform/sdl/render/renderer_caps.h"
#include "platform/sdl/render/soft_blit.h"
#include "platform/sdl/testing.h"

namespace {

// 8192 quads is 640 KiB of vertices; a frame with more just flushes in between.
constexpr int kBatchQuads = 8192;

struct Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<int> pending;  // DrawSoftBatch's scratch
    // How much of vertices and indices the queued quads fill. The buffers are
    // sized once here, so drawing allocates nothing, and written in place: a
    // heavy frame queues tens of thousands of vertices, each of which would
    // otherwise pay a push_back's size check.
    int vertexCount = 0;
    int indexCount = 0;
    SDL_Texture* texture = nullptr;
    bool plainQuads = false;
    sdlkit::SoftBlitTally tally;

    Batch() {
        vertices.resize(std::size_t(kBatchQuads) * 4);
        indices.resize(std::size_t(kBatchQuads) * 6);
        pending.reserve(indices.size());
    }
};

// The chaos run's switch (testing.h).
bool skipDrawing = false;

Batch& TheBatch() {
    static Batch batch;
    return batch;
}

// The batch, flushed first if it holds another texture or has no room for this
// many more vertices (the indices have room whenever the vertices do: at most six
// to every four).
Batch& BatchFor(SDL_Texture* texture, std::size_t vertices) {
    Batch& batch = TheBatch();
    if (batch.texture != texture ||
        std::size_t(batch.vertexCount) + vertices > batch.vertices.size()) {
        sdlkit::FlushBatch();
        batch.texture = texture;
    }
    return batch;
}

}  // namespace

namespace sdlkit {

void PushTexturedQuad(SDL_Texture* texture, const SDL_FPoint corners[4], SDL_Color color,
                      float left, float top, float right, float bottom) {
    Batch& batch = BatchFor(texture, 4);
    const int base = batch.vertexCount;
    SDL_Vertex* vertex = batch.vertices.data() + base;
    vertex[0] = SDL_Vertex{corners[0], color, {left, top}};
    vertex[1] = SDL_Vertex{corners[1], color, {right, top}};
    vertex[2] = SDL_Vertex{corners[2], color, {right, bottom}};
    vertex[3] = SDL_Vertex{corners[3], color, {left, bottom}};
    int* index = batch.indices.data() + batch.indexCount;
    index[0] = base;
    index[1] = base + 1;
    index[2] = base + 2;
    index[3] = base + 2;
    index[4] = base + 3;
    index[5] = base;
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

void PushTexturedTriangle(SDL_Texture* texture, const SDL_FPoint corners[3], SDL_Color color,
                          const float u[3], const float v[3]) {
    Batch& batch = BatchFor(texture, 3);
    const int base = batch.vertexCount;
    for (int k = 0; k < 3; ++k) {
        batch.vertices[std::size_t(base + k)] = SDL_Vertex{corners[k], color, {u[k], v[k]}};
        batch.indices[std::size_t(batch.indexCount + k)] = base + k;
    }
    batch.vertexCount += 3;
    batch.indexCount += 3;
}

void PushQuad(const Region& region, const SDL_FPoint corners[4], SDL_Color color, bool mirrorX,
              bool mirrorY) {
    PushTexturedQuad(region.texture, corners, color, mirrorX ? region.u1 : region.u0,
                     mirrorY ? region.v1 : region.v0, mirrorX ? region.u0 : region.u1,
                     mirrorY ? region.v0 : region.v1);
}

void FlushBatch() {
    Batch& batch = TheBatch();
    if (batch.vertexCount == 0) return;
    SDL_Renderer* renderer = HeldRenderer();
    if (renderer != nullptr && !DrawingSkipped()) {
        // The plain squares stay SDL's own, the reference for the blitted ones.
        if (Caps().softBlitter && !batch.plainQuads) {
            DrawSoftBatch(renderer, SoftFrame(), batch.texture, PagePixels(batch.texture),
                          batch.vertices.data(), batch.indices.data(), batch.indexCount,
                          batch.pending, batch.tally);
        } else {
            SDL_RenderGeometry(renderer, batch.texture, batch.vertices.data(), batch.vertexCount,
                               batch.indices.data(), batch.indexCount);
        }
    }
    batch.vertexCount = 0;
    batch.indexCount = 0;
}

void DiscardBatch() {
    TheBatch().vertexCount = 0;
    TheBatch().indexCount = 0;
}

void SetPlainQuads(bool plain) {
    FlushBatch();
    TheBatch().plainQuads = plain;
}

bool PlainQuads() { return TheBatch().plainQuads; }

SoftBlitTally SoftBlitTotals() { return TheBatch().tally; }

void SkipDrawing(bool skip) { skipDrawing = skip; }

bool DrawingSkipped() { return skipDrawing; }

void ChangeTarget(SDL_Texture* target) {
    FlushBatch();
    if (HeldRenderer() != nullptr) SDL_SetRenderTarget(HeldRenderer(), target);
}

void ChangeScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
    // SDL applies a texture's filter at once, also to draws it has queued but not
    // yet sent; those were made under the old mode.
    FlushBatch();
    if (HeldRenderer() != nullptr) SDL_RenderFlush(HeldRenderer());
    SDL_SetTextureScaleMode(texture, mode);
}

bool ChangeBlendMode(SDL_Texture* texture, SDL_BlendMode mode) {
    FlushBatch();
    if (HeldRenderer() != nullptr) SDL_RenderFlush(HeldRenderer());
    return SDL_SetTextureBlendMode(texture, mode) == 0;
}

void DestroyTexture(SDL_Texture* texture) {
    if (texture == nullptr) return;
    Batch& batch = TheBatch();
    if (batch.texture == texture) {
        FlushBatch();
        // A texture made later may get the same address.
        batch.texture = nullptr;
    }
    SDL_DestroyTexture(texture);
}

}  // namespace sdlkit
