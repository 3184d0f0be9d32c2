#include "enemy/enemy_pool.h"

void InitEnemySlot(GameState&, int) {}
void UpdateEnemies(GameState&) {}
