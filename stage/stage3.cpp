// Stage 3: 4300 frames of waves, mostly of the types met only here, then from frame
// 4800 a boss that rises from the bottom edge and fights in three phases: phase 1
// on the stage clock, phase 2 with its two escorts on a 3000-frame cycle of
// bossTimer, phase 3 with rings of minions. There is no timeout. Its clear leads
// into stage 4.
//
// The script runs before UpdateBoss, so patterns fire from the boss's position
// before this frame's move and read bossTimer before its raise (T is 0 in the
// first call after the arrival and after each phase change). The escorts and
// minions read it during the enemy pass, one higher.
#include <cmath>
#include <initializer_list>

#include "enemy/bullet_patterns.h"
#include "enemy/enemy_spawn.h"
#include "enemy/enemy_types.h"
#include "platform/kit.h"
#include "projectile/bullet_kinds.h"
#include "projectile/bullets.h"
#include "stage/boss.h"
#include "stage/stage_scripts.h"
#include "stage/timeline.h"
#include "state/game_math.h"
#include "state/game_state.h"
#include "state/trig.h"

namespace {

constexpr BossEntry kBossEntry = {4800, 120, 180.0, 480.0, 250000, true, 120.0};
constexpr int kPhase2Hp = 160000;
constexpr int kPhase3Hp = 50000;
constexpr int kEscortCycle = 3000;
constexpr int kMinionCycle = 320;

// An enemy aimed at the craft from its spawn point on the top edge.
EnemyMotion AimedFromTop(const GameState& s, double x, double speed) {
    return StraightRad(speed, Atan2(s.playerY, s.playerX - x));
}

// A kAcceleratingStream from the left edge on f % 20 == 0 and one from the right on
// f % 20 == 10, crossing the field at height y.
void CrossingDarts(GameState& s, int from, int to, double y, double speed) {
    const int f = s.stageFrame;
    if (Due(Every(20, 0, from, to), f))
        SpawnEnemy(s, enemy::kAcceleratingStream, 0, y, Straight(speed, 0));
    if (Due(Every(20, 10, from, to), f))
        SpawnEnemy(s, enemy::kAcceleratingStream, 360, y, Straight(speed, 180));
}

// Falling enemies at a random x and a random speed; the speed is drawn first.
struct RandomFall {
    int every, phase;
    int type;
    int slowest;
    int left, spread;
};
constexpr RandomFall kRandomFalls[] = {
    {55, 0, enemy::kRingAndTwinFans, 1, 30, 300},
    {70, 10, enemy::kAcceleratingStream, 2, 30, 300},
    {65, 30, enemy::kClockedFourWay, 1, 60, 240},
};

void RandomFalls(GameState& s) {
    for (const RandomFall& fall : kRandomFalls) {
        if (!Due(Every(fall.every, fall.phase, 2000, 2600), s.stageFrame)) continue;
        const int speed = fall.slowest + GetRand(2);
        SpawnEnemy(s, fall.type, fall.left + GetRand(fall.spread), 0, Straight(speed, 90));
    }
}

// The four kFlippingSpiral turrets, each dropping in to y = 116 and staying.
struct TurretDrop {
    int frame;
    double x;
};
constexpr TurretDrop kTurretDrops[] = {{1300, 180}, {1400, 90}, {1500, 270}, {1600, 180}};

void RunWaves(GameState& s) {
    const int f = s.stageFrame;
    if (f == 100) SpawnEnemy(s, enemy::kRingAndTwinFans, 0, 90, Turning(3, 0, 30, 4, 90));
    if (Due(Every(20, 0, 100, 200), f)) SpawnEnemy(s, enemy::kThreeWay, 270, 0, Straight(3, 90));
    if (f == 200) SpawnEnemy(s, enemy::kDenseRing, 90, 0, Straight(6, 90));
    if (Due(Every(15, 0, 200, 300), f))
        SpawnEnemy(s, enemy::kRing, 240 + GetRand(60), 0, Straight(4, 90));
    if (f == 250) {
        SpawnEnemy(s, enemy::kTripleStream, 75, 0, Turning(4, 90, 20, -1, 90));
        SpawnEnemy(s, enemy::kDenseRing, 90, 0, Straight(9, 30));
    }
    if (Due(Every(40, 0, 300, 400), f)) SpawnEnemy(s, enemy::kSpray, 100, 0, Straight(2, 90));
    if (Due(Every(45, 0, 300, 450), f))
        SpawnEnemy(s, enemy::kWheel, 300, 0, Turning(2, 90, 90, 4, 180));
    if (Due(Every(20, 0, 450, 650), f))
        SpawnEnemy(s, enemy::kAcceleratingStream, GetRand(360), 0, Straight(8, 90));
    if (Due(Every(15, 0, 450, 650), f)) {
        SpawnEnemy(s, enemy::kCross, 0, 90, Straight(8, 0));
        SpawnEnemy(s, enemy::kCross, 360, 75, Straight(9, 180));
    }
    if (Due(Every(20, 0, 650, 850), f))
        SpawnEnemy(s, enemy::kRingAndTwinFans, 30 + GetRand(300), 0, Straight(4, 90));
    if (Due(Every(5, 0, 900, 1200), f))
        SpawnEnemy(s, enemy::kSlowRing, GetRand(360), 480, Straight(8, 270));
    for (const TurretDrop& drop : kTurretDrops)
        if (f == drop.frame)
            SpawnEnemy(s, enemy::kFlippingSpiral, drop.x, 0, Turning(4, 90, 30, 0, 0));
    if (f == 1750) SpawnEnemy(s, enemy::kHeavySprayer, 180, 0, Turning(2, 90, 50, 0, 0));
    if (Due(Every(40, 0, 1750, 1900), f))
        SpawnEnemy(s, enemy::kClockedFourWay, 0, 90, Straight(4, 0));
    if (Due(Every(40, 20, 1750, 1900), f))
        SpawnEnemy(s, enemy::kClockedFourWay, 360, 90, Straight(4, 180));
    RandomFalls(s);
    if (Due(Every(30, 0, 2600, 3000), f)) {
        const int x = 30 + GetRand(300);
        SpawnEnemy(s, enemy::kBoomerang, x, 0, AimedFromTop(s, x, 8));
    }
    CrossingDarts(s, 3000, 3100, 60, 14);
    if (Due(Every(45, 0, 3100, 3500), f)) {
        const int x = 30 + GetRand(300);
        SpawnEnemy(s, enemy::kBoomerang, x, 0, AimedFromTop(s, x, 8));
        SpawnEnemy(s, enemy::kBoomerang, 30 + GetRand(300), 0, Straight(8, 90));
    }
    CrossingDarts(s, 3500, 3600, 80, 16);
    if (Due(Every(20, 0, 3600, 4200), f))
        SpawnEnemy(s, enemy::kBoomerang, 30 + GetRand(300), 0, Straight(8, 90));
    CrossingDarts(s, 4200, 4300, 100, 18);
    if (f == 4300) SpawnEnemy(s, enemy::kFourGroupSpray, 180, 0, Turning(2, 90, 50, 0, 0));
}

// P1: six bullets a frame falling almost straight down the two outer strips.
// While the boss is still rising the rain starts from a line that climbs with it.
void OuterRain(GameState& s) {
    const int f = s.stageFrame;
    const double y0 = f >= 4960 ? 0 : (4960 - f) * 3;
    for (int c = 0; c < 3; ++c) {
        for (int left : {0, 270}) {
            const double angle = DegToRad(GetRand(10) + 85);
            const int x = left + GetRand(90);
            SpawnEnemyBullet(s, x, y0, c + 5, angle, bullet::kSquare);
        }
    }
}

// P2: five windows of accelerating spiral arms, the sense alternating from window
// to window and each with one arm more. Arm o turns 3 x sense x (f - anchor - o)
// degrees; neighbouring windows share their end frames, where both fire.
struct SpiralWindow {
    int from, to;
    int arms;
    int sense;
    int anchor;
};
constexpr SpiralWindow kSpiralWindows[] = {
    {4960, 5050, 2, 1, 4960},  {5050, 5140, 3, -1, 5230}, {5140, 5230, 4, 1, 5140},
    {5230, 5320, 5, -1, 5410}, {5320, 5410, 6, 1, 5320},
};

void SpiralArms(GameState& s) {
    const int f = s.stageFrame;
    for (const SpiralWindow& w : kSpiralWindows) {
        if (!Within(f, w.from, w.to)) continue;
        for (int arm = 0; arm < w.arms; ++arm) {
            const int o = 3 * arm;
            const double angle = DegToRad(3 * w.sense * (f - w.anchor - o));
            SpawnEnemyBullet(s, s.bossX, s.bossY, 1, angle, bullet::kRedOrb + arm, 0.0, 0.1, 8);
        }
    }
}

// P3: three-way fans from the two top corners, aimed at the craft.
void CornerFans(GameState& s) {
    FireFanDeg(s, 0, 0, bullet::kSquare, 4, AimFrom(s, 0, 0), -15, 15, 3);
    FireFanDeg(s, 360, 0, bullet::kSquare, 4, AimFrom(s, 360, 0), -15, 15, 3);
}

// P4: a fast ring slowing to 2 interleaved with a slow one speeding up to 5.
void DoubleRing(GameState& s) {
    const int r = GetRand(3);
    for (int a = r; a < 360; a += 4) {
        SpawnEnemyBullet(s, s.bossX, s.bossY, 5.75, DegToRad(a), bullet::kCross, 0.0, -0.05, 2);
        SpawnEnemyBullet(s, s.bossX, s.bossY, 2, DegToRad(a + 2), bullet::kCross, 0.0, 0.05, 5);
    }
}

// P5: a five-pointed star of bullets from a random point near the boss; the five
// directions span 420 degrees, so the first and last lie 60 degrees apart.
void Star(GameState& s) {
    const int m = GetRand(60) + 60;
    const double y = s.bossY - 80 + GetRand(160);
    const double x = s.bossX - 80 + GetRand(160);
    FireFanDeg(s, x, y, bullet::kPaleOrb, 4.5, 0.0, m - 210, 105, 5);
}

void Phase1(GameState& s) {
    const int f = s.stageFrame;
    OuterRain(s);
    SpiralArms(s);
    if (Within(f, 4960, 5410) && f % 15 == 0) CornerFans(s);
    if (Within(f, 5450, 6000) && f % 40 == 0) DoubleRing(s);
    if (f >= 6051) Star(s);
}

// Q3: three rings of twelve around the boss that drift off whole, each its own way.
void TripleRing(GameState& s, int t) {
    const double outer = SpinAngle(t, 7);
    const double middle = SpinAngle(t, -13);
    const double inner = SpinAngle(t, 17);
    for (int o = 0; o < 360; o += 30) {
        double sn, c;
        SinCos(DegToRad(o), sn, c);
        SpawnEnemyBullet(s, s.bossX + 60 * c, s.bossY + 60 * sn, 4, outer, bullet::kSquare);
        SpawnEnemyBullet(s, s.bossX + 40 * c, s.bossY + 40 * sn, 4, middle, bullet::kSquare);
        SpawnEnemyBullet(s, s.bossX + 20 * c, s.bossY + 20 * sn, 4, inner, bullet::kSquare);
    }
}

void Phase2(GameState& s) {
    if (s.bossPhase == 0) {
        ChangeBossPhase(s);
        // The escorts drift 79.2 px out to either side; from then on they pin
        // themselves beside the boss.
        SpawnEnemy(s, enemy::kEscortRight, s.bossX, s.bossY, Turning(0.8, 0, 100, 0, 0));
        SpawnEnemy(s, enemy::kEscortLeft, s.bossX, s.bossY, Turning(0.8, 180, 100, 0, 0));
    }
    const int t = s.bossTimer;
    const int p = t % kEscortCycle;
    const double x = s.bossX;
    const double y = s.bossY;
    if (Within(p, 100, 500) && t % 30 == 0)
        FireFanDeg(s, x, y, bullet::kCog, 3, 0.0, GetRand(10) - 175, 10, 36);
    if (Within(p, 500, 1200) && t % 80 == 0) {
        FireFanDeg(s, x, y, bullet::kShard, 3, 0.0, GetRand(20) - 171, 18, 20);
        FireFanDeg(s, x, y, bullet::kShard, 2, 0.0, GetRand(20) - 171, 18, 20);
    }
    if (Within(p, 1280, 1800) && t % 10 == 0) TripleRing(s, t);
    if (Within(p, 2100, 2950) && t % 15 == 0) {
        FireFanDeg(s, x, y, bullet::kDiamond, 3, BossAim(s), -49, 7, 15);
        FireFanDeg(s, x, y, bullet::kComet, 2, 0.0, -180, 3, 61);
    }
}

// A ring of eight minions at a random offset, moving out at 1.5; with a swerve they
// turn by that many degrees at age 60.
void ReleaseMinions(GameState& s, int swerve) {
    for (int a = GetRand(44); a < 360; a += 45) {
        const EnemyMotion motion =
            swerve == 0 ? Straight(1.5, a) : Turning(1.5, a, 60, 1.5, a + swerve);
        SpawnEnemy(s, enemy::kMinion, s.bossX, s.bossY, motion);
    }
}

// The boss fires nothing itself in phase 3; three waves of minions per 320 frames
// do the shooting.
void Phase3(GameState& s) {
    if (s.bossPhase == 1) {
        ChangeBossPhase(s);
        GlideBossTo(s, 180, 150, 60);
    } else {
        if (s.bossTimer == 60) StopBoss(s);
        if (s.bossTimer % kMinionCycle == 100) ReleaseMinions(s, 0);
    }
    const int t = s.bossTimer;
    if (t % kMinionCycle == 200) ReleaseMinions(s, 90);
    if (t % kMinionCycle == 300) ReleaseMinions(s, -90);
}

void RunBoss(GameState& s) {
    if (s.bossHp > kPhase2Hp)
        Phase1(s);
    else if (s.bossHp > kPhase3Hp)
        Phase2(s);
    else if (s.bossHp > 0)
        Phase3(s);
}

}  // namespace

bool RunStage3Script(GameState& s) {
    RunWaves(s);
    if (!AdvanceBossEntry(s, kBossEntry)) return false;
    RunBoss(s);
    return true;
}
