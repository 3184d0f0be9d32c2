// The game controllers, and the page's touch controls read as one more of them.
#pragma once

#include <SDL.h>

namespace sdlkit {

// Starts SDL's game-controller layer (DxLib_Init); pads already plugged in then
// arrive as events like any pad plugged in later. Without it the game simply
// has the keyboard only.
void OpenGamepads();
// Closes every pad and releases the touch controls (DxLib_End).
void CloseGamepads();
// Opens and closes pads as they come and go; ProcessMessage hands it every
// event it does not handle itself.
void HandleGamepadEvent(const SDL_Event& event);
// Turns the pads' buttons and sticks, and the page's touch controls, into keys
// held for this pass, once per ProcessMessage after the events, so all reads
// within a frame agree.
void ReadGamepads();

}  // namespace sdlkit
