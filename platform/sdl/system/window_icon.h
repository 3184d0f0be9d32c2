// Who the game is to the desktop: its application id and its window's icon.
#pragma once

#include <SDL.h>

namespace sdlkit {

// Gives the process the launcher's id as its window class and application id,
// unless the player's environment names one; before SDL starts its video.
void NameTheApplication();
// Puts the game's icon on the window, right after it is created.
void SetWindowIcon(SDL_Window* window);

}  // namespace sdlkit
