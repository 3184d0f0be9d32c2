#pragma once

struct GameState;

// The last step of the play frame: clamps energy and hit points, runs the type D
// rescue or the game-over notice (handing over to Result), then draws the frames,
// the texts and bars, and the craft's core on top of everything.
void UpdateHud(GameState& state);
