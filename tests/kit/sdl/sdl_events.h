// Window and key events queued as a video driver reports them: how the SDL tests
// and the chaos run play the desktop and the player's hands. Each returns whether
// SDL took the event into its queue.
#pragma once

#include <SDL.h>

inline bool PushWindowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = what;
    return SDL_PushEvent(&event) == 1;
}

// The event alone: SDL's keyboard state stays as it was, as for a key pressed and
// released again before the game pumped its events. repeat marks a key held down
// long enough for the desktop to repeat it.
inline bool PushKey(SDL_Window* window, SDL_Scancode code, bool down, Uint16 mod = KMOD_NONE,
                    Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SDL_GetWindowID(window);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    event.key.keysym.mod = mod;
    return SDL_PushEvent(&event) == 1;
}
