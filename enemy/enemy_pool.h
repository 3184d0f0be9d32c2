// The 128-slot enemy pool: spawning, the per-frame pass, defeat and drops.
#pragma once

struct GameState;

// Sets the slot's age to 0 and its hit points from its type. The last step of
// every enemy spawn.
void InitEnemySlot(GameState& state, int slot);

// In the play frame after the player step: moves, draws and runs every live enemy's
// attack, pays and drops for the defeated, frees those that left the field.
void UpdateEnemies(GameState& state);
