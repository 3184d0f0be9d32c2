#include "projectile/bullets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "platform/kit.h"
#include "projectile/effects.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/play_field.h"
#include "state/pool_slots.h"

namespace {

// How a bullet kind is turned on screen. The spinning families take their angle
// from the stage clock, so every bullet of a kind turns in step.
enum class BulletSpin {
    None,     // never rotated
    Clock,    // (3 x stageFrame) mod 360 degrees
    Twin,     // drawn twice: 45 degrees ahead of Clock, then at Clock
    Heading,  // along its own direction of flight
};

struct BulletInfo {
    int image;  // -1: no such kind (not drawn, never hits)
    BulletSpin spin;
    int hitRadius;  // the whole collision distance: the craft has no size of its own
    int damage;
};

constexpr BulletInfo kNoBullet = {-1, BulletSpin::None, 0, 0};

struct BulletKindRow {
    int kind;
    BulletInfo info;
};

// The tens digit is the family: 1-6 plain balls, 11-12 spinning stars, 21-23
// twin-drawn rings, 31-33 darts that point where they fly.
constexpr BulletKindRow kBulletRows[] = {
    {1, {img::bullet01, BulletSpin::None, 3, 30}},
    {2, {img::bullet02, BulletSpin::None, 3, 32}},
    {3, {img::bullet03, BulletSpin::None, 3, 34}},
    {4, {img::bullet04, BulletSpin::None, 3, 36}},
    {5, {img::bullet05, BulletSpin::None, 3, 38}},
    {6, {img::bullet06, BulletSpin::None, 3, 40}},
    {11, {img::bullet11, BulletSpin::Clock, 2, 30}},
    {12, {img::bullet12, BulletSpin::Clock, 2, 34}},
    {21, {img::bullet21, BulletSpin::Twin, 3, 32}},
    {22, {img::bullet22, BulletSpin::Twin, 3, 36}},
    {23, {img::bullet23, BulletSpin::Twin, 3, 42}},
    {31, {img::bullet31, BulletSpin::Heading, 3, 37}},
    {32, {img::bullet32, BulletSpin::Heading, 3, 45}},
    {33, {img::bullet33, BulletSpin::Heading, 3, 70}},
};

constexpr int kBulletKinds = 34;

// The rows spread out into a table indexed by kind; the gaps are no kind at all.
constexpr std::array<BulletInfo, kBulletKinds> kBulletInfo = [] {
    std::array<BulletInfo, kBulletKinds> table{};
    table.fill(kNoBullet);
    for (const BulletKindRow& row : kBulletRows) table[row.kind] = row.info;
    return table;
}();

constexpr int kBulletSpinDegPerFrame = 3;
constexpr int kTwinLeadDeg = 45;

// Type B's barrier covers this much of every hit before it takes the rest.
constexpr int kBarrierSoak = 5;
constexpr int kTypeB = 2;
constexpr int kDamageFlashFrames = 200;
constexpr int kInvincibleAfterHit = 45;

const BulletInfo& InfoOf(int kind) {
    return kind > 0 && kind < kBulletKinds ? kBulletInfo[kind] : kNoBullet;
}

void DrawBullet(const GameState& state, int i, const BulletInfo& info) {
    const float x = float(state.bulletX[i]);
    const float y = float(state.bulletY[i]);
    const int handle = state.images[info.image];
    const int f = state.stageFrame;
    switch (info.spin) {
        case BulletSpin::None:
            DrawRotaGraphF(x, y, 1.0, 0.0, handle, TRUE);
            break;
        case BulletSpin::Clock:
            DrawRotaGraphF(x, y, 1.0, SpinAngle(f, kBulletSpinDegPerFrame), handle, TRUE);
            break;
        case BulletSpin::Twin:
            DrawRotaGraphF(x, y, 1.0, DegToRad((f % 360) * kBulletSpinDegPerFrame + kTwinLeadDeg),
                           handle, TRUE);
            DrawRotaGraphF(x, y, 1.0, SpinAngle(f, kBulletSpinDegPerFrame), handle, TRUE);
            break;
        case BulletSpin::Heading:
            DrawRotaGraphF(x, y, 1.0, state.bulletAngle[i], handle, TRUE);
            break;
    }
}

// Speeds up (or slows down) towards the limit; the last step may overshoot it by
// less than one accel, after which the speed stays put.
void ChangeSpeed(GameState& state, int i) {
    const double accel = state.bulletAccel[i];
    const double limit = state.bulletSpeedLimit[i];
    if ((accel > 0.0 && state.bulletSpeed[i] < limit) ||
        (accel < 0.0 && state.bulletSpeed[i] > limit))
        state.bulletSpeed[i] += accel;
}

// The cost of a hit: type B's barrier soaks it first, everyone else pays in hp.
void TakeDamage(GameState& state, int damage) {
    if (state.playerType == kTypeB) {
        const int left = state.shield - damage + kBarrierSoak;
        if (left > 0) {
            state.shield = left;
            return;
        }
        state.damageFlash = kDamageFlashFrames;
        state.hp += left;
        state.shield = 0;
        return;
    }
    state.hp -= damage;
    state.damageFlash = kDamageFlashFrames;
}

}  // namespace

int SpawnEnemyBullet(GameState& state, double x, double y, double speed, double angle, int kind,
                     double turn, double accel, double limit) {
    const int slot = FindFreeSlot(state.bulletKind, kBulletCap);
    if (slot < 0) return -1;
    state.bulletX[slot] = x;
    state.bulletY[slot] = y;
    state.bulletSpeed[slot] = speed;
    state.bulletAngle[slot] = angle;
    state.bulletTurn[slot] = turn;
    state.bulletAccel[slot] = accel;
    state.bulletSpeedLimit[slot] = limit;
    state.bulletKind[slot] = kind;
    return slot;
}

void ResolveBulletHit(GameState& state, int i, int radius, int damage) {
    const double dx = state.bulletX[i] - state.playerX;
    const double dy = state.bulletY[i] - state.playerY;
    if (std::sqrt(dx * dx + dy * dy) >= radius) return;
    if (state.invincible == 0) {
        TakeDamage(state, damage);
        SpawnBurst(state, state.playerX, state.playerY);
        state.multiplier >>= 1;
        state.missCount += 1;
        state.invincible = kInvincibleAfterHit;
        ClearEnemyBullets(state);
    }
    // Even an invulnerable craft absorbs the bullet that touches it.
    state.bulletKind[i] = 0;
}

void ClearEnemyBullets(GameState& state) {
    // Every field, not just the kinds: a bullet launched before the next pass must
    // not inherit a turn or an acceleration from the one it replaces.
    std::fill(std::begin(state.bulletKind), std::end(state.bulletKind), 0);
    for (double* field : {state.bulletX, state.bulletY, state.bulletSpeed, state.bulletAngle,
                          state.bulletTurn, state.bulletAccel, state.bulletSpeedLimit})
        std::fill(field, field + kBulletCap, 0.0);
}

void UpdateEnemyBullets(GameState& state) {
    RunPoolPass(
        state.bulletKind, kBulletCap,
        [&](int i) {
            state.bulletX[i] += std::cos(state.bulletAngle[i]) * state.bulletSpeed[i];
            state.bulletY[i] += std::sin(state.bulletAngle[i]) * state.bulletSpeed[i];
            ChangeSpeed(state, i);
            state.bulletAngle[i] += state.bulletTurn[i];
            const BulletInfo& info = InfoOf(state.bulletKind[i]);
            if (info.image >= 0) {
                DrawBullet(state, i, info);
                // A hit clears every bullet, this one and all later slots included.
                ResolveBulletHit(state, i, info.hitRadius, info.damage);
            }
            if (OutsideField(state.bulletX[i], state.bulletY[i])) state.bulletKind[i] = 0;
        },
        [&](int i) {
            ZeroSlot(i, state.bulletX, state.bulletY, state.bulletSpeed, state.bulletAngle,
                     state.bulletTurn, state.bulletAccel, state.bulletSpeedLimit);
        });
}
