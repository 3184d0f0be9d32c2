/*
 * Builds two-phase motions and writes them, with position and type, into a free slot of the enemy
 * arrays.
 */
#include "enemy/enemy_spawn.h"

#include "enemy/enemy_pool.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/pool_slots.h"

EnemyMotion Straight(double speed, int degrees) { return {0.0, 0.0, 0, speed, DegToRad(degrees)}; }

// The enemy pass raises the age before it moves, so turnFrame 30 gives 29 moves in the first
// phase, at ages 1 to 29.
EnemyMotion Turning(double speed1, int degrees1, int turnFrame, double speed2, int degrees2) {
    return {speed1, DegToRad(degrees1), turnFrame, speed2, DegToRad(degrees2)};
}

EnemyMotion StraightRad(double speed, double radians) { return {0.0, 0.0, 0, speed, radians}; }

int SpawnEnemy(GameState& state, int type, double x, double y, const EnemyMotion& motion) {
    const int slot = FindFreeSlot(state.enemyType, kEnemyCap);
    if (slot < 0) return -1;
    state.enemyX[slot] = x;
    state.enemyY[slot] = y;
    state.enemySpeed1[slot] = motion.speed1;
    state.enemyAngle1[slot] = motion.angle1;
    state.enemySpeed2[slot] = motion.speed2;
    state.enemyAngle2[slot] = motion.angle2;
    state.enemyTurnFrame[slot] = motion.turnFrame;
    state.enemyType[slot] = type;
    // Must follow the type write, because the starting hit points are looked up from
    // enemyType[slot].
    InitEnemySlot(state, slot);
    return slot;
}
