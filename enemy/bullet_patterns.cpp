/*
 * Turns a point, a direction and a count into enemy bullets, one spawn call per bullet.
 */
#include "enemy/bullet_patterns.h"

#include <cmath>

#include "projectile/bullets.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/trig.h"

double AimFrom(const GameState& state, double x, double y) {
    return Atan2(state.playerY - y, state.playerX - x);
}

void FireFanDeg(GameState& state, double x, double y, int kind, double speed, double base,
                int firstDeg, int stepDeg, int count) {
    // With firstDeg -20, stepDeg 20 and count 3, the offsets from base are -20, 0 and 20 degrees;
    // a count of 0 or less fires nothing.
    for (int k = 0; k < count; ++k)
        SpawnEnemyBullet(state, x, y, speed, base + DegToRad(firstDeg + k * stepDeg), kind);
}

void FireFanRad(GameState& state, double x, double y, int kind, double speed, double first,
                double step, int count) {
    for (int k = 0; k < count; ++k) SpawnEnemyBullet(state, x, y, speed, first + k * step, kind);
}
