// The craft's specials and shot patterns: the last steps of UpdatePlayer.
#pragma once

struct GameState;

// Runs after the craft has moved: the special on X, the shots on Z, and the upkeep
// and look of the running special.
void UpdateWeapons(GameState& state);

// A shot into the lowest free of the 128 slots; dropped when none is free.
void SpawnShot(GameState& state, int kind, double x, double y, double speed, double angle);
