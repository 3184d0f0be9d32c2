// Runs the whole program through WinMain on the headless kit, one callback per
// presented frame.
#pragma once

#include <functional>
#include <initializer_list>

// Calls atFlip inside every ScreenFlip, when the pass has drawn everything but
// before EndFrame waits, clears and checks Escape; the draw log then holds exactly
// that pass's draws and is cleared afterwards. Keys set there act from EndFrame's
// Escape check on. The callback ends the run with headless::CloseWindow; a run
// still going after maxFrames closes the window itself. Returns WinMain's result.
int RunGame(const std::function<void()>& atFlip, int maxFrames = 100000);

// Releases every key the game reads, then holds these.
void HoldOnly(std::initializer_list<int> keyCodes);
