// The keys the game reads as held in a pass, from the keyboard, the pads and the
// window.
#pragma once

#include <SDL.h>

namespace sdlkit {

// Called by ProcessMessage before it handles the events of a pass, and by
// DxLib_End: forgets every key held for the last pass.
void StartKeyPass();
// The key reads as held until the next ProcessMessage, also if it is not: a
// window that loses focus during play holds Escape, so the game pauses, and a
// gamepad holds the keys its buttons and stick stand for.
void HoldForThisPass(int keyCode);
// A key pressed since the last pass counts as held for this pass even when it
// was released again before the pump, so a tap shorter than a frame is seen.
void NoteKeyDown(const SDL_KeyboardEvent& key);

}  // namespace sdlkit
