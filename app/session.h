// A game as the program plays it, from the kit's set-up to its shutdown: WinMain's
// own life, and the one way tests, benchmarks and tools start a game, so that what
// they play is what the player gets. The kit linked in decides what the window is:
// the headless kit's set-up calls do nothing, so there a session has none.
#pragma once

struct FrameTimer;
struct GameState;

struct Session {
    FrameTimer* timer = nullptr;
    GameState* state = nullptr;
};

// The kit's set-up of the game's window and drawing, before the first pass; false
// when the window could not be opened (DxLib_LastError says why). The first step of
// StartSession.
bool OpenGameWindow();

// Opens the kit, puts the scene selector on the title and the pass counter at 0,
// then makes the frame timer and the game record with its pictures, in that order:
// the first frame's time then includes the image loading. False, with nothing made,
// when the window could not be opened. Callers steering the headless kit (seed,
// recording) do so before, since its pictures and clock are read here.
bool StartSession(Session& session);

// One pass of the scene loop, which is one frame (RunScenePass): false, having done
// nothing, once the window is closed or the game has chosen Exit.
bool RunPass(Session& session);

// Passes until the window is closed or the game chooses Exit: WinMain's loop.
void RunPasses(Session& session);

// Frees the record and the timer and shuts the kit down, which drops every picture
// it loaded.
void EndSession(Session& session);
