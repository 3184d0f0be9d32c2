#pragma once

struct GameState;
struct FrameTimer;

// One pass of the scene loop, which is one frame: returns false, having done
// nothing, once the window is closed or the game has chosen Exit; otherwise counts
// the pass, runs the current scene's handlers and EndFrame. WinMain calls it until
// it returns false; tools that play the game headless call it the same way.
bool RunScenePass(GameState& state, FrameTimer& timer);
