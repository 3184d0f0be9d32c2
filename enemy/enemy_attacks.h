// Each enemy type's own step, called by the enemy pass between the move and the
// defeat check, with the enemy's slot.
#pragma once

struct GameState;

void RunEnemyAttack(GameState& state, int slot);

// The two halves of the type table: the types of the first stage (1 to 11) and of
// the later stages (12 to 22).
void RunEarlyEnemyAttack(GameState& state, int slot);
void RunLateEnemyAttack(GameState& state, int slot);
