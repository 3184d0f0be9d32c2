/*
 * Looks up an enemy's type and calls its attack, skipping null ones.
 */
#include "enemy/enemy_attacks.h"

#include "enemy/enemy_table.h"
#include "state/game_state.h"

void RunEnemyAttack(GameState& state, int slot) {
    const EnemyInfo& info = EnemyInfoOf(state.enemyType[slot]);
    if (info.attack != nullptr) info.attack(state, slot);
}
