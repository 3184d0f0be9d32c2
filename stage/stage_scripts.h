// The three stage timelines, each one file that reads like its timeline. Called by
// UpdateStage after the decoration rules of the stage.
#pragma once

struct GameState;

// Each runs its spawn rules (and, past the boss's arrival frame, the boss's
// attacks) and returns true when UpdateBoss is to run this frame: only after the
// arrival frame, never on it.
bool RunStage1Script(GameState& state);
bool RunStage2Script(GameState& state);
bool RunStage3Script(GameState& state);
