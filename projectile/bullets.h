// The 65536-slot enemy bullet pool's pass and the hit on the player. Launching,
// freeing and clearing bullets: projectile/bullet_pool.h.
#pragma once

#include "projectile/bullet_pool.h"

struct GameState;

// Tests bullet i against the craft and applies a hit. Run by the bullet pass.
void ResolveBulletHit(GameState& state, int i, int radius, int damage);

// In the play frame after the pickup pass: moves, turns, speeds up, draws and tests
// every bullet.
void UpdateEnemyBullets(GameState& state);
