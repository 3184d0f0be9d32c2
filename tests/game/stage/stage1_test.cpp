// Stage 1: the wave timeline, the boss's arrival and entry, its two phases and the
// change between them, the timeout barrage, and the hand-over to stage 2.
#include <cmath>
#include <vector>

#include "projectile/bullet_pool.h"
#include "stage/stage.h"
#include "stage/stage_scripts.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

constexpr double kPi = 3.141592653589793;
double Deg(double degrees) { return degrees * kPi / 180.0; }

// Same direction on the circle.
::testing::AssertionResult SameDirection(double actual, double expected) {
    const double gap = std::remainder(actual - expected, 2 * kPi);
    if (std::fabs(gap) < 1e-12) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

class Stage1Test : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame(1);
    }

    int Live(const std::int32_t* kinds, int capacity) {
        int n = 0;
        for (int i = 0; i < capacity; ++i) n += kinds[i] != 0;
        return n;
    }
    int Bullets() { return Live(s().bulletKind, kBulletCap); }
    void ClearPools() {
        for (int& kind : s().bulletKind) kind = 0;
        for (int& kind : s().enemyType) kind = 0;
        for (int& kind : s().pickupKind) kind = 0;
        for (int& kind : s().effectKind) kind = 0;
        SyncBulletPool(s());
    }

    // The boss at its post after the entry, the craft straight below it, so the aim
    // is exactly down the screen.
    void BossAtPost(int hp, int phase, int timer) {
        s().bossX = 180.0;
        s().bossY = 99.0;
        s().bossSpeed = 0.0;
        s().bossAngle = 0.0;
        s().bossHp = hp;
        s().bossHpMax = 150000;
        s().bossPhase = phase;
        s().bossTimer = timer;
        s().playerX = 180.0;
        s().playerY = 300.0;
    }
};

// ---- The waves ----------------------------------------------------------------

struct Spawn {
    int type;
    double x, y, speed, degrees;
};

struct WaveFrame {
    int f;
    std::vector<int> rands;
    std::vector<Spawn> spawns;  // in slot order
};

TEST_F(Stage1Test, TheTimelineSpawnsItsRulesInTableOrder) {
    const WaveFrame cases[] = {
        {100, {}, {}},
        {105, {}, {{2, 160, 0, 2.0, 90}}},
        {250, {}, {{3, 360, 90, 1.5, 180}}},
        {300, {}, {{2, 90, 0, 2.0, 90}, {3, 0, 120, 1.5, 0}, {2, 230, 0, 2.0, 90}}},
        {315, {}, {{2, 300, 0, 2.5, 90}}},
        {600, {}, {{2, 230, 0, 2.0, 90}, {3, 0, 120, 3.0, 0}}},
        {655, {100}, {{4, 160, 0, 5.0, 90}}},
        {955, {30}, {{5, 0, 90, 5.0, 0}}},
        {1280, {}, {{6, 60, 0, 3.0, 90}, {6, 300, 0, 3.0, 90}}},
        {1310, {0}, {{3, 60, 0, 1.5, 90}}},
        // The direction is drawn before the x.
        {1605, {30, 180}, {{2, 270, 0, 3.0, 105}}},
        {2395, {240}, {{4, 300, 0, 5.0, 90}}},
    };
    for (const WaveFrame& c : cases) {
        SCOPED_TRACE(c.f);
        ClearPools();
        s().stageFrame = c.f;
        headless::QueueRand(c.rands);
        EXPECT_FALSE(RunStage1Script(s()));
        ASSERT_EQ(Live(s().enemyType, kEnemyCap), int(c.spawns.size()));
        for (int i = 0; i < int(c.spawns.size()); ++i) {
            const Spawn& e = c.spawns[i];
            EXPECT_EQ(s().enemyType[i], e.type);
            EXPECT_EQ(s().enemyX[i], e.x);
            EXPECT_EQ(s().enemyY[i], e.y);
            EXPECT_EQ(s().enemySpeed2[i], e.speed);
            EXPECT_TRUE(SameDirection(s().enemyAngle2[i], Deg(e.degrees)));
            EXPECT_EQ(s().enemyTurnFrame[i], 0);
            EXPECT_EQ(s().enemySpeed1[i], 0.0);
        }
    }
}

TEST_F(Stage1Test, TheWavesRunFrom105To2395WithOneRepairAt2250) {
    int enemies = 0, firstFrame = 0, lastFrame = 0;
    for (int f = 1; f < 2400; ++f) {
        ClearPools();
        s().stageFrame = f;
        EXPECT_FALSE(RunStage1Script(s()));
        const int spawned = Live(s().enemyType, kEnemyCap);
        if (spawned > 0 && firstFrame == 0) firstFrame = f;
        if (spawned > 0) lastFrame = f;
        enemies += spawned;
        EXPECT_EQ(Live(s().pickupKind, kPickupCap), f == 2250 ? 1 : 0) << f;
        if (f == 2250) {
            EXPECT_EQ(s().pickupKind[0], 2);
            EXPECT_EQ(s().pickupX[0], 180.0);
            EXPECT_EQ(s().pickupY[0], 0.0);
        }
    }
    EXPECT_EQ(firstFrame, 105);
    EXPECT_EQ(lastFrame, 2395);
    EXPECT_EQ(enemies, 149);
    EXPECT_EQ(s().bossTimer, 0);  // no boss yet
}

// ---- Arrival and entry --------------------------------------------------------

// Frame 2400 places the boss but neither attacks nor moves nor draws it; it is
// drawn from 2401, stops at (180, 99) on 2500, and first attacks with A2 at T = 102.
TEST_F(Stage1Test, TheBossArrivesAt2400IsFirstDrawnAt2401AndFirstFiresAtT102) {
    LoadStandInImages(s());
    s().stageFrame = 2399;
    s().playerX = 180.0;
    s().playerY = 300.0;
    headless::ClearDrawLog();
    UpdateStage(s());
    EXPECT_EQ(s().stageFrame, 2400);
    EXPECT_EQ(s().bossHp, 150000);
    EXPECT_EQ(s().bossHpMax, 150000);
    EXPECT_EQ(s().bossTimer, 0);
    EXPECT_EQ(s().bossPhase, 0);
    EXPECT_EQ(s().bossX, 180.0);
    EXPECT_EQ(s().bossY, 0.0);
    EXPECT_EQ(s().bossSpeed, 1.0);
    EXPECT_DOUBLE_EQ(s().bossAngle, kPi / 2);
    EXPECT_EQ(CountImages(s().images[img::graphic03]), 0);

    headless::ClearDrawLog();
    UpdateStage(s());
    EXPECT_EQ(s().bossTimer, 1);
    EXPECT_NEAR(s().bossY, 1.0, 1e-12);
    EXPECT_EQ(CountImages(s().images[img::graphic03]), 1);

    while (s().stageFrame < 2500) {
        UpdateStage(s());
        ASSERT_EQ(Bullets(), 0) << s().stageFrame;
    }
    EXPECT_NEAR(s().bossY, 99.0, 1e-9);
    EXPECT_EQ(s().bossSpeed, 0.0);
    EXPECT_EQ(s().bossAngle, 0.0);

    UpdateStage(s());  // T = 100
    UpdateStage(s());  // T = 101
    EXPECT_EQ(Bullets(), 0);
    UpdateStage(s());  // T = 102
    EXPECT_EQ(s().stageFrame, 2503);
    EXPECT_EQ(Bullets(), 18);
    EXPECT_EQ(s().bulletKind[0], 11);
    EXPECT_EQ(s().bulletSpeed[0], 5.0);
}

// ---- The boss's patterns ------------------------------------------------------

struct Shot {
    int index;
    int kind;
    double x, y, speed, angle;
};

struct PatternCase {
    const char* name;
    int hp;
    int phase;
    int t;
    int f;
    std::vector<int> rands;
    int count;
    std::vector<Shot> shots;
};

TEST_F(Stage1Test, EachBossPatternFiresItsBullets) {
    const double aim = kPi / 2;
    // B1 at f = 3065: the ring points sit at 207 and -163 degrees around the boss.
    const double p = Deg(207), q = Deg(-163);
    const PatternCase cases[] = {
        {"A1: fan left of the craft",
         150000,
         0,
         108,
         2600,
         {0},
         18,
         {{0, 11, 180, 99, 5.0, aim - Deg(101)}, {17, 11, 180, 99, 5.0, aim + Deg(1)}}},
        {"A2: fan right of the craft",
         150000,
         0,
         102,
         2600,
         {10},
         18,
         {{0, 11, 180, 99, 5.0, aim - Deg(1)}, {17, 11, 180, 99, 5.0, aim + Deg(101)}}},
        {"A3: four turning fans",
         150000,
         0,
         401,
         2600,
         {},
         34,
         {{0, 1, 200, 99, 4.0, Deg(308)},
          {8, 1, 200, 99, 4.0, Deg(404)},
          {9, 3, 200, 99, 4.0, Deg(128)},
          {18, 2, 160, 99, 4.0, Deg(-128)},
          {26, 4, 160, 99, 4.0, Deg(-308)},
          {33, 4, 160, 99, 4.0, Deg(-224)}}},
        {"A4: two slanted sheets",
         150000,
         0,
         1000,
         2600,
         {10, 360, 0, 7},
         40,
         {{0, 5, 360, 0, 15.0, Deg(126)}, {1, 5, 7, 0, 10.0, Deg(66)}}},
        {"A5: two barrage volleys",
         150000,
         0,
         1502,
         2600,
         {0, 120, 60, 60},
         10,
         {{0, 31, 240, 39, 6.0, 0.0},
          {2, 31, 240, 39, 6.0, aim},
          {4, 31, 240, 39, 6.0, kPi},
          {5, 31, 180, 99, 6.5, 0.0}}},
        {"A4 and A5 share T = 1500", 150000, 0, 1500, 2600, {}, 50, {}},
        {"A: quiet before T = 100", 150000, 0, 99, 2600, {}, 0, {}},
        {"A: quiet between A3 and A4", 150000, 0, 971, 2600, {}, 0, {}},
        {"A: quiet at the cycle's end", 150000, 0, 1982, 2600, {}, 0, {}},
        {"A: the cycle repeats",
         150000,
         0,
         2106,
         2600,
         {10},
         18,
         {{0, 11, 180, 99, 5.0, aim - Deg(1)}}},
        {"B1: tangent pairs",
         40000,
         1,
         64,
         3065,
         {},
         8,
         {{0, 31, 180 + 50 * std::cos(p), 99 + 50 * std::sin(p), 6.0, Deg(117)},
          {1, 31, 180 + 50 * std::cos(q), 99 + 50 * std::sin(q), 6.0, Deg(-73)}}},
        {"B2: ring with its gap at the craft",
         40000,
         1,
         70,
         3065,
         {},
         35,
         {{0, 21, 180, 99, 7.0, aim - Deg(170)}, {34, 21, 180, 99, 7.0, aim + Deg(170)}}},
        {"B1 and B3's three rings",
         40000,
         1,
         300,
         3065,
         {},
         188,
         {{8, 11, 180, 99, 4.0, aim - Deg(177)},
          {68, 11, 180, 99, 3.5, aim + 1.0 - Deg(177)},
          {128, 11, 180, 99, 3.0, aim + 2.0 - Deg(177)},
          {187, 11, 180, 99, 3.0, aim + 2.0 + Deg(177)}}},
        {"B: nothing at T = 60", 40000, 1, 60, 3065, {}, 0, {}},
        {"B: nothing before T = 60", 40000, 1, 40, 3065, {}, 0, {}},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPools();
        BossAtPost(c.hp, c.phase, c.t);
        s().stageFrame = c.f;
        headless::QueueRand(c.rands);
        EXPECT_TRUE(RunStage1Script(s()));
        ASSERT_EQ(Bullets(), c.count);
        for (const Shot& shot : c.shots) {
            SCOPED_TRACE(shot.index);
            EXPECT_EQ(s().bulletKind[shot.index], shot.kind);
            EXPECT_NEAR(s().bulletX[shot.index], shot.x, 1e-9);
            EXPECT_NEAR(s().bulletY[shot.index], shot.y, 1e-9);
            EXPECT_DOUBLE_EQ(s().bulletSpeed[shot.index], shot.speed);
            EXPECT_TRUE(SameDirection(s().bulletAngle[shot.index], shot.angle));
        }
        EXPECT_EQ(s().bossHp, c.hp);
        EXPECT_EQ(s().bossPhase, c.phase);
    }
}

// ---- Phase change and phase B -------------------------------------------------

// 50001 is still phase A; exactly 50000 changes phase: a burst, every bullet gone
// (whoever fired it), a 60-frame glide to (180, 100), the timer restarted. The glide
// stops at T = 60 with nothing fired, and B1 opens at T = 64.
TEST_F(Stage1Test, ThePhaseChangesAtExactly50000AndGlidesToItsPost) {
    BossAtPost(50001, 0, 102);
    s().stageFrame = 3000;
    UpdateStage(s());
    EXPECT_EQ(s().bossPhase, 0);
    EXPECT_EQ(Bullets(), 18);  // A2

    ClearPools();
    BossAtPost(50000, 0, 500);
    for (int i = 0; i < 10; ++i) s().bulletKind[i * 1000] = 1;  // enemies' bullets too
    SyncBulletPool(s());
    UpdateStage(s());
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(Live(s().effectKind, kEffectCap), 24);
    EXPECT_EQ(s().effectX[0], 180.0);
    EXPECT_EQ(s().effectY[0], 99.0);
    EXPECT_EQ(s().bossPhase, 1);
    EXPECT_EQ(s().bossTimer, 1);
    EXPECT_DOUBLE_EQ(s().bossSpeed, 1.0 / 60);
    EXPECT_DOUBLE_EQ(s().bossAngle, kPi / 2);

    for (int t = 1; t <= 63; ++t) {
        UpdateStage(s());
        ASSERT_EQ(Bullets(), 0) << t;
        if (t == 60) {
            EXPECT_NEAR(s().bossY, 100.0, 1e-9);
            EXPECT_EQ(s().bossSpeed, 0.0);
        }
    }
    UpdateStage(s());
    EXPECT_EQ(Bullets(), 8);
    EXPECT_EQ(s().bossHp, 50000);
}

// ---- Timeout ------------------------------------------------------------------

TEST_F(Stage1Test, TheTimeoutBarrageStartsAfterT6000AndDrains200PerFrame) {
    BossAtPost(150000, 0, 6000);
    s().stageFrame = 8400;
    EXPECT_TRUE(RunStage1Script(s()));
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(s().bossHp, 150000);

    s().bossTimer = 6001;
    headless::QueueRand({0, 120});
    EXPECT_TRUE(RunStage1Script(s()));
    ASSERT_EQ(Bullets(), 20);
    EXPECT_EQ(s().bossHp, 149800);
    const double speeds[] = {6.0, 6.5, 7.0, 7.5};
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s().bulletKind[i], 33);
        EXPECT_EQ(s().bulletSpeed[i], speeds[i / 5]);
    }
    // The first volley from (240, 39), aimed from the boss's centre, not from there.
    EXPECT_EQ(s().bulletX[0], 240.0);
    EXPECT_EQ(s().bulletY[0], 39.0);
    EXPECT_TRUE(SameDirection(s().bulletAngle[0], 0.0));
    EXPECT_TRUE(SameDirection(s().bulletAngle[2], kPi / 2));
}

// The drain brings the boss to 50000, where the phase change wipes the barrage and
// restarts the timer, which ends the barrage.
TEST_F(Stage1Test, TheDrainEndsInThePhaseChange) {
    BossAtPost(50400, 0, 6001);
    s().stageFrame = 8400;
    UpdateStage(s());
    EXPECT_EQ(s().bossHp, 50200);
    EXPECT_EQ(Bullets(), 20);
    UpdateStage(s());
    EXPECT_EQ(s().bossHp, 50000);
    EXPECT_EQ(s().bossPhase, 1);
    EXPECT_EQ(Bullets(), 0);
    UpdateStage(s());
    EXPECT_EQ(s().bossHp, 50000);
    EXPECT_EQ(Bullets(), 0);
}

// A boss that falls past T = 6000 keeps up the barrage through its clear sequence.
TEST_F(Stage1Test, AFallenBossPastTheTimeoutKeepsFiring) {
    BossAtPost(0, 1, 6500);
    s().stageFrame = 8400;
    UpdateStage(s());
    EXPECT_EQ(Bullets(), 20);
    EXPECT_EQ(s().bossHp, -200);
    EXPECT_EQ(s().clearTimer, 1);
}

// ---- Stage clear --------------------------------------------------------------

TEST_F(Stage1Test, AFallenBossPaysTheBonusAndStage2BeginsAtFrame1) {
    BossAtPost(0, 1, 300);
    s().stageFrame = 4000;
    s().multiplier = 5000;
    for (int k = 1; k <= 181; ++k) {
        UpdateStage(s());
        if (k < 181) {
            ASSERT_EQ(s().stage, 1) << k;
        }
    }
    EXPECT_EQ(s().score, 50000u);
    EXPECT_EQ(Live(s().pickupKind, kPickupCap), 2);
    EXPECT_EQ(s().stage, 2);
    EXPECT_EQ(s().stageFrame, 0);
    UpdateStage(s());
    EXPECT_EQ(s().stageFrame, 1);
    EXPECT_EQ(s().bossTimer, 0);
}

}  // namespace

// ---- The whole stage ------------------------------------------------------------

// Left alone (the craft never fires and is kept untouchable), the boss is worn down
// by its two timeouts: phase A's barrage from T = 6001 drains it to 50000 by frame
// 8901, phase B's from T = 6001 to 0 by 15151, and the clear hands over to stage 2
// in frame 15331. Along the way the waves' types all fire through the enemy pass.
TEST_F(Stage1Test, LeftAloneTheStageEndsByItsTimeoutsAndStage2Begins) {
    headless::SetRecordDraws(false);
    bool kindSeen[34] = {};
    int phaseChangeFrame = 0, fallFrame = 0;
    for (int frame = 1; frame <= 15331; ++frame) {
        s().invincible = 2;
        s().hp = 100;
        PlayFrame();
        // Every bullet lives for many frames, so a look every fourth frame sees them all.
        for (int i = 0; i < kBulletCap && frame % 4 == 0; ++i)
            if (s().bulletKind[i] > 0 && s().bulletKind[i] < 34) kindSeen[s().bulletKind[i]] = true;
        if (s().bossPhase == 1 && phaseChangeFrame == 0) phaseChangeFrame = frame;
        if (s().stage == 1 && s().bossHp <= 0 && fallFrame == 0) fallFrame = frame;
        if (frame < 15331) {
            ASSERT_EQ(s().stage, 1) << frame;
        }
    }
    EXPECT_EQ(phaseChangeFrame, 8901);
    EXPECT_EQ(fallFrame, 15151);
    EXPECT_EQ(s().stage, 2);
    EXPECT_EQ(s().stageFrame, 0);
    // Types 2 to 6, then the boss's own kinds.
    for (int kind : {1, 11, 12, 21, 23, 2, 3, 4, 5, 31, 33}) EXPECT_TRUE(kindSeen[kind]) << kind;
}
