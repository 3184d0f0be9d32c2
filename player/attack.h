// What the craft's attacks do to enemies and the boss.
#pragma once

struct GameState;

// index is a shot slot with its reach and damage, or -1 for the special's contact
// step (reach and damage then ignored). Step 4 of the play frame calls it with -1
// while hp > 0; the shot pass calls it for every live shot.
void ResolvePlayerAttack(GameState& state, int index, int reach, int damage);

// Step 5 of the play frame, whatever hp is: moves, draws and resolves every shot.
void UpdateShots(GameState& state);
