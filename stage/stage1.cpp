// Stage 1: waves of types kThreeWay to kDenseRing for 2400 frames, a repair pickup, then the boss.
// Runs inside UpdateStage after the stage's decoration rules; f is the stage clock
// already raised for this frame, T the boss timer before UpdateBoss raises it.
#include <cmath>
#include <initializer_list>

#include "enemy/bullet_patterns.h"
#include "enemy/enemy_spawn.h"
#include "enemy/enemy_types.h"
#include "platform/kit.h"
#include "projectile/bullet_kinds.h"
#include "projectile/bullets.h"
#include "projectile/pickup_kinds.h"
#include "projectile/pickups.h"
#include "stage/boss.h"
#include "stage/boss_patterns.h"
#include "stage/stage_scripts.h"
#include "stage/timeline.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/trig.h"

namespace {

// ---- The waves ----------------------------------------------------------------

// base, or base + GetRand(spread) when spread is not 0.
struct Roll {
    int base;
    int spread = 0;
};

int RollValue(const Roll& roll) {
    return roll.spread != 0 ? roll.base + GetRand(roll.spread) : roll.base;
}

// One enemy per firing. Random parts are drawn direction first, then x, then y.
struct Wave {
    Frames when;
    int type;
    Roll x;
    Roll y;
    double speed;
    Roll degrees;
};

// clang-format off
constexpr Wave kWaves[] = {
    // frames                  type               x            y           speed  direction
    {Every(30,  0,  100,  300), enemy::kThreeWay,   {90},        {0},        2.0,   {90}},
    {Every(30, 15,  100,  300), enemy::kThreeWay,   {160},       {0},        2.0,   {90}},
    {At(250),                   enemy::kWheel,      {360},       {90},       1.5,   {180}}, // right edge
    {At(300),                   enemy::kWheel,      {0},         {120},      1.5,   {0}},   // left edge
    {Every(30,  0,  300,  600), enemy::kThreeWay,   {230},       {0},        2.0,   {90}},
    {Every(30, 15,  300,  600), enemy::kThreeWay,   {300},       {0},        2.5,   {90}},
    {At(550),                   enemy::kWheel,      {360},       {90},       2.0,   {180}},
    {At(600),                   enemy::kWheel,      {0},         {120},      3.0,   {0}},
    {Every(20, 15,  650,  900), enemy::kRing,       {60, 240},   {0},        5.0,   {90}},
    {Every(20, 15,  950, 1200), enemy::kSpray,      {0},         {60, 60},   5.0,   {0}},
    {At(1280),                  enemy::kDenseRing,  {60},        {0},        3.0,   {90}},
    {At(1280),                  enemy::kDenseRing,  {300},       {0},        3.0,   {90}},
    {Every(20, 10, 1300, 1600), enemy::kWheel,      {60, 240},   {0},        1.5,   {90}},
    {Every(10,  5, 1600, 2000), enemy::kThreeWay,   {90, 180},   {0},        3.0,   {75, 30}},
    {Every(15, 10, 2000, 2400), enemy::kRing,       {60, 240},   {0},        5.0,   {90}},
};
// clang-format on

constexpr int kRepairFrame = 2250;

void SpawnWave(GameState& state, const Wave& wave) {
    const int degrees = RollValue(wave.degrees);
    const int x = RollValue(wave.x);
    const int y = RollValue(wave.y);
    SpawnEnemy(state, wave.type, x, y, Straight(wave.speed, degrees));
}

// ---- The boss -----------------------------------------------------------------

constexpr BossEntry kBossEntry = {2400, 100, 180.0, 0.0, 150000, false, 0.0};
constexpr int kPhaseBHp = 50000;
constexpr int kTimeout = 6000;
constexpr int kTimeoutDrain = 200;
constexpr int kPhaseACycle = 2000;
constexpr int kGlideFrames = 60;

// Left alone too long, the boss floods the field and wears itself down.
void TimeoutBarrage(GameState& state) {
    for (double speed : {6.0, 6.5, 7.0, 7.5}) FireBarrageVolley(state, speed, bullet::kComet);
    state.bossHp -= kTimeoutDrain;
}

// A1 and A2: an aimed 18-bullet fan, thrown to one side of the craft and then the other.
struct SideFan {
    int remainder;  // of T % 12
    int shift;      // added to GetRand(10): -50 puts the fan to the left of the craft
};
constexpr SideFan kSideFans[] = {{0, -50}, {6, 40}};

// A3: four fans from two points beside the boss; the right-hand pair turns with T,
// the left-hand pair against it. First angle ((sign x T + offset) mod 360) - back.
struct TurningFan {
    double dx;
    int kind;
    int count;
    int sign;
    int offset;
    int back;
};
constexpr TurningFan kTurningFans[] = {
    {20.0, bullet::kRedOrb, 9, 1, -45, 48},
    {20.0, bullet::kYellowOrb, 9, 1, 135, 48},
    {-20.0, bullet::kOrangeOrb, 8, -1, -45, 42},
    {-20.0, bullet::kPinkOrb, 8, -1, 135, 42},
};

// A4: two slanted sheets of bullets falling from the top edge, 20 pairs a frame.
void FireSheets(GameState& state, int t) {
    const double s = Sin(SpinAngle(t, 4));
    const int slants[2] = {int(10.0 * s + 120.0) % 360, int(10.0 * s + 60.0) % 360};
    for (int k = 0; k < 20; ++k) {
        for (int slant : slants) {
            const double speed = 10.0 + 0.5 * GetRand(10);
            const double x = GetRand(360);
            SpawnEnemyBullet(state, x, 0.0, speed, DegToRad(slant), bullet::kMagentaOrb);
        }
    }
}

void PhaseA(GameState& state, int t) {
    const int p = t % kPhaseACycle;
    if (Within(p, 100, 400)) {
        for (const SideFan& fan : kSideFans) {
            if (t % 12 != fan.remainder) continue;
            const int r = GetRand(10) + fan.shift;
            FireFanDeg(state, state.bossX, state.bossY, bullet::kDiamond, 5.0, BossAim(state),
                       r - 51, 6, 18);
        }
    }
    if (Within(p, 400, 950) && t % 5 == 1) {
        for (const TurningFan& fan : kTurningFans) {
            const int first = (fan.sign * t + fan.offset) % 360 - fan.back;
            FireFanDeg(state, state.bossX + fan.dx, state.bossY, fan.kind, 4.0, 0.0, first, 12,
                       fan.count);
        }
    }
    if (Within(p, 1000, 1500)) FireSheets(state, t);
    if (Within(p, 1500, 1980) && t % 2 == 0) {
        FireBarrageVolley(state, 6.0, bullet::kNeedle);
        FireBarrageVolley(state, 6.5, bullet::kNeedle);
    }
}

// The boss bursts, the field is wiped, and the boss glides to its phase-B post.
void ChangeToPhaseB(GameState& state) {
    ChangeBossPhase(state);
    GlideBossTo(state, 180.0, 100.0, kGlideFrames);
}

// B1: two sets of four bullets leaving a circle of radius 50 tangentially, one set
// turning each way. They follow the stage clock f, not T.
void FireTangents(GameState& state, int f) {
    for (int o = 0; o < 360; o += 90) {
        double sinA, cosA;
        SinCos(DegToRad(f + o + 22), sinA, cosA);
        SpawnEnemyBullet(state, state.bossX + 50.0 * cosA, state.bossY + 50.0 * sinA, 6.0,
                         DegToRad(f + o - 68), bullet::kNeedle);
        SinCos(DegToRad(o - f + 22), sinA, cosA);
        SpawnEnemyBullet(state, state.bossX + 50.0 * cosA, state.bossY + 50.0 * sinA, 6.0,
                         DegToRad(o - f + 112), bullet::kNeedle);
    }
}

// The three aimed rings of 60 of phase B (B3); the turns between them are whole
// radians.
struct Ring {
    double speed;
    double turn;
};
constexpr Ring kRings[] = {{4.0, 0.0}, {3.5, 1.0}, {3.0, 2.0}};

void PhaseB(GameState& state, int f, int t) {
    if (t == kGlideFrames) StopBoss(state);
    if (t <= kGlideFrames) return;
    if (t % 4 == 0) FireTangents(state, f);
    const double aim = BossAim(state);
    // A ring of 35 with its gap opposite the craft.
    if (t % 600 <= 300 && t % 30 == 10)
        FireFanDeg(state, state.bossX, state.bossY, bullet::kSquare, 7.0, aim, -170, 10, 35);
    if (t % 600 >= 300 && t % 60 == 0)
        for (const Ring& ring : kRings)
            FireFanDeg(state, state.bossX, state.bossY, bullet::kDiamond, ring.speed,
                       aim + ring.turn, -177, 6, 60);
}

void RunBossScript(GameState& state, int f) {
    const int t = state.bossTimer;
    if (t > kTimeout) TimeoutBarrage(state);
    if (state.bossHp > kPhaseBHp)
        PhaseA(state, t);
    else if (state.bossHp > 0 && state.bossPhase == 0)
        ChangeToPhaseB(state);
    else if (state.bossHp > 0)
        PhaseB(state, f, t);
}

}  // namespace

bool RunStage1Script(GameState& state) {
    const int f = state.stageFrame;
    for (const Wave& wave : kWaves)
        if (Due(wave.when, f)) SpawnWave(state, wave);
    if (f == kRepairFrame) SpawnPickup(state, 180.0, 0.0, pickup::kRepair);
    if (!AdvanceBossEntry(state, kBossEntry)) return false;
    RunBossScript(state, f);
    return true;
}
