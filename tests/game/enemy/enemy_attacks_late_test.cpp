// The attacks of enemy types 12 to 22: what each fires and when, the escorts'
// windows and pinning on the boss's clock, and the self-destruction of escorts and
// minions as the boss weakens.
#include <cmath>
#include <vector>

#include "enemy/enemy_attacks.h"
#include "enemy/enemy_pool.h"
#include "projectile/bullets.h"
#include "tests/support/stage_script_fixture.h"

namespace {

class LateAttackTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame(1);
        // The craft straight below the enemy: every aim is 90 degrees.
        s().playerX = 180;
        s().playerY = 300;
        s().bossX = 180;
        s().bossY = 120;
        s().bossHp = 100000;
    }

    // One enemy in slot 0, as the enemy pass would hand it to its step.
    void Place(int type, int age, double x = 180, double y = 100, double heading = Deg(90)) {
        s().enemyType[0] = type;
        InitEnemySlot(s(), 0);
        s().enemyAge[0] = age;
        s().enemyX[0] = x;
        s().enemyY[0] = y;
        s().enemyAngle2[0] = heading;
    }

    int Fire(int type, int age) {
        Place(type, age);
        RunEnemyAttack(s(), 0);
        return CountBullets(s());
    }
};

struct Bullet {
    int kind;
    double speed;
    double angle;
};

struct PatternCase {
    const char* name;
    int type;
    int age;
    int stageFrame;
    std::vector<int> rands;
    int count;
    Bullet first;  // slot 0
    Bullet last;   // slot count - 1
    double firstAccel;
    double firstLimit;
};

class LatePatternTest : public LateAttackTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(LatePatternTest, FiresItsPattern) {
    const PatternCase& c = GetParam();
    s().stageFrame = c.stageFrame;
    headless::QueueRand(c.rands);
    EXPECT_EQ(Fire(c.type, c.age), c.count);
    if (c.count == 0) return;
    const int last = c.count - 1;
    EXPECT_EQ(s().bulletKind[0], c.first.kind);
    EXPECT_DOUBLE_EQ(s().bulletSpeed[0], c.first.speed);
    EXPECT_NEAR(s().bulletAngle[0], c.first.angle, 1e-9);
    EXPECT_EQ(s().bulletKind[last], c.last.kind);
    EXPECT_DOUBLE_EQ(s().bulletSpeed[last], c.last.speed);
    EXPECT_NEAR(s().bulletAngle[last], c.last.angle, 1e-9);
    EXPECT_DOUBLE_EQ(s().bulletAccel[0], c.firstAccel);
    EXPECT_DOUBLE_EQ(s().bulletSpeedLimit[0], c.firstLimit);
}

const PatternCase kPatterns[] = {
    {"RingAndFansAt30", 12, 30, 1, {}, 66, {22, 3.5, Deg(-174)}, {6, 4.2, Deg(115)}, 0, 0},
    {"NothingAt29", 12, 29, 1, {}, 0, {}, {}, 0, 0},
    {"NothingAt31", 12, 31, 1, {}, 0, {}, {}, 0, 0},
    {"StreamAtAge1", 13, 1, 1, {}, 1, {31, 2, Deg(90)}, {31, 2, Deg(90)}, 0.1, 8},
    {"StreamAtAge29", 13, 29, 1, {}, 1, {31, 2, Deg(90)}, {31, 2, Deg(90)}, 0.1, 8},
    {"StreamEndsAt30", 13, 30, 1, {}, 0, {}, {}, 0, 0},
    {"SlowRingAt30", 14, 30, 1, {}, 36, {21, 1.5, Deg(-175)}, {21, 1.5, Deg(175)}, 0, 0},
    {"SpiralOnClockZero", 15, 5, 0, {}, 1, {33, 4, Deg(-40)}, {33, 4, Deg(-40)}, 0, 0},
    {"SpiralOnRisingClock", 15, 5, 10, {}, 1, {33, 4, Deg(40)}, {33, 4, Deg(40)}, 0, 0},
    // sin of 180 degrees in doubles is a hair above 0: frame 60 still turns forward.
    {"SpiralAtHalfTurn", 15, 5, 60, {}, 1, {33, 4, Deg(40)}, {33, 4, Deg(40)}, 0, 0},
    {"SpiralOnFallingClock", 15, 50, 70, {}, 1, {33, 4, Deg(-40)}, {33, 4, Deg(-40)}, 0, 0},
    {"SprayerQuietAt10", 16, 10, 20, {}, 0, {}, {}, 0, 0},
    {"SprayerAt11", 16, 11, 1, {45}, 6, {1, 4, Deg(45)}, {6, 4, Deg(45)}, 0.01, 8},
    {"SprayerFanOnClock", 16, 11, 20, {45}, 11, {1, 4, Deg(45)}, {32, 5, Deg(130)}, 0.01, 8},
    {"FourWayOnClock", 17, 3, 25, {}, 4, {31, 4, Deg(52.5)}, {31, 4, Deg(127.5)}, 0, 0},
    {"FourWayOffClock", 17, 5, 26, {}, 0, {}, {}, 0, 0},
    {"ExhaustLowDraw", 18, 7, 1, {0}, 1, {31, 4, Deg(250)}, {31, 4, Deg(250)}, -0.125, -4},
    {"ExhaustHighDraw", 18, 7, 1, {40}, 1, {31, 4, Deg(290)}, {31, 4, Deg(290)}, -0.125, -4},
    {"FourGroups",
     19,
     7,
     1,
     {0, 0, 1, 1, 2, 2, 90, 5},
     16,
     {21, 2.0, -1.5},
     {21, 4.5, Deg(90) - 1.5 + 3},
     0,
     0},
};

INSTANTIATE_TEST_SUITE_P(Types12To19, LatePatternTest, ::testing::ValuesIn(kPatterns),
                         [](const auto& info) { return std::string(info.param.name); });

// The twin fans leave 20 px either side of the enemy, parallel because both aim
// from its centre.
TEST_F(LateAttackTest, TwinFansAreParallelFromBothSides) {
    s().playerX = 280;  // off to the side, so a per-point aim would differ
    ASSERT_EQ(Fire(12, 30), 66);
    for (int k = 0; k < 6; ++k) {
        const int right = 30 + 6 * k;
        const int left = right + 3;
        EXPECT_EQ(s().bulletX[right], 200);
        EXPECT_EQ(s().bulletX[left], 160);
        EXPECT_EQ(s().bulletKind[left], k + 1);
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(s().bulletAngle[right + n], s().bulletAngle[left + n]) << k << " " << n;
    }
}

// Each of the four groups draws its direction, then its speed step.
TEST_F(LateAttackTest, FourGroupsDrawDirectionBeforeSpeed) {
    headless::QueueRand({180, 5, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(Fire(19, 1), 16);
    EXPECT_DOUBLE_EQ(s().bulletSpeed[0], 3.0);
    EXPECT_NEAR(s().bulletAngle[0], Deg(180) - 1.5, 1e-12);
    EXPECT_NEAR(s().bulletAngle[1], Deg(180) - 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(s().bulletSpeed[4], 2.5);
}

class EscortTest : public LateAttackTest {
protected:
    // Both escorts beside the boss, as its phase change leaves them.
    void SpawnBothEscorts() {
        for (int slot = 0; slot < 2; ++slot) {
            s().enemyType[slot] = 20 + slot;
            InitEnemySlot(s(), slot);
            s().enemyX[slot] = 180;
            s().enemyY[slot] = 120;
        }
    }

    int FireAt(int type, int bossTimer) {
        s().bossTimer = bossTimer;
        return Fire(type, bossTimer);
    }
};

struct WindowCase {
    int bossTimer;
    int type20;  // bullets fired by a type 20
    int type21;  // by a type 21
};

TEST_F(EscortTest, WindowsOfTheCycle) {
    const WindowCase cases[] = {
        {99, 0, 0},      // before W1
        {105, 0, 3},     // W1, the left escort's turn
        {110, 3, 0},     // W1, the right escort's
        {500, 3, 0},     // end of W1; 500 % 8 is 4, so no W2
        {504, 12, 12},   // W2
        {1250, 0, 0},    // gap
        {1280, 24, 24},  // W3
        {1902, 7, 7},    // W4
        {2160, 14, 14},  // W4 and W5 share this frame
        {2970, 7, 7},    // end of W5
        {2973, 0, 0},    // gap at the end of the cycle
        {3105, 0, 3},    // the cycle repeats
        {3110, 3, 0},
    };
    for (const WindowCase& c : cases) {
        ClearEnemyBullets(s());
        EXPECT_EQ(FireAt(20, c.bossTimer), c.type20) << "B = " << c.bossTimer;
        ClearEnemyBullets(s());
        EXPECT_EQ(FireAt(21, c.bossTimer), c.type21) << "B = " << c.bossTimer;
    }
}

// W2: twelve bullets of all six kinds, slow to fast, spread back over 11 degrees
// from bossTimer; the left escort's spray points the opposite way.
TEST_F(EscortTest, SprayFollowsTheTimerAndMirrors) {
    ASSERT_EQ(FireAt(20, 504), 12);
    EXPECT_EQ(s().bulletKind[0], 1);
    EXPECT_EQ(s().bulletKind[6], 1);
    EXPECT_EQ(s().bulletKind[11], 6);
    EXPECT_DOUBLE_EQ(s().bulletSpeed[0], 2.0);
    EXPECT_NEAR(s().bulletSpeed[11], 11 / 3.0 + 2, 1e-12);
    EXPECT_NEAR(s().bulletAngle[0], Deg(144), 1e-12);
    EXPECT_NEAR(s().bulletAngle[11], Deg(133), 1e-12);
    ClearEnemyBullets(s());
    ASSERT_EQ(FireAt(21, 504), 12);
    EXPECT_NEAR(s().bulletAngle[0], Deg(324), 1e-12);
}

// Up to B = 100 an escort is still drifting out; from 101 it sits 80 px beside the
// boss, and fires from there.
TEST_F(EscortTest, PinnedBesideTheBossAfter100) {
    for (int type : {20, 21}) {
        Place(type, 100, 190, 130);
        s().bossTimer = 100;
        RunEnemyAttack(s(), 0);
        EXPECT_EQ(s().enemyX[0], 190) << type;
        EXPECT_EQ(s().enemyY[0], 130) << type;
    }
    const double side[] = {80, -80};
    for (int type : {20, 21}) {
        Place(type, 101, 190, 130);
        s().bossTimer = 101;
        RunEnemyAttack(s(), 0);
        EXPECT_EQ(s().enemyX[0], 180 + side[type - 20]) << type;
        EXPECT_EQ(s().enemyY[0], 120) << type;
    }
    ClearEnemyBullets(s());
    Place(20, 110, 190, 130);
    s().bossTimer = 110;
    RunEnemyAttack(s(), 0);
    ASSERT_EQ(CountBullets(s()), 3);
    EXPECT_EQ(s().bulletX[0], 260);
    EXPECT_EQ(s().bulletY[0], 120);
    EXPECT_NEAR(s().bulletAngle[1], std::atan2(300 - 120, 180 - 260), 1e-12);
}

TEST_F(EscortTest, LeaveWhenTheBossFallsBelow50000) {
    for (int type : {20, 21}) {
        s().bossHp = 50000;
        FireAt(type, 1250);
        EXPECT_EQ(s().enemyHp[0], 30000) << type;
        s().bossHp = 49999;
        FireAt(type, 1250);
        EXPECT_EQ(s().enemyHp[0], 0) << type;
    }
}

// Both escorts are defeated in the same pass that sees the boss below 50000, each
// paying the bonus as a defeat.
TEST_F(EscortTest, BothDefeatedInOnePass) {
    SpawnBothEscorts();
    s().bossHp = 49999;
    s().multiplier = 7;
    UpdateEnemies(s());
    EXPECT_EQ(s().enemyType[0], 0);
    EXPECT_EQ(s().enemyType[1], 0);
    EXPECT_EQ(s().score, 14u);
}

struct MinionCase {
    int bossTimer;
    int bullets;
};

TEST_F(LateAttackTest, MinionFiresOnTheBossClock) {
    const MinionCase cases[] = {{0, 6}, {7, 0}, {15, 1}, {24, 2}, {40, 5}, {120, 6}};
    for (const MinionCase& c : cases) {
        ClearEnemyBullets(s());
        s().bossTimer = c.bossTimer;
        EXPECT_EQ(Fire(22, 50), c.bullets) << "B = " << c.bossTimer;
    }
}

// Heading straight down: the pair at 68.5 and 111.5 degrees, the three-way from
// -18 degrees, and the dart straight back up.
TEST_F(LateAttackTest, MinionPatternsTurnWithItsHeading) {
    s().bossTimer = 0;
    ASSERT_EQ(Fire(22, 50), 6);
    const double expected[] = {Deg(68.5), Deg(111.5), Deg(-18), Deg(90), Deg(198), Deg(-90)};
    const int kinds[] = {21, 21, 12, 12, 12, 31};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(s().bulletAngle[i], expected[i], 1e-12) << i;
        EXPECT_EQ(s().bulletKind[i], kinds[i]) << i;
    }
}

TEST_F(LateAttackTest, MinionDiesWithTheBossBelowZero) {
    s().bossTimer = 7;
    s().bossHp = 0;
    Fire(22, 50);
    EXPECT_EQ(s().enemyHp[0], 2000);
    s().bossHp = -1;
    Fire(22, 50);
    EXPECT_EQ(s().enemyHp[0], 0);
}

// A minion's defeat costs the boss 1000: when that takes it below zero, the
// minions in later slots go in the same pass, those in earlier slots next frame.
TEST_F(LateAttackTest, MinionDefeatChainsThroughLaterSlots) {
    for (int slot = 0; slot < 3; ++slot) {
        s().enemyType[slot] = 22;
        InitEnemySlot(s(), slot);
        s().enemyX[slot] = 100 + 50 * slot;
        s().enemyY[slot] = 200;
    }
    s().enemyHp[1] = 0;
    s().bossHp = 500;
    s().bossTimer = 7;
    UpdateEnemies(s());
    EXPECT_EQ(s().enemyType[0], 22);
    EXPECT_EQ(s().enemyType[1], 0);
    EXPECT_EQ(s().enemyType[2], 0);
    EXPECT_EQ(s().bossHp, -1500);
    UpdateEnemies(s());
    EXPECT_EQ(s().enemyType[0], 0);
    EXPECT_EQ(s().bossHp, -2500);
}

}  // namespace
