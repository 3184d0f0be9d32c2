#include "projectile/effects.h"

#include <cmath>

#include "platform/kit.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/pool_slots.h"
#include "state/trig.h"

namespace {

constexpr int kSparkKind = 1;
constexpr int kSparkLife = 90;
// A burst's twelve directions are this far apart, each with a slow and a fast spark.
constexpr int kBurstStepDeg = 30;
constexpr double kSparkSpeeds[] = {2.0, 3.0};
constexpr int kSparkSpinDegPerFrame = 5;

void SpawnSpark(GameState& state, double x, double y, double speed, double angle) {
    const int slot = FindFreeSlot(state.effectKind, kEffectCap);
    if (slot < 0) return;
    state.effectX[slot] = x;
    state.effectY[slot] = y;
    state.effectAngle[slot] = angle;
    state.effectSpeed[slot] = speed;
    state.effectKind[slot] = kSparkKind;
    state.effectLife[slot] = kSparkLife;
}

}  // namespace

void SpawnBurst(GameState& state, double x, double y) {
    // One draw per burst: the random offset turns the whole star.
    for (int deg = GetRand(kBurstStepDeg - 1); deg < 360; deg += kBurstStepDeg) {
        const double angle = DegToRad(deg);
        for (double speed : kSparkSpeeds) SpawnSpark(state, x, y, speed, angle);
    }
}

void UpdateEffects(GameState& state) {
    // All sparks share one spin, taken from the stage clock.
    const double spin = SpinAngle(state.stageFrame, kSparkSpinDegPerFrame);
    RunPoolPass(
        state.effectKind, kEffectCap,
        [&](int i) {
            state.effectLife[i] -= 1;
            double sinA, cosA;
            SinCos(state.effectAngle[i], sinA, cosA);
            state.effectX[i] += cosA * state.effectSpeed[i];
            state.effectY[i] += sinA * state.effectSpeed[i];
            DrawRotaGraphF(float(state.effectX[i]), float(state.effectY[i]), 1.0, spin,
                           state.images[img::effect01], TRUE);
            // A spark is drawn once more at life 0 and freed once its life runs below it.
            if (state.effectLife[i] < 0) state.effectKind[i] = 0;
        },
        [&](int i) { WithEffectArrays(state, ZeroFieldsOf(i)); });
}
