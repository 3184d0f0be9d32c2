#include "enemy/enemy_pool.h"

#include <cmath>

#include "enemy/enemy_table.h"
#include "platform/kit.h"
#include "projectile/effects.h"
#include "projectile/pickups.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/play_field.h"
#include "state/pool_slots.h"
#include "state/trig.h"

namespace {

// Every enemy spins on the stage clock, so a whole wave turns in step.
constexpr int kSpinADegPerFrame = -3;
constexpr int kSpinBDegPerFrame = 4;

// First phase while the age is below the turn frame, second from it on.
void MoveEnemy(GameState& state, int i) {
    const bool firstPhase = state.enemyAge[i] < state.enemyTurnFrame[i];
    const double speed = firstPhase ? state.enemySpeed1[i] : state.enemySpeed2[i];
    const double angle = firstPhase ? state.enemyAngle1[i] : state.enemyAngle2[i];
    double sinA, cosA;
    SinCos(angle, sinA, cosA);
    state.enemyX[i] += cosA * speed;
    state.enemyY[i] += sinA * speed;
}

void DrawEnemy(const GameState& state, int i, const EnemyLook& look) {
    if (look.imageA < 0) return;
    const float x = float(state.enemyX[i]);
    const float y = float(state.enemyY[i]);
    DrawRotaGraphF(x, y, look.scaleA, SpinAngle(state.stageFrame, kSpinADegPerFrame),
                   state.images[look.imageA], TRUE);
    DrawRotaGraphF(x, y, look.scaleB, SpinAngle(state.stageFrame, kSpinBDegPerFrame),
                   state.images[look.imageB], TRUE);
}

void DropPickups(GameState& state, int i, const EnemyInfo& info) {
    const double x = state.enemyX[i];
    const double y = state.enemyY[i];
    for (const EnemyDrop& drop : info.drops) {
        if (drop.shape == EnemyDrop::Single) SpawnPickup(state, x, y - drop.rise, drop.kind);
        if (drop.shape == EnemyDrop::Ring) SpawnPickupRing(state, x, y, drop.radius, drop.count);
    }
}

// Pays the whole bonus into the score; the bonus itself is kept.
void DefeatEnemy(GameState& state, int i, const EnemyInfo& info) {
    DropPickups(state, i, info);
    state.bossHp -= info.bossHpCost;
    state.score += state.multiplier;
    SpawnBurst(state, state.enemyX[i], state.enemyY[i]);
    state.enemyType[i] = 0;
}

void StepEnemy(GameState& state, int i) {
    const EnemyInfo& info = EnemyInfoOf(state.enemyType[i]);
    state.enemyAge[i] += 1;
    MoveEnemy(state, i);
    DrawEnemy(state, i, info.look);
    // The type's own step may move the enemy or zero its hit points; what follows
    // uses the values it leaves.
    if (info.attack != nullptr) info.attack(state, i);
    // Defeat comes before the bounds test, so an enemy killed as it leaves still pays.
    if (state.enemyHp[i] <= 0) DefeatEnemy(state, i, info);
    if (OutsideField(state.enemyX[i], state.enemyY[i])) state.enemyType[i] = 0;
}

}  // namespace

void InitEnemySlot(GameState& state, int slot) {
    state.enemyAge[slot] = 0;
    state.enemyHp[slot] = EnemyInfoOf(state.enemyType[slot]).hp;
}

void UpdateEnemies(GameState& state) {
    RunPoolPass(
        state.enemyType, kEnemyCap, [&](int i) { StepEnemy(state, i); },
        [&](int i) { WithEnemyArrays(state, ZeroFieldsOf(i)); });
}
