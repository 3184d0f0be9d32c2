/*
 * Builds the boss scripts' scattered volleys from a random start point and a five-bullet fan.
 */
#include "stage/boss_patterns.h"

#include "enemy/bullet_patterns.h"
#include "platform/kit.h"
#include "stage/boss.h"
#include "state/game_state.h"

FieldPoint ScatterAroundBoss(GameState& state, int reach) {
    // GetRand includes its upper bound, so reach 60 gives offsets from -60 to 60.
    const double y = state.bossY - reach + GetRand(2 * reach);
    const double x = state.bossX - reach + GetRand(2 * reach);
    return {x, y};
}

void FireBarrageVolley(GameState& state, double speed, int kind) {
    const double aim = BossAim(state);
    const FieldPoint from = ScatterAroundBoss(state, 60);
    FireFanDeg(state, from.x, from.y, kind, speed, aim, -90, 45, 5);
}
