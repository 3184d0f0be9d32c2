// The window and the renderer's life: made at DxLib_Init, remade after the
// graphics device came back empty, ended at DxLib_End; and the frame's way to
// the screen.
#pragma once

#include <SDL.h>

// Made from platform/shared_numbers.txt when CMake configures.
#include "shared_numbers.h"

namespace sdlkit {

// The game's frame, in pixels; the window starts at this size, and the web page's
// canvas too.
constexpr int kFrameWidth = shared_numbers::kFrameWidth;
constexpr int kFrameHeight = shared_numbers::kFrameHeight;

// Where the 640x480 frame goes in a drawable of width x height pixels, centred:
// scaled by the largest whole multiple that fits (sampled nearest, so every
// pixel stays square and sharp), or, where that would waste much of the window
// or the window is smaller than the frame, by the largest fractional scale
// (sampled bilinear). Called by every ScreenFlip that scales the frame into the
// window; `share` is how much of the fractional scale a whole multiple must fill,
// the touch layouts' larger one beside the web page's touch controls.
struct PicturePlacement {
    SDL_Rect rect{0, 0, 0, 0};
    bool wholeMultiple = false;
    double scale = 0;  // drawable pixels per picture pixel
};
PicturePlacement PlacePicture(int width, int height,
                              double share = shared_numbers::kWholeMultipleShare);
// The same for a picture of any size (the upright layout's, upright_layout.h).
PicturePlacement PlaceScaled(int width, int height, int pictureWidth, int pictureHeight,
                             double share);

// Makes the renderer anew on the same window, with every texture the kit holds,
// for a graphics device that came back with nothing of the old one (the browser's
// WebGL context after a loss). Called from the event pump, before the game draws;
// the picture drawn after it is the one drawn before. If no renderer can be made,
// the game is told to end, with the reason in DxLib_LastError.
void RemakeRenderer();

}  // namespace sdlkit
