// Stage 2: waves of types kRingAndFans to kCross, two pickups, and from frame 3600 a boss that
// climbs and dives on a 3000-frame cycle until 70000 hit points, then sits low
// and fires one ring that quickens as it weakens.
//
// The script runs before UpdateBoss, so every pattern fires from where the boss
// stood before this frame's move and reads bossTimer before its raise: T is 0 in
// the first call after the arrival and after the phase change.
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
#include "stage/stage_scripts.h"
#include "stage/timeline.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/trig.h"

namespace {

constexpr BossEntry kBossEntry = {3600, 100, 180.0, 0.0, 200000, false, 0.0};
constexpr int kTimeout = 8000;
constexpr int kTimeoutDrain = 200;
constexpr int kPhaseBHp = 70000;
constexpr int kCycle = 3000;

// Pairs of kCross down the two outer lanes, faster and denser each stretch; the
// last rises from the bottom edge.
struct LaneRun {
    int from, to, every;
    double y;
    double speed;
    int degrees;
};
constexpr LaneRun kLaneRuns[] = {
    {2850, 3000, 5, 0, 11, 90},
    {3050, 3200, 4, 0, 10, 90},
    {3250, 3500, 3, 480, 10, -90},
};

void LanePair(GameState& s, const LaneRun& run) {
    if (!Due(Every(run.every, 0, run.from, run.to), s.stageFrame)) return;
    SpawnEnemy(s, enemy::kCross, 30, run.y, Straight(run.speed, run.degrees));
    SpawnEnemy(s, enemy::kCross, 330, run.y, Straight(run.speed, run.degrees));
}

// Two columns of kCross weaving side to side and bobbing out of step.
void WeavingPair(GameState& s) {
    const int f = s.stageFrame;
    const double sway = 30 * Sin(DegToRad(f));
    SpawnEnemy(s, enemy::kCross, 60 + sway, 10 + 10 * Sin(DegToRad(6 * f)), Straight(7, 90));
    SpawnEnemy(s, enemy::kCross, 300 + sway, 10 + 10 * Sin(DegToRad(6 * f + 180)), Straight(7, 90));
}

void RunWaves(GameState& s) {
    const int f = s.stageFrame;
    if (Due(Every(20, 10, 100, 300), f))
        SpawnEnemy(s, enemy::kRingAndFans, GetRand(360), 0, Straight(4, 90));
    if (Due(Every(50, 0, 350, 700), f))
        SpawnEnemy(s, enemy::kTwinStream, 60, 0, Turning(2, 90, 90, 4, 0));
    if (Due(Every(50, 25, 350, 700), f))
        SpawnEnemy(s, enemy::kTwinStream, 300, 0, Turning(2, 90, 90, 4, 180));
    if (f == 850) {
        SpawnEnemy(s, enemy::kTripleStream, 90, 0, Turning(4, 90, 20, 1, 90));
        SpawnEnemy(s, enemy::kTripleStream, 270, 0, Turning(4, 90, 20, 1, 90));
    }
    if (Due(Every(10, 0, 1050, 1600), f))
        for (int x = 60; x <= 300; x += 60) SpawnEnemy(s, enemy::kBurst, x, 0, Straight(4, 90));
    if (Due(Every(25, 0, 1650, 2150), f)) {
        for (int y = 0; y <= 320; y += 80) {
            SpawnEnemy(s, enemy::kBurst, 0, y, Straight(2, 0));
            SpawnEnemy(s, enemy::kBurst, 360, y + 40, Straight(2, 180));
        }
    }
    if (f == 2200) SpawnPickup(s, 180, 0, pickup::kFullRepair);
    if (Due(Every(9, 0, 2200, 2800), f)) WeavingPair(s);
    for (const LaneRun& run : kLaneRuns) LanePair(s, run);
    if (f == 3200) SpawnPickup(s, 180, 0, pickup::kRepair);
}

// Rain from the top edge: three columns 120 px apart at a random offset, each
// column three bullets a degree apart, one row per speed step of 0.25 from 8.
void RainColumns(GameState& s, int rows, int kind) {
    const int r = GetRand(120);
    for (int j = 0; j < rows; ++j)
        for (int x = r; x <= r + 240; x += 120)
            FireFanDeg(s, x, 0, kind, 8 + 0.25 * j, 0.0, 89, 1, 3);
}

// A1: two ten-armed spirals from just above and below the centre, turning
// opposite ways and slowing to 2.
void TwinSpirals(GameState& s, int t) {
    for (int o = 0; o < 360; o += 36) {
        SpawnEnemyBullet(s, s.bossX, s.bossY - 5, 8, DegToRad(o + 17 * t), bullet::kCross, 0.0,
                         -0.1, 2);
        SpawnEnemyBullet(s, s.bossX, s.bossY + 5, 8.5, DegToRad(o - 17 * t), bullet::kCross, 0.0,
                         -0.1, 2);
    }
}

// A3 and A4: a double ring of curving bullets from one side of the boss.
void CurlingRing(GameState& s, int t, int dx, int turnDeg) {
    const double turn = DegToRad(turnDeg);
    for (int o = 0; o < 360; o += 12) {
        const double angle = DegToRad(o + t);
        SpawnEnemyBullet(s, s.bossX + dx, s.bossY, 5, angle, bullet::kSquare, turn);
        SpawnEnemyBullet(s, s.bossX + dx, s.bossY, 5.2, angle, bullet::kSquare, turn);
    }
}

// A5: three aimed five-bullet fans, shifted together by a random offset, twice.
void ShiftedFans(GameState& s) {
    const int r = GetRand(30);
    const double aim = BossAim(s);
    for (double speed : {5.0, 5.1})
        for (int first : {-15, 15, -45})
            FireFanDeg(s, s.bossX, s.bossY, bullet::kRedOrb, speed, aim, first + r - 2, 1, 5);
}

// A6: two aimed shots from a circle turning around the boss, and two narrow fans
// either side of the craft. The fans' offsets are half degrees.
void OrbitShots(GameState& s, int t) {
    const double aim = BossAim(s);
    for (int c : {7 * t, 7 * t + 180}) {
        double sinA, cosA;
        SinCos(DegToRad(c), sinA, cosA);
        SpawnEnemyBullet(s, s.bossX + 40 * cosA, s.bossY + 40 * sinA, 8, aim, bullet::kSquare);
    }
    for (double side : {35.0, -35.0})
        for (int i = 0; i < 4; ++i)
            SpawnEnemyBullet(s, s.bossX, s.bossY, 6, aim + (side - 4.5 + 3 * i) * kPi / 180.0,
                             bullet::kDart);
}

// A7: two columns of falling bullets swinging across the field in opposite senses.
void SwingingColumns(GameState& s, int t) {
    for (int j = 0; j < 9; ++j) {
        const double speed = j / 3.0 + 2;
        SpawnEnemyBullet(s, 170 + GetRand(20) + 180 * Sin(DegToRad(t)), 0, speed, DegToRad(90),
                         bullet::kDiamond);
        SpawnEnemyBullet(s, 170 + GetRand(20) + 180 * Sin(DegToRad(-t)), 0, speed, DegToRad(90),
                         bullet::kDiamond);
    }
}

void PhaseA(GameState& s) {
    const int t = s.bossTimer;
    const int p = t % kCycle;
    if (Within(p, 100, 400) && t % 5 == 0) TwinSpirals(s, t);
    if (Within(p, 450, 800) && t % 4 == 0) RainColumns(s, 6, bullet::kDiamond);
    if (Within(p, 800, 1200) && t % 20 == 0) CurlingRing(s, t, 40, 1);
    if (Within(p, 800, 1200) && t % 20 == 10) CurlingRing(s, t, -40, -1);
    if (Within(p, 1230, 1870) && t % 4 == 0) ShiftedFans(s);
    // The boss rises to the top for the orbit shots: one of the three per call.
    if (p == 1800)
        GlideBossTo(s, 180, 40, 100);
    else if (p == 1900)
        StopBoss(s);
    else if (Within(p, 1950, 2400) && t % 3 == 0)
        OrbitShots(s, t);
    if (Within(p, 2460, 2960) && t % 6 == 0) SwingingColumns(s, t);
    if (p == 2900) GlideBossTo(s, 180, 100, 60);
    if (p == 2960) StopBoss(s);
}

// 90 bullets just around the boss heading inwards: they cross its centre and
// spread out on the far side, slowing to 1.
void CrossingRing(GameState& s) {
    const int r = GetRand(3);
    for (int a = r; a < 360; a += 4) {
        double sinA, cosA;
        SinCos(DegToRad(a), sinA, cosA);
        SpawnEnemyBullet(s, s.bossX + 20 * cosA, s.bossY + 20 * sinA, 7.5, DegToRad(a + 180),
                         bullet::kSquare, 0.0, -0.125, 1);
    }
}

void PhaseB(GameState& s) {
    const int t = s.bossTimer;
    if (t == 60) StopBoss(s);
    if (t <= 60) return;
    // The ring quickens as the boss weakens: every 60 frames, every 40 from 50000
    // hit points down, every 20 from 30000 down.
    const int every = s.bossHp > 50000 ? 60 : s.bossHp > 30000 ? 40 : 20;
    if (t % every == 0) CrossingRing(s);
}

void RunBoss(GameState& s) {
    // The timeout looks at the timer alone, so it keeps raining through a clear
    // sequence that began after it started.
    if (s.bossTimer > kTimeout) {
        RainColumns(s, 12, bullet::kComet);
        s.bossHp -= kTimeoutDrain;
    }
    if (s.bossHp > kPhaseBHp) {
        PhaseA(s);
    } else if (s.bossHp > 0) {
        if (s.bossPhase == 0) {
            ChangeBossPhase(s);
            GlideBossTo(s, 180, 200, 60);
        } else {
            PhaseB(s);
        }
    }
}

}  // namespace

bool RunStage2Script(GameState& s) {
    RunWaves(s);
    if (!AdvanceBossEntry(s, kBossEntry)) return false;
    RunBoss(s);
    return true;
}
