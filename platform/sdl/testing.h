// Switches of the SDL kit for tests, benchmarks and the chaos run; the game never
// calls them. Each is implemented beside what it switches.
#pragma once

#include <SDL.h>

#include "platform/sdl/render/soft_blit.h"

namespace sdlkit {

// For the chaos run, which drives the backend for many thousands of passes: while
// set, the batch drops the quads it would hand to SDL and ScreenFlip leaves the
// window's picture as it was, because the software renderer spends most of a pass
// drawing sprites and scaling the frame. The game's draws still go through the
// atlas and the batch, and every flip still presents and clears (render/batch.cpp).
void SkipDrawing(bool skip);

// Off (the default): pictures are drawn as their visible pieces. On: as the full
// square of every picture, transparent corners and all, and never blitted; the
// reference the trimmed drawing is compared with (render/batch.cpp).
void SetPlainQuads(bool plain);

// How many times the atlas's pages were built since the process started
// (render/atlas.cpp).
int AtlasBuilds();

// What the software blitter did with the triangles it was given since the kit
// started (render/batch.cpp).
SoftBlitTally SoftBlitTotals();

// For runs that drive the real backend many thousands of frames as fast as the
// machine allows (the chaos run): with a step above 0, GetNowCount stops reading
// SDL's clock and advances by that many milliseconds at every reading, and
// SleepMilliseconds advances it instead of sleeping, so the frame wait ends at
// once; 0 goes back to SDL's clock (system/clock.cpp).
void UseSteppedClock(int stepMs);

// The game's window and the renderer drawing its frame, to read pixels back or
// resize; null before DxLib_Init succeeds and after DxLib_End (device/window.cpp).
SDL_Window* MainWindow();
SDL_Renderer* MainRenderer();

}  // namespace sdlkit
