#pragma once

struct GameState;
struct FrameTimer;

// One pass of the scene loop, which is one frame: returns false, having done
// nothing, once the window is closed or the game has chosen Exit; otherwise counts
// the pass, runs the current scene's handlers and EndFrame. A session's RunPass calls
// it (app/session.h): WinMain's loop, and every test and tool that plays passes.
bool RunScenePass(GameState& state, FrameTimer& timer);
