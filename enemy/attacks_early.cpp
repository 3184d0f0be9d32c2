#include "enemy/enemy_attacks.h"

void RunEarlyEnemyAttack(GameState&, int) {}
