// The renderer render/ draws with, handed over by device/ once it has made one,
// and what that renderer is and can do, learnt once at the hand-over. render/
// never makes, remakes or ends a renderer; it only draws with the one it holds.
#pragma once

#include <SDL.h>

namespace sdlkit {

// What the renderer in use is and can do; all false and zero while there is none.
struct RendererCaps {
    char name[32] = "";               // SDL's name for it: "software", "opengl", "direct3d11"...
    bool software = false;            // SDL's software renderer, drawing into SoftFrame()
    bool premultipliedAlpha = false;  // takes PremultipliedBlendMode() for the pages
    bool snapsVertices = false;       // truncates corners to whole pixels
    bool softBlitter = false;         // soft_blit.cpp draws its triangles
    bool keepsPagePixels = false;     // the atlas keeps each page's pixels (PagePixels)
    // What one triangle costs, in blended pixels, where that was measured; 0 counts
    // triangles as free, so a picture is drawn as its pieces.
    double trianglePixels = 0;
};
const RendererCaps& Caps();

// Right after device/ made the renderer: every draw from then on goes to it. Under
// SDL's software renderer, softFrame is the surface that renderer draws the frame
// into, which soft_blit.cpp draws into directly too; null under every other. The
// software blitter is on only for the SDL release it was checked against, unless
// QUIVALINE_SOFT_BLITTER=0.
void TakeRenderer(SDL_Renderer* renderer, SDL_Surface* softFrame);
// Before device/ destroys it; every texture made with it must be gone already.
void DropRenderer();
// The renderer handed over, and its frame surface; null while none is held, and
// every draw checks that first.
SDL_Renderer* HeldRenderer();
SDL_Surface* SoftFrame();

// One minus source alpha over the destination, the source taken as already
// multiplied by its alpha.
SDL_BlendMode PremultipliedBlendMode();

}  // namespace sdlkit
