// The 256-slot spark pool.
#pragma once

struct GameState;

// 24 sparks flying out from (x, y).
void SpawnBurst(GameState& state, double x, double y);

// In the play frame after the enemy pass.
void UpdateEffects(GameState& state);
