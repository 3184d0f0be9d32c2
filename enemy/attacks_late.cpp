#include "enemy/enemy_attacks.h"

void RunLateEnemyAttack(GameState&, int) {}
