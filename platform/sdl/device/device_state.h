// The record of the window and the renderer's life, shared by the files of
// device/ and nothing else: lifecycle.cpp makes and ends what it holds,
// present.cpp shows the frame, pump.cpp handles the events of a pass.
#pragma once

#include <SDL.h>

#include "platform/kit.h"

namespace sdlkit {

struct DeviceState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The game's frame; null when the renderer cannot draw into textures, and
    // then SDL's logical size scales every draw instead, by any factor.
    SDL_Texture* frame = nullptr;
    // This frame is drawn straight into the window, not into `frame`.
    bool direct = false;
    // The frame being drawn is a play frame (SetPlayFrameShown, from the scene
    // loop): the field and the panel, which the present may show rearranged.
    bool playFrame = false;
    // Under the software renderer instead of both: the frame as a surface of
    // our own, which the renderer draws into and ScreenFlip copies to the
    // window's surface.
    SDL_Surface* softFrame = nullptr;
    bool closed = false;
    bool windowed = true;
    bool logToFile = false;
    bool alwaysRun = false;
    int drawScreen = DX_SCREEN_BACK;
    Uint64 lastFlip = 0;  // SDL_GetTicks64 when the last ScreenFlip returned
    char title[128] = "Quivaline";
    char lastError[256] = "";
};

DeviceState& Device();

// The reason the entry point prints when the window cannot be had, with SDL's own
// text ("x11 not available") after what: that is the useful part.
void RememberError(const char* what, const char* hint = "");

// Picks where the next frame is drawn, at set-up and in every ProcessMessage,
// before the game draws: the window itself if it is the frame's size, else the
// frame (present.cpp).
void ChooseTarget(DeviceState& state);

// After SDL_RENDER_DEVICE_RESET: the renderer lives on, but every texture it held
// is gone; the frame and the atlas's pages are made anew (lifecycle.cpp).
void RemakeTextures(DeviceState& state);

}  // namespace sdlkit
