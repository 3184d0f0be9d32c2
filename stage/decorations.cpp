#include "stage/decorations.h"

#include <cmath>

#include "platform/kit.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/pool_slots.h"
#include "state/trig.h"

namespace {

struct DecoKindInfo {
    int image;
    int spinDegPerFrame;  // from the stage clock, so every decoration of a kind turns in step
};

constexpr DecoKindInfo kDecoKinds[] = {
    {-1, 0},          // 0: free slot
    {img::bg01, 6},   // 1: stage 1
    {img::bg02, -6},  // 2: stage 2
    {img::bg03, 5},   // 3: stage 3
    {img::bg04, 7},   // 4: stage 4
    {img::bg05, -5},  // 5: stage 3
};
constexpr int kDecoKindCount = int(sizeof kDecoKinds / sizeof kDecoKinds[0]);
constexpr double kDecoScale = 4.0;

// Decorations start off screen (y -60 or 540), so their cull box is wider than the
// play field by the same margin.
constexpr double kCullLeft = -60.0;
constexpr double kCullRight = 420.0;
constexpr double kCullTop = -60.0;
constexpr double kCullBottom = 540.0;

struct DecoSpawn {
    int kind;
    double x;
    double y;
    double speed;
    int degrees;
};

constexpr int kMaxRowSpawns = 4;

// A row of decorations spawned when stageFrame % period == phase in the stage.
struct DecoRule {
    int stage;
    int period;
    int phase;
    int count;
    DecoSpawn spawns[kMaxRowSpawns];
};

// Stages 1 to 3 drift down the field; stage 4 rises from the bottom, faster. Rows
// of a frame are made in table order, each spawn in its row's order.
// Columns: stage, period, phase, count, then {kind, x, y, speed, degrees} each.
// clang-format off
constexpr DecoRule kDecoRules[] = {
    {1, 40,  0, 3, {{1,  30, -60,  4,  90}, {1, 180, -60,  4,  90}, {1, 330, -60,  4,  90}}},
    {2, 50,  0, 3, {{2,  30, -60,  5,  90}, {2, 180, -60,  5,  90}, {2, 330, -60,  5,  90}}},
    {2, 50, 25, 4, {{2, -45, -60,  5,  90}, {2, 105, -60,  5,  90}, {2, 255, -60,  5,  90},
                    {2, 405, -60,  5,  90}}},
    {3, 80,  0, 3, {{3,  30, -60,  4,  90}, {5, 180, -60,  4,  90}, {3, 330, -60,  4,  90}}},
    {3, 80, 40, 3, {{5,  30, -60,  4,  90}, {3, 180, -60,  4,  90}, {5, 330, -60,  4,  90}}},
    {4, 60,  0, 2, {{4,  60, 540,  9, -90}, {4, 210, 540,  9, -90}}},
    {4, 30, 15, 4, {{4, 105, 540,  9, -90}, {4, 255, 540,  9, -90}, {4,   0, 540, 14, -90},
                    {4, 360, 540, 14, -90}}},
    {4, 60, 30, 2, {{4, 150, 540,  9, -90}, {4, 300, 540,  9, -90}}},
};
// clang-format on

// Into the lowest free slot; a full pool drops this one spawn, not the rest of the row.
void SpawnDecoration(GameState& state, const DecoSpawn& spawn) {
    const int slot = FindFreeSlot(state.decoKind, kDecoCap);
    if (slot < 0) return;
    state.decoX[slot] = spawn.x;
    state.decoY[slot] = spawn.y;
    state.decoAngle[slot] = DegToRad(spawn.degrees);
    state.decoSpeed[slot] = spawn.speed;
    state.decoKind[slot] = spawn.kind;
}

void StepDecoration(GameState& state, int i) {
    double sinA, cosA;
    SinCos(state.decoAngle[i], sinA, cosA);
    state.decoX[i] += cosA * state.decoSpeed[i];
    state.decoY[i] += sinA * state.decoSpeed[i];
    const int kind = state.decoKind[i];
    if (kind > 0 && kind < kDecoKindCount) {
        const DecoKindInfo& info = kDecoKinds[kind];
        DrawRotaGraphF(float(state.decoX[i]), float(state.decoY[i]), kDecoScale,
                       SpinAngle(state.stageFrame, info.spinDegPerFrame), state.images[info.image],
                       TRUE);
    }
    const double x = state.decoX[i];
    const double y = state.decoY[i];
    if (x < kCullLeft || x > kCullRight || y < kCullTop || y > kCullBottom) state.decoKind[i] = 0;
}

}  // namespace

void UpdateDecorations(GameState& state) {
    RunPoolPass(
        state.decoKind, kDecoCap, [&](int i) { StepDecoration(state, i); },
        [&](int i) { WithDecoArrays(state, ZeroFieldsOf(i)); });
}

void RunDecorationRules(GameState& state) {
    // The backdrop empties while a stage clear runs: nothing new, the rest drifts off.
    if (state.clearTimer != 0) return;
    for (const DecoRule& rule : kDecoRules) {
        if (rule.stage != state.stage || state.stageFrame % rule.period != rule.phase) continue;
        for (int k = 0; k < rule.count; ++k) SpawnDecoration(state, rule.spawns[k]);
    }
}
