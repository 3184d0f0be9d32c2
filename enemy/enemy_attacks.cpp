#include "enemy/enemy_attacks.h"

#include "state/game_state.h"

void RunEnemyAttack(GameState& state, int slot) {
    const int type = state.enemyType[slot];
    if (type >= 1 && type <= 11) RunEarlyEnemyAttack(state, slot);
    else if (type >= 12 && type <= 22) RunLateEnemyAttack(state, slot);
}
