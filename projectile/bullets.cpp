#include "projectile/bullets.h"

int SpawnEnemyBullet(GameState&, double, double, double, double, int, double, double, double) { return -1; }
void ResolveBulletHit(GameState&, int, int, int) {}
void ClearEnemyBullets(GameState&) {}
void UpdateEnemyBullets(GameState&) {}
