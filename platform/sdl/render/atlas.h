// Every picture the game draws (its images, the font's glyphs, a white block for
// boxes), packed into a few page textures of the held renderer.
#pragma once

#include <SDL.h>

#include "platform/common/bmp.h"
#include "platform/sdl/render/soft_blit.h"
#include "platform/sdl/render/trim.h"

namespace sdlkit {

// A part of a packed picture that can show: its place in the picture, in texels
// from the top-left corner, and in its page as 0..1 coordinates.
struct Piece {
    float left = 0, top = 0, right = 0, bottom = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// Where one picture was packed: its page texture and its texel rectangle there as
// 0..1 coordinates, plus its size in pixels, and the pieces that cover all of it
// that can show (none for a picture that is see-through throughout), their
// bounding box as one piece, and for small pictures a triangle around them; each
// with the texels it covers, so that a draw can take the cheapest.
struct Region {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float width = 0, height = 0;
    const Piece* pieces = nullptr;
    int pieceCount = 0;
    float piecesTexels = 0;
    Piece bounds;
    float boundsTexels = 0;
    bool hasTriangle = false;
    TriangleCorners triangle;  // in texels from the picture's top-left corner
    float triangleU[3] = {0, 0, 0}, triangleV[3] = {0, 0, 0};  // its corners in the page
};

// Stores a decoded picture for the next atlas build; returns its picture id. A
// sprite (LoadGraph's pictures, drawn at any angle and scale) also gets the
// triangle it may be drawn as; glyphs are only ever drawn as their pieces.
int AddPicture(kit::BmpImage&& image, bool sprite);
// Drops every picture, handle and page texture, while the renderer still lives
// (DxLib_End).
void ClearPictures();
// Packs pending pictures into page textures of the held renderer if any were added
// since the last build. Called by every draw, so it must cost nothing when up to date.
void UpdateAtlas();
// The same, handing the thread back to the browser between strips of the pages
// (YieldWhileLoading): by the event pump, before the first draw after the game
// loaded its pictures, from main by direct calls only.
void UpdateAtlasWhileLoading();
// The packed place of a picture or of an image handle; null when it has none (never
// loaded, failed, too large for any texture, or no renderer).
const Region* PictureRegion(int picture);
const Region* HandleRegion(int handle);
// A patch of white texels on the first page: boxes are drawn with it and the
// vertex colour, so they stay in the same batch as the sprites.
const Region* WhiteRegion();
// Drops the page textures but keeps every picture, so the next draw packs and
// uploads them all again: before the renderer that made them goes, or after the
// graphics device lost its textures.
void ForgetPages();
// Nearest or linear sampling for every page (SetDrawMode).
void SetAtlasScaleMode(SDL_ScaleMode mode);
// The pixels kept beside a page, where Caps().keepsPagePixels.
SoftTexture PagePixels(SDL_Texture* page);

}  // namespace sdlkit
