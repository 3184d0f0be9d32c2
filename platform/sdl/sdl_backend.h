// What the files of the SDL backend share and nothing else sees. window.cpp owns
// the window and renderer, atlas.cpp every picture (loaded images, glyphs, a white
// block for boxes) and the textures they are packed into, draw.cpp the vertex
// batch that turns a frame's draws into a handful of SDL_RenderGeometry calls,
// text.cpp the font.
#pragma once

#include <SDL.h>

#include "platform/common/bmp.h"

namespace sdlkit {

// --- window.cpp ---

// Null before DxLib_Init succeeds and after DxLib_End: every draw checks it.
SDL_Renderer* Renderer();

// --- atlas.cpp ---

// Where one picture was packed: its page texture and its texel rectangle there as
// 0..1 coordinates, plus its size in pixels.
struct Region {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float width = 0, height = 0;
};

// Stores a decoded picture for the next atlas build; returns its picture id.
int AddPicture(kit::BmpImage&& image);
// Drops every picture, handle and page texture (DxLib_End).
void ClearPictures();
// Packs pending pictures into page textures if any were added since the last
// build. Called by every draw, so it must cost nothing when up to date.
void UpdateAtlas();
// The packed place of a picture or of an image handle; null when it has none (never
// loaded, failed, too large for any texture, or no renderer).
const Region* PictureRegion(int picture);
const Region* HandleRegion(int handle);
// A patch of white texels on the first page: boxes are drawn with it and the
// vertex colour, so they stay in the same batch as the sprites.
const Region* WhiteRegion();
// Nearest or linear sampling for every page (SetDrawMode).
void SetAtlasScaleMode(SDL_ScaleMode mode);

// --- draw.cpp ---

// Queues one textured quad; corners in order top-left, top-right, bottom-right,
// bottom-left of the source rectangle.
void PushQuad(const Region& region, const SDL_FPoint corners[4], SDL_Color color, bool mirrorX,
              bool mirrorY);
// Hands the queued quads to SDL; before a present, a texture change or a
// texture's destruction.
void FlushBatch();
// Forgets queued quads, when the back buffer is about to be cleared anyway.
void DiscardBatch();
// Queues a glyph's cell unscaled with its top-left corner at (x, y), tinted by a
// 0xRRGGBB colour.
void PushTextCell(const Region& glyph, int x, int y, unsigned color);

// --- text.cpp ---

// Finds the monospace font, renders the printable ASCII glyphs into pictures and
// closes the font again. Without a font, text is silently not drawn.
void LoadGlyphs();
void ForgetGlyphs();

}  // namespace sdlkit
