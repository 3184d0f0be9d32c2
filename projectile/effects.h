// The 256-slot spark pool.
#pragma once

struct GameState;

// 24 sparks flying out from (x, y).
void SpawnBurst(GameState& state, double x, double y);

// Step 3 of the play frame.
void UpdateEffects(GameState& state);
