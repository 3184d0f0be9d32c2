// Our own drawing of the software renderer's textured triangles, pixel for pixel
// as SDL would draw them, only faster.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sdlkit {

// A page's pixels as uploaded (ARGB, plain alpha), kept beside the texture only
// where Caps().keepsPagePixels; pixels is null for any other texture.
struct SoftTexture {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
};

// What DrawSoftBatch did with the triangles it was given since the kit started:
// drawn by the blitter, or handed to SDL (upright copies and what the blitter
// cannot promise to draw as SDL would).
struct SoftBlitTally {
    long long blitted = 0;
    long long handed = 0;
};

// Draws one textured triangle into the surface exactly as SDL's software
// renderer would draw it from these vertices, with the texture blending;
// false, having drawn nothing, where it cannot promise that.
bool BlitSoftTriangle(const SoftTexture& texture, SDL_Surface* surface, const SDL_Vertex& v0,
                      const SDL_Vertex& v1, const SDL_Vertex& v2);
// SDL_RenderGeometry for the software renderer drawing into frame, giving the
// same pixels: the triangles it would draw one by one are blitted here, the
// rest go to SDL in order. pending is scratch room for as many indices; tally
// counts the triangles each way.
void DrawSoftBatch(SDL_Renderer* renderer, SDL_Surface* frame, SDL_Texture* texture,
                   const SoftTexture& pixels, const SDL_Vertex* vertices, const int* indices,
                   int indexCount, std::vector<int>& pending, SoftBlitTally& tally);

}  // namespace sdlkit
