// The stage 3 script: timeline spots where rule order and random draws matter, the
// boss's rise, the phase thresholds, the P2 spirals' shared frames, phase 2's cycle
// with its escorts one frame behind, phase 3's minions, and the lack of a timeout.
#include <cmath>

#include "app/play_frame.h"
#include "platform/kit.h"
#include "projectile/bullet_pool.h"
#include "stage/stage.h"
#include "stage/stage_scripts.h"
#include "tests/support/stage_script_fixture.h"

namespace {

class Stage3Test : public StageScriptTest {
protected:
    void SetUp() override {
        StageScriptTest::SetUp();
        EnterStage(3, RunStage3Script, 250000, 123);
    }

    bool BossAt(int hp, int phase, int timer, int f = 7000) {
        return StageScriptTest::BossAt(hp, phase, timer, f);
    }
};

// f == 100 fires two rules in order; f == 250 places the type 9 before the type 6.
TEST_F(Stage3Test, TimelineOrderWithinAFrame) {
    ScriptAt(100);
    EXPECT_EQ(s().enemyType[0], 12);
    EXPECT_EQ(s().enemyTurnFrame[0], 30);
    EXPECT_EQ(s().enemySpeed1[0], 3);
    EXPECT_EQ(s().enemySpeed2[0], 4);
    EXPECT_NEAR(s().enemyAngle2[0], Deg(90), 1e-12);
    EXPECT_EQ(s().enemyType[1], 2);
    EXPECT_EQ(s().enemyX[1], 270);

    ClearEnemies(s());
    ScriptAt(250);
    EXPECT_EQ(s().enemyType[0], 9);
    EXPECT_EQ(s().enemySpeed2[0], -1);
    EXPECT_EQ(s().enemyType[1], 6);
    EXPECT_NEAR(s().enemyAngle2[1], Deg(30), 1e-12);
}

// Where one rule draws twice, the speed comes first; the paired type 18s draw the
// second x only after the first is placed, and the first is aimed at the craft.
TEST_F(Stage3Test, RandomDrawOrder) {
    headless::QueueRand({1, 100});
    ScriptAt(2200);  // the f % 55 rule
    ASSERT_EQ(s().enemyType[0], 12);
    EXPECT_EQ(s().enemyX[0], 130);
    EXPECT_EQ(s().enemySpeed2[0], 2);

    ClearEnemies(s());
    s().playerX = 40;
    s().playerY = 400;
    headless::QueueRand({10, 20});
    ScriptAt(3150);
    ASSERT_EQ(s().enemyType[0], 18);
    EXPECT_EQ(s().enemyX[0], 40);
    EXPECT_NEAR(s().enemyAngle2[0], Deg(90), 1e-12);  // straight down at the craft
    ASSERT_EQ(s().enemyType[1], 18);
    EXPECT_EQ(s().enemyX[1], 50);
    EXPECT_NEAR(s().enemyAngle2[1], Deg(90), 1e-12);
}

// The last waves: darts from the left at 4300 and the type 19 after them.
TEST_F(Stage3Test, LastEnemyAt4300) {
    ScriptAt(4300);
    EXPECT_EQ(s().enemyType[0], 13);
    EXPECT_EQ(s().enemySpeed2[0], 18);
    EXPECT_EQ(s().enemyType[1], 19);
    EXPECT_EQ(s().enemyTurnFrame[1], 50);
    for (int f = 4301; f < 4800; ++f) ScriptAt(f);
    EXPECT_EQ(CountEnemies(s(), 13) + CountEnemies(s(), 19), 2);
}

// The boss rises from the bottom edge at 3 px per frame, and the rain starts at
// once from a line that climbs with it.
TEST_F(Stage3Test, BossRisesFromTheBottomEdge) {
    EXPECT_FALSE(ScriptAt(4800));
    EXPECT_EQ(s().bossHp, 250000);
    EXPECT_EQ(s().bossHpMax, 250000);
    EXPECT_EQ(s().bossX, 180);
    EXPECT_EQ(s().bossY, 480);
    EXPECT_DOUBLE_EQ(s().bossSpeed, 3);
    EXPECT_NEAR(s().bossAngle, Deg(-90), 1e-12);
    EXPECT_GT(s().effectKind[0], 0);  // the burst at the bottom edge
    EXPECT_EQ(CountBullets(s()), 0);

    EXPECT_TRUE(ScriptAt(4801));
    ASSERT_EQ(CountBullets(s()), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s().bulletY[i], 477) << i;
    ScriptAt(4920);
    EXPECT_EQ(s().bossSpeed, 0);
}

// P1's six bullets: for each speed, the left strip then the right, each drawing its
// angle before its x.
TEST_F(Stage3Test, RainDrawsAngleBeforeX) {
    headless::QueueRand({0, 90, 10, 0});
    BossAt(200000, 0, 0, 5000);
    EXPECT_NEAR(s().bulletAngle[0], Deg(85), 1e-12);
    EXPECT_EQ(s().bulletX[0], 90);
    EXPECT_EQ(s().bulletY[0], 0);
    EXPECT_EQ(s().bulletSpeed[0], 5);
    EXPECT_NEAR(s().bulletAngle[1], Deg(95), 1e-12);
    EXPECT_EQ(s().bulletX[1], 270);
    EXPECT_EQ(s().bulletSpeed[5], 7);
}

int SpiralBullets(const GameState& s) {
    int n = 0;
    for (int i = 0; i < kBulletCap; ++i) n += s.bulletKind[i] != 0 && s.bulletAccel[i] == 0.1;
    return n;
}

// Neighbouring spiral windows share their end frames, where both fire.
TEST_F(Stage3Test, SpiralWindowsShareTheirEnds) {
    const int cases[][2] = {{4959, 0}, {4960, 2}, {5049, 2},  {5050, 5}, {5051, 3},
                            {5140, 7}, {5230, 9}, {5320, 11}, {5410, 6}, {5411, 0}};
    for (const auto& c : cases) {
        ClearBullets(s());
        BossAt(200000, 0, 0, c[0]);
        EXPECT_EQ(SpiralBullets(s()), c[1]) << "f = " << c[0];
    }
}

// On 5050 the first window's two arms go first, then the second window's three,
// turning the other way.
TEST_F(Stage3Test, SpiralArmsOnASharedFrame) {
    BossAt(200000, 0, 0, 5050);
    const int kinds[] = {1, 2, 1, 2, 3};
    const double angles[] = {Deg(270), Deg(261), Deg(180), Deg(189), Deg(198)};
    for (int k = 0; k < 5; ++k) {
        const int slot = 6 + k;  // after the rain
        EXPECT_EQ(s().bulletKind[slot], kinds[k]) << k;
        EXPECT_NEAR(s().bulletAngle[slot], angles[k], 1e-12) << k;
        EXPECT_EQ(s().bulletSpeed[slot], 1) << k;
        EXPECT_EQ(s().bulletSpeedLimit[slot], 8) << k;
    }
}

struct ThresholdCase {
    const char* what;
    int hp;
    int phase;
    int phaseAfter;
    int escorts;
};

TEST_F(Stage3Test, PhaseThresholds) {
    const ThresholdCase cases[] = {
        {"above 160000 phase 1", 160001, 0, 0, 0},
        {"at 160000 the escorts come", 160000, 0, 1, 2},
        {"above 50000 still phase 2", 50001, 1, 1, 0},
        {"at 50000 phase 3", 50000, 1, 2, 0},
    };
    for (const ThresholdCase& c : cases) {
        ClearEnemies(s());
        BossAt(c.hp, c.phase, 777);
        EXPECT_EQ(s().bossPhase, c.phaseAfter) << c.what;
        EXPECT_EQ(CountEnemies(s(), 20) + CountEnemies(s(), 21), c.escorts) << c.what;
    }
}

// The second phase change clears, restarts T and glides to (180, 150) in 60 moves;
// the first spawns the escorts at the boss's centre, drifting apart until age 100.
TEST_F(Stage3Test, PhaseChanges) {
    BossAt(160000, 0, 777);
    EXPECT_EQ(s().bossTimer, 0);
    EXPECT_EQ(s().bossSpeed, 0);
    ASSERT_EQ(s().enemyType[0], 20);
    ASSERT_EQ(s().enemyType[1], 21);
    EXPECT_EQ(s().enemyX[0], 180);
    EXPECT_EQ(s().enemyY[1], 123);
    EXPECT_EQ(s().enemySpeed1[0], 0.8);
    EXPECT_NEAR(s().enemyAngle1[1], Deg(180), 1e-12);
    EXPECT_EQ(s().enemyTurnFrame[1], 100);
    EXPECT_EQ(s().enemySpeed2[1], 0);

    for (int i = 0; i < 30; ++i) s().bulletKind[i] = 21;
    SyncBulletPool(s());
    BossAt(50000, 1, 777);
    EXPECT_EQ(s().bossTimer, 0);
    EXPECT_EQ(CountBullets(s()), 0);
    EXPECT_DOUBLE_EQ(s().bossSpeed, 27.0 / 60);
    EXPECT_NEAR(s().bossAngle, Deg(90), 1e-12);
    s().bossTimer = 60;
    ScriptAt(7001);
    EXPECT_EQ(s().bossSpeed, 0);
}

struct CycleCase {
    int timer;
    int kind;
    int count;
};

// Phase 2's own patterns on the 3000-frame cycle of T.
TEST_F(Stage3Test, EscortPhaseCycle) {
    const CycleCase cases[] = {
        {99, 0, 0},     {120, 23, 36},  {510, 23, 0},   {560, 12, 40},  {1250, 0, 0},
        {1280, 21, 36}, {2100, 11, 15}, {2100, 33, 61}, {3120, 23, 36},
    };
    for (const CycleCase& c : cases) {
        ClearBullets(s());
        BossAt(100000, 1, c.timer);
        EXPECT_EQ(CountBullets(s(), c.kind), c.count) << "T = " << c.timer << " kind " << c.kind;
    }
}

// Phase 3: eight minions at T % 320 == 100 flying straight, then at 200 and 300 two
// rings that swerve a quarter turn either way at age 60.
TEST_F(Stage3Test, MinionRings) {
    struct {
        int timer;
        int swerve;
    } const waves[] = {{100, 0}, {200, 90}, {300, -90}, {420, 0}};
    for (const auto& w : waves) {
        ClearEnemies(s());
        headless::QueueRand({44});
        BossAt(40000, 2, w.timer);
        ASSERT_EQ(CountEnemies(s(), 22), 8) << w.timer;
        EXPECT_NEAR(s().enemyAngle2[7], Deg((359 + w.swerve) % 360), 1e-12) << w.timer;
        EXPECT_EQ(s().enemyTurnFrame[0], w.swerve == 0 ? 0 : 60) << w.timer;
        EXPECT_NEAR(s().enemyAngle1[0], w.swerve == 0 ? 0 : Deg(44), 1e-12) << w.timer;
    }
    ClearEnemies(s());
    BossAt(40000, 2, 150);
    EXPECT_EQ(CountEnemies(s(), 22), 0);
}

// No timeout in stage 3: a boss left alone for any time loses nothing.
TEST_F(Stage3Test, NoTimeout) {
    BossAt(200000, 0, 100000);
    EXPECT_EQ(s().bossHp, 200000);
    BossAt(100000, 1, 100000);
    EXPECT_EQ(s().bossHp, 100000);
    EXPECT_EQ(CountBullets(s(), 33), 0);
}

// Through whole frames: frame k of phase 2 runs the script with T = k - 1 and then
// the escorts with B = k, so the escorts' first volley (B = 100) comes in frame 100
// and the boss's first ring (T = 120) in frame 121.
TEST_F(Stage3Test, EscortsRunOneFrameAheadOfTheBossScript) {
    s().stageFrame = 6999;
    s().bossX = 180;
    s().bossY = 123;
    s().bossHp = 160000;
    s().bossHpMax = 250000;
    s().bossTimer = 500;
    int firstVolley = 0;
    int firstRing = 0;
    for (int frame = 1; frame <= 121; ++frame) {
        s().invincible = 1000;  // a hit would clear the bullets we look for
        PlayFrame();
        ASSERT_EQ(s().enemyType[0], 20);
        EXPECT_EQ(s().enemyAge[0], s().bossTimer);
        if (firstVolley == 0 && CountBullets(s(), 32) > 0) firstVolley = frame;
        if (firstRing == 0 && CountBullets(s(), 23) > 0) firstRing = frame;
    }
    EXPECT_EQ(firstVolley, 100);
    EXPECT_EQ(firstRing, 121);
}

}  // namespace
