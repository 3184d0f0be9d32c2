// The stage 2 script: its timeline at chosen frames, the boss's arrival, the
// phase thresholds, the quickening ring, the climb for A6 and the timeout.
#include <cmath>

#include "projectile/bullet_pool.h"
#include "stage/stage_scripts.h"
#include "tests/support/stage_script_fixture.h"

namespace {

class Stage2Test : public StageScriptTest {
protected:
    void SetUp() override {
        StageScriptTest::SetUp();
        EnterStage(2, RunStage2Script, 200000, 99);
    }

    bool BossAt(int hp, int phase, int timer) {
        return StageScriptTest::BossAt(hp, phase, timer, 5000);
    }
};

// 100 % 20 is 0, not 10: the first type 7 comes at 110.
TEST_F(Stage2Test, FirstEnemyAt110) {
    for (int f = 1; f < 110; ++f) ScriptAt(f);
    EXPECT_EQ(CountEnemies(s()), 0);
    headless::QueueRand({123});
    ScriptAt(110);
    ASSERT_EQ(s().enemyType[0], 7);
    EXPECT_EQ(s().enemyX[0], 123);
    EXPECT_EQ(s().enemyY[0], 0);
    EXPECT_EQ(s().enemySpeed2[0], 4);
    EXPECT_NEAR(s().enemyAngle2[0], Deg(90), 1e-12);
}

// The pickup of kind 3 comes at 2200; the weaving pairs start at 2205, the first
// multiple of 9 in their stretch.
TEST_F(Stage2Test, PickupBeforeTheFirstWeavingPair) {
    ScriptAt(2200);
    EXPECT_EQ(s().pickupKind[0], 3);
    EXPECT_EQ(s().pickupX[0], 180);
    EXPECT_EQ(CountEnemies(s()), 0);
    for (int f = 2201; f < 2205; ++f) ScriptAt(f);
    EXPECT_EQ(CountEnemies(s()), 0);
    ScriptAt(2205);
    EXPECT_EQ(s().enemyType[0], 11);
    EXPECT_EQ(s().enemyType[1], 11);
    EXPECT_EQ(CountEnemies(s()), 2);
}

TEST_F(Stage2Test, WeavingColumnsStayInTheirLanes) {
    for (int f = 2205; f <= 2800; f += 9) {
        ClearEnemies(s());
        ScriptAt(f);
        ASSERT_EQ(CountEnemies(s()), 2) << f;
        EXPECT_GE(s().enemyX[0], 30) << f;
        EXPECT_LE(s().enemyX[0], 90) << f;
        EXPECT_GE(s().enemyX[1], 270) << f;
        EXPECT_LE(s().enemyX[1], 330) << f;
        for (int i = 0; i < 2; ++i) {
            EXPECT_GE(s().enemyY[i], 0) << f;
            EXPECT_LE(s().enemyY[i], 20) << f;
        }
        // The two columns bob in opposite senses.
        EXPECT_NEAR(s().enemyY[0] + s().enemyY[1], 20, 1e-9) << f;
    }
}

TEST_F(Stage2Test, LastLanesRiseFromTheBottomEdge) {
    ScriptAt(3252);  // 3250 is not a multiple of 3
    ASSERT_EQ(CountEnemies(s()), 2);
    EXPECT_EQ(s().enemyX[0], 30);
    EXPECT_EQ(s().enemyX[1], 330);
    EXPECT_EQ(s().enemyY[1], 480);
    EXPECT_EQ(s().enemySpeed2[1], 10);
    EXPECT_NEAR(s().enemyAngle2[1], Deg(-90), 1e-12);
}

// The arrival frame places the boss and ends without UpdateBoss; the boss script
// runs from the next frame, and the entry stops at 3700.
TEST_F(Stage2Test, BossArrivesAt3600) {
    EXPECT_FALSE(ScriptAt(3599));
    EXPECT_FALSE(ScriptAt(3600));
    EXPECT_EQ(s().bossHp, 200000);
    EXPECT_EQ(s().bossHpMax, 200000);
    EXPECT_EQ(s().bossX, 180);
    EXPECT_EQ(s().bossY, 0);
    EXPECT_EQ(s().bossSpeed, 1);
    EXPECT_TRUE(ScriptAt(3601));
    EXPECT_EQ(s().bossSpeed, 1);
    ScriptAt(3700);
    EXPECT_EQ(s().bossSpeed, 0);
    EXPECT_EQ(s().bossAngle, 0);
}

struct ThresholdCase {
    const char* what;
    int hp;
    int phase;
    int timer;
    int phaseAfter;
    int bullets;
};

TEST_F(Stage2Test, PhaseThresholdsAndTheQuickeningRing) {
    const ThresholdCase cases[] = {
        {"above 70000: A1 at T 100", 70001, 0, 100, 0, 20},
        {"at 70000: the phase change fires nothing", 70000, 0, 100, 1, 0},
        {"phase B at 70000, 60-frame ring", 70000, 1, 120, 1, 90},
        {"above 50000 the ring skips T 80", 50001, 1, 80, 1, 0},
        {"at 50000 the 40-frame ring", 50000, 1, 80, 1, 90},
        {"above 30000 the ring skips T 100", 30001, 1, 100, 1, 0},
        {"at 30000 the 20-frame ring", 30000, 1, 100, 1, 90},
        {"T 60 stops the glide, no ring", 30000, 1, 60, 1, 0},
        {"T below 60, no ring", 30000, 1, 40, 1, 0},
        {"at 0 nothing", 0, 1, 100, 1, 0},
    };
    for (const ThresholdCase& c : cases) {
        ClearBullets(s());
        BossAt(c.hp, c.phase, c.timer);
        EXPECT_EQ(s().bossPhase, c.phaseAfter) << c.what;
        EXPECT_EQ(CountBullets(s()), c.bullets) << c.what;
    }
}

// The change clears every bullet, restarts the timer and sends the boss down to
// (180, 200) in 60 moves.
TEST_F(Stage2Test, PhaseChangeClearsAndGlidesDown) {
    for (int i = 0; i < 50; ++i) s().bulletKind[i * 7] = 1;
    SyncBulletPool(s());
    BossAt(70000, 0, 1234);
    EXPECT_EQ(CountBullets(s()), 0);
    EXPECT_EQ(s().bossTimer, 0);
    EXPECT_DOUBLE_EQ(s().bossSpeed, 101.0 / 60);
    EXPECT_NEAR(s().bossAngle, Deg(90), 1e-12);
    BossAt(70000, 1, 60);
    EXPECT_EQ(s().bossSpeed, 0);
}

// The ring: 90 bullets 4 degrees apart from a random start, 20 px out, heading
// through the centre and slowing to 1.
TEST_F(Stage2Test, CrossingRingShape) {
    headless::QueueRand({3});
    BossAt(60000, 1, 120);
    ASSERT_EQ(CountBullets(s(), 21), 90);
    EXPECT_NEAR(s().bulletX[0], 180 + 20 * std::cos(Deg(3)), 1e-9);
    EXPECT_NEAR(s().bulletY[0], 99 + 20 * std::sin(Deg(3)), 1e-9);
    EXPECT_NEAR(s().bulletAngle[0], Deg(183), 1e-12);
    EXPECT_EQ(s().bulletSpeed[0], 7.5);
    EXPECT_EQ(s().bulletAccel[0], -0.125);
    EXPECT_EQ(s().bulletSpeedLimit[0], 1);
    EXPECT_NEAR(s().bulletAngle[89], Deg(179), 1e-12);
}

// Phase A's climb: up to (180, 40) at T 1800, stopped at 1900, the orbit shots from
// 1950, and back to (180, 100) at 2900.
TEST_F(Stage2Test, ClimbForTheOrbitShots) {
    BossAt(150000, 0, 1800);
    EXPECT_DOUBLE_EQ(s().bossSpeed, 0.59);
    EXPECT_NEAR(s().bossAngle, Deg(-90), 1e-12);
    BossAt(150000, 0, 1900);
    EXPECT_EQ(s().bossSpeed, 0);
    ClearBullets(s());
    BossAt(150000, 0, 1950);
    EXPECT_EQ(CountBullets(s(), 21), 2);
    EXPECT_EQ(CountBullets(s(), 32), 8);
    s().bossY = 40;
    s().bossTimer = 2900 + 3000;
    ScriptAt(5000);
    EXPECT_DOUBLE_EQ(s().bossSpeed, 1);
}

// Past T 8000 the boss rains 108 bullets a frame and loses 200 hit points; the rule
// looks at T alone, so it also runs while the clear sequence does.
TEST_F(Stage2Test, TimeoutAfter8000) {
    BossAt(100000, 0, 8000);
    EXPECT_EQ(CountBullets(s(), 33), 0);
    EXPECT_EQ(s().bossHp, 100000);

    headless::QueueRand({7});
    BossAt(100000, 0, 8001);
    ASSERT_EQ(CountBullets(s(), 33), 108);
    EXPECT_EQ(s().bossHp, 99800);
    EXPECT_EQ(s().bulletX[0], 7);
    EXPECT_EQ(s().bulletY[0], 0);
    EXPECT_NEAR(s().bulletAngle[0], Deg(89), 1e-12);
    EXPECT_EQ(s().bulletSpeed[0], 8);
    EXPECT_EQ(s().bulletX[107], 247);
    EXPECT_NEAR(s().bulletAngle[107], Deg(91), 1e-12);
    EXPECT_EQ(s().bulletSpeed[107], 10.75);

    ClearBullets(s());
    BossAt(0, 1, 9000);
    EXPECT_EQ(CountBullets(s(), 33), 108);
    EXPECT_EQ(s().bossHp, -200);
}

// The drain that brings the boss to 70000 changes its phase in the same call,
// clearing the rain just fired and restarting T, which ends the timeout.
TEST_F(Stage2Test, TimeoutDrainEndsInThePhaseChange) {
    BossAt(70200, 0, 8001);
    EXPECT_EQ(s().bossHp, 70000);
    EXPECT_EQ(s().bossPhase, 1);
    EXPECT_EQ(s().bossTimer, 0);
    EXPECT_EQ(CountBullets(s()), 0);
}

}  // namespace
