// The 65536-slot enemy bullet pool and the hit on the player.
#pragma once

struct GameState;

// Launches a bullet into the lowest free slot and returns it, or -1 when the pool
// is full (the launch is then dropped and nothing changes).
int SpawnEnemyBullet(GameState& state, double x, double y, double speed, double angle, int kind,
                     double turn = 0.0, double accel = 0.0, double limit = 0.0);

// Tests bullet i against the craft and applies a hit. Run by the bullet pass.
void ResolveBulletHit(GameState& state, int i, int radius, int damage);

// Frees every bullet at once: on a hit and at the bosses' big moments.
void ClearEnemyBullets(GameState& state);

// Step 7 of the play frame: moves, turns, speeds up, draws and tests every bullet.
void UpdateEnemyBullets(GameState& state);
