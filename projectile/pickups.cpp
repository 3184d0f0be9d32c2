#include "projectile/pickups.h"

#include <cmath>

#include "platform/kit.h"
#include "projectile/pickup_kinds.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/play_field.h"
#include "state/pool_slots.h"
#include "state/trig.h"

namespace {

// What each pickup kind looks like and pays. The sums are left uncapped: the HUD
// step at the end of the frame clamps hp and energy to 100.
struct PickupInfo {
    int image;
    double scale;
    int spinDegPerFrame;    // 0: drawn upright
    bool paysTenthOfBonus;  // score += multiplier / 10
    int hpGain;
    double energyGain;
};

constexpr PickupInfo kPickupInfo[] = {
    {},                                        // 0: free slot
    {img::item01, 1.0, 6, true, 0, 1.5},       // 1: dropped by enemies
    {img::item02, 1.0, 0, false, 50, 0.0},     // 2: repair
    {img::item03, 2.0, 0, false, 100, 100.0},  // 3: full repair and full energy
};
constexpr int kPickupKinds = int(sizeof kPickupInfo / sizeof kPickupInfo[0]);
static_assert(kPickupKinds == pickup::kFullRepair + 1, "a row for every pickup kind");

constexpr double kFallSpeed = 1.0;
constexpr double kPullSpeed = 7.0;
constexpr double kPullRadius = 80.0;
// Left Shift (slow mode) shrinks the pull so a careful player can dodge past pickups.
constexpr double kSlowPullRadius = 40.0;
constexpr double kCollectRadius = 10.0;

void Collect(GameState& state, int i) {
    const int kind = state.pickupKind[i];
    if (kind > 0 && kind < kPickupKinds) {
        const PickupInfo& info = kPickupInfo[kind];
        if (info.paysTenthOfBonus) state.score += state.multiplier / 10;
        state.hp += info.hpGain;
        state.energy += info.energyGain;
    }
    state.pickupKind[i] = 0;
}

void DrawPickup(const GameState& state, int i) {
    const int kind = state.pickupKind[i];
    if (kind <= 0 || kind >= kPickupKinds) return;
    const PickupInfo& info = kPickupInfo[kind];
    const double angle =
        info.spinDegPerFrame != 0 ? SpinAngle(state.stageFrame, info.spinDegPerFrame) : 0.0;
    DrawRotaGraphF(float(state.pickupX[i]), float(state.pickupY[i]), info.scale, angle,
                   state.images[info.image], TRUE);
}

// Pulls the pickup towards the craft when it is near, and collects it when it is
// very near. The new heading and speed take effect at the next move.
void PullTowardsCraft(GameState& state, int i, double pullRadius) {
    const double dx = state.playerX - state.pickupX[i];
    const double dy = state.playerY - state.pickupY[i];
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d >= pullRadius) return;
    state.pickupAngle[i] = Atan2(dy, dx);
    state.pickupSpeed[i] = kPullSpeed;
    if (d < kCollectRadius) Collect(state, i);
}

}  // namespace

void SpawnPickup(GameState& state, double x, double y, int kind) {
    const int slot = FindFreeSlot(state.pickupKind, kPickupCap);
    if (slot < 0) return;
    state.pickupX[slot] = x;
    state.pickupY[slot] = y;
    state.pickupSpeed[slot] = kFallSpeed;
    state.pickupAngle[slot] = kPi / 2.0;
    state.pickupKind[slot] = kind;
}

void SpawnPickupRing(GameState& state, double x, double y, int radius, int count) {
    if (count <= 0) return;
    // The step is cut to whole degrees, so seven pickups do not close the circle; the
    // first pickup sits one step round, and the angle is summed, not multiplied.
    const double step = DegToRad(int(360.0 / count));
    double angle = 0.0;
    for (int k = 0; k < count; ++k) {
        angle += step;
        double sinA, cosA;
        SinCos(angle, sinA, cosA);
        SpawnPickup(state, x + cosA * radius, y + sinA * radius, pickup::kPoint);
    }
}

void UpdatePickups(GameState& state) {
    const double pullRadius = CheckHitKey(KEY_INPUT_LSHIFT) ? kSlowPullRadius : kPullRadius;
    RunPoolPass(
        state.pickupKind, kPickupCap,
        [&](int i) {
            double sinA, cosA;
            SinCos(state.pickupAngle[i], sinA, cosA);
            state.pickupX[i] += cosA * state.pickupSpeed[i];
            state.pickupY[i] += sinA * state.pickupSpeed[i];
            DrawPickup(state, i);
            // A lost craft attracts nothing; its pickups fall on past it.
            if (state.hp > 0) PullTowardsCraft(state, i, pullRadius);
            if (OutsideField(state.pickupX[i], state.pickupY[i])) state.pickupKind[i] = 0;
        },
        [&](int i) { WithPickupArrays(state, ZeroFieldsOf(i)); });
}
