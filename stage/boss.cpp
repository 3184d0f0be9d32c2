#include "stage/boss.h"

#include <cmath>

#include "enemy/bullet_patterns.h"
#include "platform/kit.h"
#include "projectile/bullets.h"
#include "projectile/effects.h"
#include "projectile/pickup_kinds.h"
#include "projectile/pickups.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/trig.h"

namespace {

// The boss is three images stacked on one centre, each spinning on the boss timer;
// the middle one turns the other way.
struct BossLayer {
    int image;
    double scale;
    int spinDegPerFrame;
};

constexpr BossLayer kBossLayers[] = {
    {img::graphic03, 0.8, 3},   // outer
    {img::graphic02, 0.7, -4},  // middle
    {img::graphic01, 0.6, 5},   // inner, drawn last so it lies on top
};

// The clear sequence, counted in UpdateBoss calls after the boss fell.
constexpr int kFirstPickupCall = 100;
constexpr int kSecondPickupCall = 120;
constexpr int kBonusCall = 160;
constexpr int kLastCall = 180;
constexpr int kClearInvincibility = 180;
constexpr double kPickupAboveCraft = 30.0;
constexpr std::uint64_t kStageBonusFactor = 10;
constexpr double kEntrySpeed = 1.0;
// What bossHp holds between a clear and the next arrival.
constexpr int kHpBetweenBosses = 100000;

void MoveAndDrawBoss(GameState& state) {
    double sinA, cosA;
    SinCos(state.bossAngle, sinA, cosA);
    state.bossX += cosA * state.bossSpeed;
    state.bossY += sinA * state.bossSpeed;
    for (const BossLayer& layer : kBossLayers)
        DrawRotaGraphF(float(state.bossX), float(state.bossY), layer.scale,
                       SpinAngle(state.bossTimer, layer.spinDegPerFrame), state.images[layer.image],
                       TRUE);
}

// One call of the sequence that follows the boss's fall: sparks where it fell every
// call, two repairs dropped just above the craft, the bonus, then the next stage.
// The craft stays untouchable throughout, and for 180 frames after.
void StepClearSequence(GameState& state) {
    state.clearTimer += 1;
    state.invincible = kClearInvincibility;
    SpawnBurst(state, state.bossX, state.bossY);
    if (state.clearTimer == kFirstPickupCall || state.clearTimer == kSecondPickupCall)
        SpawnPickup(state, state.playerX, state.playerY - kPickupAboveCraft, pickup::kRepair);
    if (state.clearTimer == kBonusCall) {
        state.score += state.multiplier * kStageBonusFactor;
        return;
    }
    if (state.clearTimer <= kLastCall) return;
    state.stage += 1;
    state.stageFrame = 0;
    state.bossTimer = 0;
    state.bossPhase = 0;
    state.bossHp = kHpBetweenBosses;
    state.clearTimer = 0;
}

}  // namespace

void UpdateBoss(GameState& state) {
    state.bossTimer += 1;
    if (state.bossHp > 0) {
        MoveAndDrawBoss(state);
        state.clearTimer = 0;
    } else {
        StepClearSequence(state);
    }
}

void GlideBossTo(GameState& state, double tx, double ty, int n) {
    const double dx = tx - state.bossX;
    const double dy = ty - state.bossY;
    state.bossSpeed = std::sqrt(dx * dx + dy * dy) / n;
    state.bossAngle = Atan2(dy, dx);
}

void PlaceBoss(GameState& state, double x, double y, int hp, double speed, double angle) {
    state.bossTimer = 0;
    state.bossPhase = 0;
    state.bossX = x;
    state.bossY = y;
    state.bossHp = hp;
    state.bossHpMax = hp;
    state.bossSpeed = speed;
    state.bossAngle = angle;
}

void StopBoss(GameState& state) {
    state.bossSpeed = 0.0;
    state.bossAngle = 0.0;
}

void ChangeBossPhase(GameState& state) {
    SpawnBurst(state, state.bossX, state.bossY);
    ClearEnemyBullets(state);
    state.bossTimer = 0;
    state.bossPhase += 1;
}

double BossAim(const GameState& state) { return AimFrom(state, state.bossX, state.bossY); }

bool AdvanceBossEntry(GameState& state, const BossEntry& entry) {
    const int f = state.stageFrame;
    if (f < entry.arrival) return false;
    if (f == entry.arrival) {
        PlaceBoss(state, entry.x, entry.y, entry.hp, kEntrySpeed, DegToRad(90));
        if (entry.rises) {
            SpawnBurst(state, entry.x, entry.y);
            GlideBossTo(state, entry.x, entry.riseToY, entry.entryFrames);
        }
        return false;
    }
    if (f == entry.arrival + entry.entryFrames) StopBoss(state);
    return true;
}
