// Enemy bullets: launching, flight with turn and acceleration, every kind's look,
// reach and damage, the hit on the craft with type B's barrier, and the clear.
#include "projectile/bullets.h"

#include <cmath>
#include <vector>

#include "state/game_math.h"
#include "tests/support/field_helpers.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

// Runs the enemy bullet pool by launching with SpawnEnemyBullet, stepping with UpdateEnemyBullets
// and emptying with ClearEnemyBullets, then reads the outcome from the game state's parallel
// arrays and the headless draw log. The fixture leaves a vulnerable craft at (180, 400), so a
// resting bullet launched there hits in the next pass, and tests about flight or looks move the
// craft away or launch far from it. Launches take the lowest free slot, which is why the checks
// can name slots by launch order. A test that writes the pool's arrays by hand before using them
// calls SyncBulletPool first, and one that restarts the game in a loop sets up the craft again.
class BulletsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame(1);
        LoadStandInImages(s());
        // With any invulnerability left, a bullet that reaches the craft would vanish without
        // costing hp, and the hit tests would see nothing.
        s().invincible = 0;
        s().playerX = 180.0;
        s().playerY = 400.0;
    }
};

// What one bullet kind is expected to do: radius is the distance in pixels below which it hits,
// and damage is the hp it takes from the craft of StartGame(1), which has no barrier in the way.
struct KindRow {
    int kind;
    int image;
    int radius;
    int damage;
};

// Each damage is below the starting 100 hp, so one hit leaves a distinct positive rest: kind 33
// leaves 100 - 70 = 30.
const KindRow kKinds[] = {
    {1, img::bullet01, 3, 30},  {2, img::bullet02, 3, 32},  {3, img::bullet03, 3, 34},
    {4, img::bullet04, 3, 36},  {5, img::bullet05, 3, 38},  {6, img::bullet06, 3, 40},
    {11, img::bullet11, 2, 30}, {12, img::bullet12, 2, 34}, {21, img::bullet21, 3, 32},
    {22, img::bullet22, 3, 36}, {23, img::bullet23, 3, 42}, {31, img::bullet31, 3, 37},
    {32, img::bullet32, 3, 45}, {33, img::bullet33, 3, 70},
};

// Slots 0 and 2 are taken by hand, so the first launch must land in the gap at 1 and the second
// skip to 3.
TEST_F(BulletsTest, LaunchFillsEveryFieldOfTheLowestFreeSlot) {
    s().bulletKind[0] = 1;
    s().bulletKind[2] = 1;
    SyncBulletPool(s());
    EXPECT_EQ(SpawnEnemyBullet(s(), 10, 20, 3, 0.5, 21, 0.01, 0.2, 6), 1);
    EXPECT_EQ(s().bulletKind[1], 21);
    EXPECT_EQ(s().bulletX[1], 10.0);
    EXPECT_EQ(s().bulletY[1], 20.0);
    EXPECT_EQ(s().bulletSpeed[1], 3.0);
    EXPECT_EQ(s().bulletAngle[1], 0.5);
    EXPECT_EQ(s().bulletTurn[1], 0.01);
    EXPECT_EQ(s().bulletAccel[1], 0.2);
    EXPECT_EQ(s().bulletSpeedLimit[1], 6.0);
    // The modifiers default to zero, overwriting whatever the slot held.
    s().bulletTurn[3] = 0.7;
    s().bulletAccel[3] = 0.7;
    s().bulletSpeedLimit[3] = 0.7;
    EXPECT_EQ(SpawnEnemyBullet(s(), 10, 20, 3, 0.5, 1), 3);
    EXPECT_EQ(s().bulletTurn[3], 0.0);
    EXPECT_EQ(s().bulletAccel[3], 0.0);
    EXPECT_EQ(s().bulletSpeedLimit[3], 0.0);
}

// The marks in the last slot, x 7 and kind 2, differ from the launch's x 1 and kind 1, so a launch
// that overwrote the last slot instead of being dropped would show.
TEST_F(BulletsTest, FullPoolDropsTheLaunch) {
    for (int slot = 0; slot < kBulletCap; ++slot) s().bulletKind[slot] = 2;
    s().bulletX[kBulletCap - 1] = 7.0;
    SyncBulletPool(s());
    EXPECT_EQ(SpawnEnemyBullet(s(), 1, 1, 1, 0, 1), -1);
    EXPECT_EQ(s().bulletX[kBulletCap - 1], 7.0);
    EXPECT_EQ(s().bulletKind[kBulletCap - 1], 2);
}

// The speed changes after each move and stops once it has reached or passed the
// limit, so the last step may overshoot.
TEST_F(BulletsTest, AccelerationRunsUntilTheLimitIsReachedOrPassed) {
    // The moves list holds the distance covered in each successive pass, which equals the speed
    // before that pass changes it.
    struct Case {
        double speed, accel, limit;
        std::vector<double> moves;
    };
    // The sign of the acceleration decides from which side the limit is approached. With 1.0, 0.5
    // and 2.2 the speed 2.0 is still short of the limit, so one more step takes it to 2.5, where
    // it stays. The last row slows through zero and ends up flying backwards at -4.
    const Case cases[] = {
        {1.0, 0.5, 3.0, {1.0, 1.5, 2.0, 2.5, 3.0, 3.0, 3.0}},
        {1.0, 0.5, 2.2, {1.0, 1.5, 2.0, 2.5, 2.5, 2.5}},
        {8.0, -0.5, 2.0, {8.0, 7.5, 7.0, 6.5, 6.0, 5.5, 5.0, 4.5, 4.0, 3.5, 3.0, 2.5, 2.0, 2.0}},
        {4.0, 0.0, 9.0, {4.0, 4.0, 4.0}},
        {4.0, -2.0, -4.0, {4.0, 2.0, 0.0, -2.0, -4.0, -4.0}},
    };
    for (const Case& c : cases) {
        StartGame(1);
        s().playerX = 1000.0;  // out of the way
        SpawnEnemyBullet(s(), 180.0, 100.0, c.speed, 0.0, 1, 0.0, c.accel, c.limit);
        for (size_t k = 0; k < c.moves.size(); ++k) {
            // At angle 0 the whole move is along x, and steps in multiples of 0.5 from 180 are
            // exact in a double, so the difference can be compared without a tolerance.
            const double x = s().bulletX[0];
            UpdateEnemyBullets(s());
            EXPECT_EQ(s().bulletX[0] - x, c.moves[k]) << c.speed << " " << c.accel << " " << k;
        }
    }
}

TEST_F(BulletsTest, TurnBendsTheCourseAfterTheMoveAndDartsPointAlongIt) {
    // The clock is nonzero so that a dart that spun with it, as the star kind does, would not be
    // drawn at exactly its course of 0.25.
    s().stageFrame = 10;
    SpawnEnemyBullet(s(), 100.0, 100.0, 2.0, 0.0, 31, 0.25);
    headless::ClearDrawLog();
    UpdateEnemyBullets(s());
    EXPECT_EQ(s().bulletX[0], 102.0);  // this frame's move still at angle 0
    EXPECT_EQ(s().bulletY[0], 100.0);
    EXPECT_EQ(s().bulletAngle[0], 0.25);
    const auto draws = ImageDraws(s(), img::bullet31);
    ASSERT_EQ(draws.size(), 1u);
    // The move uses the old angle but the drawing already uses the turned one, so within a pass
    // the order is move, turn, draw.
    EXPECT_EQ(draws[0].angle, 0.25);
    UpdateEnemyBullets(s());
    EXPECT_EQ(s().bulletX[0], 102.0 + std::cos(0.25) * 2.0);
    EXPECT_EQ(s().bulletAngle[0], 0.5);
}

// All four bullets share course 1.0 and stand still, so only the dart may show that angle. The
// twin is drawn twice, first 45 degrees ahead of the clock's angle (30 + 45 = 75) and then at 30.
TEST_F(BulletsTest, EachFamilyIsDrawnWithItsOwnRotation) {
    s().playerX = 1000.0;
    s().stageFrame = 130;  // 3 x 130 = 390, so 30 degrees
    SpawnEnemyBullet(s(), 100.0, 100.0, 0.0, 1.0, 4);
    SpawnEnemyBullet(s(), 100.0, 100.0, 0.0, 1.0, 12);
    SpawnEnemyBullet(s(), 100.0, 100.0, 0.0, 1.0, 22);
    SpawnEnemyBullet(s(), 100.0, 100.0, 0.0, 1.0, 33);
    headless::ClearDrawLog();
    UpdateEnemyBullets(s());
    const auto plain = ImageDraws(s(), img::bullet04);
    const auto star = ImageDraws(s(), img::bullet12);
    const auto twin = ImageDraws(s(), img::bullet22);
    const auto dart = ImageDraws(s(), img::bullet33);
    ASSERT_EQ(plain.size(), 1u);
    ASSERT_EQ(star.size(), 1u);
    ASSERT_EQ(twin.size(), 2u);
    ASSERT_EQ(dart.size(), 1u);
    EXPECT_EQ(plain[0].angle, 0.0);
    EXPECT_EQ(star[0].angle, DegToRad(30));
    EXPECT_EQ(twin[0].angle, DegToRad(75));
    EXPECT_EQ(twin[1].angle, DegToRad(30));
    EXPECT_EQ(dart[0].angle, 1.0);
    for (const auto& d : {plain[0], star[0], twin[0], dart[0]}) EXPECT_EQ(d.scale, 1.0);
    // One drawing each for plain, star and dart plus two for the twin: the pass drew nothing else.
    EXPECT_EQ(headless::DrawLog().size(), 5u);
}

// The reach is strict: at exactly the kind's radius the bullet misses.
TEST_F(BulletsTest, EveryKindHitsInsideItsRadiusForItsDamage) {
    for (const KindRow& row : kKinds) {
        // The resting bullet sits this far to the right of the craft. For radius 3, a gap of 3
        // leaves hp and bullet alone, while 2.99 costs the damage and frees the slot.
        for (double gap : {double(row.radius), row.radius - 0.01}) {
            StartGame(1);
            s().invincible = 0;
            s().playerX = 180.0;
            s().playerY = 400.0;
            SpawnEnemyBullet(s(), 180.0 + gap, 400.0, 0.0, 0.0, row.kind);
            UpdateEnemyBullets(s());
            const bool hit = gap < row.radius;
            EXPECT_EQ(s().hp, hit ? 100 - row.damage : 100) << row.kind << " " << gap;
            EXPECT_EQ(s().bulletKind[0], hit ? 0 : row.kind) << row.kind << " " << gap;
        }
    }
}

// Slot 1 is the one that hits, so slot 0 has had its turn before the clear and slots 2 and 3 have
// not. Kind 33 takes 70 of 100 hp, and the odd bonus shows that halving rounds down: 1001 becomes
// 500.
TEST_F(BulletsTest, HitCostsHpHalvesTheBonusCountsAMissAndClearsEveryBullet) {
    s().multiplier = 1001;
    s().missCount = 2;
    SpawnEnemyBullet(s(), 50.0, 50.0, 0.0, 0.0, 1);
    SpawnEnemyBullet(s(), 180.0, 400.0, 0.0, 0.0, 33);
    SpawnEnemyBullet(s(), 60.0, 50.0, 0.0, 0.0, 1);
    // Given a turn, an acceleration and a limit so that the zero checks below have something to
    // find if the clear skipped those fields.
    SpawnEnemyBullet(s(), 70.0, 50.0, 1.0, 0.0, 21, 0.3, 0.1, 5.0);
    headless::QueueRand({0});
    headless::ClearDrawLog();
    UpdateEnemyBullets(s());
    EXPECT_EQ(s().hp, 30);
    EXPECT_EQ(s().damageFlash, 200);
    EXPECT_EQ(s().multiplier, 500u);
    EXPECT_EQ(s().missCount, 3);
    EXPECT_EQ(s().invincible, 45);
    EXPECT_EQ(CountLive(s().bulletKind, kBulletCap), 0);
    // The later slots were cleared before their turn: never drawn, left all zero.
    EXPECT_EQ(ImageDraws(s(), img::bullet01).size(), 1u);
    EXPECT_EQ(ImageDraws(s(), img::bullet21).size(), 0u);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(s().bulletX[slot], 0.0);
        EXPECT_EQ(s().bulletSpeed[slot], 0.0);
        EXPECT_EQ(s().bulletTurn[slot], 0.0);
        EXPECT_EQ(s().bulletAccel[slot], 0.0);
        EXPECT_EQ(s().bulletSpeedLimit[slot], 0.0);
    }
    // The burst is at the craft.
    EXPECT_EQ(CountLive(s().effectKind, kEffectCap), 24);
    EXPECT_EQ(s().effectX[0], 180.0);
    EXPECT_EQ(s().effectY[0], 400.0);
}

// Read as signed, this value would be -1 and halve to 0; unsigned, it halves to the largest signed
// value.
TEST_F(BulletsTest, BonusHalvesAsAnUnsignedSixtyFourBitValue) {
    s().multiplier = 0xFFFFFFFFFFFFFFFFull;
    SpawnEnemyBullet(s(), 180.0, 400.0, 0.0, 0.0, 1);
    UpdateEnemyBullets(s());
    EXPECT_EQ(s().multiplier, 0x7FFFFFFFFFFFFFFFull);
}

// Type B's barrier takes damage - 5 before the hull does.
TEST_F(BulletsTest, TypeBBarrierSoaksTheHitFirst) {
    struct Case {
        int shield;
        int damageKind;
        int shieldAfter;
        int hpAfter;
        int flashAfter;
    };
    // Here e is the shield minus (damage - 5). Kind 33 does 70, so 10 - 65 = -55: the shield stops
    // at 0 and the remaining 55 come off the hull, leaving 45. The 5 is taken off even with no
    // barrier, so kind 1 costs 25 hp instead of 30.
    const Case cases[] = {
        {50, 1, 25, 100, 0},   // e = 25: the barrier holds
        {25, 1, 0, 100, 200},  // e = 0: the barrier breaks, the hull is untouched
        {0, 1, 0, 75, 200},    // no barrier: 25 off the hull
        {10, 33, 0, 45, 200},  // e = -55
    };
    for (const Case& c : cases) {
        StartGame(2);
        s().invincible = 0;
        s().playerX = 180.0;
        s().playerY = 400.0;
        s().shield = c.shield;
        s().multiplier = 40;
        SpawnEnemyBullet(s(), 180.0, 400.0, 0.0, 0.0, c.damageKind);
        // A bystander far from the craft, there to show that the pool is cleared even when the
        // barrier holds.
        SpawnEnemyBullet(s(), 10.0, 10.0, 0.0, 0.0, 1);
        UpdateEnemyBullets(s());
        EXPECT_EQ(s().shield, c.shieldAfter) << c.shield;
        EXPECT_EQ(s().hp, c.hpAfter) << c.shield;
        EXPECT_EQ(s().damageFlash, c.flashAfter) << c.shield;
        // Whatever the barrier took, the hit still counts in full.
        EXPECT_EQ(s().missCount, 1) << c.shield;
        EXPECT_EQ(s().multiplier, 20u) << c.shield;
        EXPECT_EQ(s().invincible, 45) << c.shield;
        EXPECT_EQ(CountLive(s().bulletKind, kBulletCap), 0) << c.shield;
    }
}

// Only the touching bullet goes; the one at (10, 10) survives because the clear belongs to a
// counted hit. The bullet pass does not run invulnerability down either, so it is still 10.
TEST_F(BulletsTest, InvulnerableCraftAbsorbsTheBulletAndNothingElse) {
    s().invincible = 10;
    s().multiplier = 40;
    SpawnEnemyBullet(s(), 180.0, 400.0, 0.0, 0.0, 33);
    SpawnEnemyBullet(s(), 10.0, 10.0, 0.0, 0.0, 1);
    UpdateEnemyBullets(s());
    EXPECT_EQ(s().bulletKind[0], 0);
    EXPECT_EQ(s().bulletKind[1], 1);
    EXPECT_EQ(s().hp, 100);
    EXPECT_EQ(s().multiplier, 40u);
    EXPECT_EQ(s().missCount, 0);
    EXPECT_EQ(s().invincible, 10);
    EXPECT_EQ(s().damageFlash, 0);
    EXPECT_EQ(CountLive(s().effectKind, kEffectCap), 0);
}

// The bullet pass does not clamp: 20 - 70 is stored as -50.
TEST_F(BulletsTest, HitMayTakeHpBelowZero) {
    s().hp = 20;
    SpawnEnemyBullet(s(), 180.0, 400.0, 0.0, 0.0, 33);
    UpdateEnemyBullets(s());
    EXPECT_EQ(s().hp, -50);
}

TEST_F(BulletsTest, FieldEdgeIsStrict) {
    s().playerX = 1000.0;
    struct Case {
        double x, y;
        bool stays;
    };
    const Case cases[] = {{360.0, 100.0, true},  {360.001, 100.0, false}, {0.0, 0.0, true},
                          {-0.001, 10.0, false}, {10.0, 480.0, true},     {10.0, 480.5, false}};
    // All six are launched before the single pass, so case k sits in slot k. They stand still, so
    // the edge is tested against the exact launch position.
    for (int k = 0; k < 6; ++k) SpawnEnemyBullet(s(), cases[k].x, cases[k].y, 0.0, 0.0, 1);
    UpdateEnemyBullets(s());
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(s().bulletKind[k] != 0, cases[k].stays) << k;
        if (!cases[k].stays) {
            EXPECT_EQ(s().bulletX[k], 0.0) << k;
        }
    }
}

// Slot 0 first holds a turning, accelerating bullet and is then reused with default modifiers. A
// leftover turn would move y off 10 and a leftover acceleration would change the speed; two clean
// moves of 2 give x 14.
TEST_F(BulletsTest, BulletLaunchedAfterAClearStartsClean) {
    SpawnEnemyBullet(s(), 10.0, 10.0, 2.0, 0.0, 1, 0.5, 0.1, 4.0);
    for (int slot = 1; slot <= 100; ++slot) SpawnEnemyBullet(s(), 10.0, 10.0, 0.0, 0.0, 1);
    SpawnEnemyBullet(s(), 180.0, 400.0, 0.0, 0.0, 1);  // slot 101 hits
    UpdateEnemyBullets(s());
    ASSERT_EQ(CountLive(s().bulletKind, kBulletCap), 0);
    ASSERT_EQ(SpawnEnemyBullet(s(), 10.0, 10.0, 2.0, 0.0, 1), 0);
    UpdateEnemyBullets(s());
    UpdateEnemyBullets(s());
    EXPECT_EQ(s().bulletX[0], 14.0);
    EXPECT_EQ(s().bulletY[0], 10.0);
    EXPECT_EQ(s().bulletSpeed[0], 2.0);
}

TEST_F(BulletsTest, ClearEmptiesEveryFieldOfEverySlot) {
    // Launches fill the lowest slots one after another, so the step only sets how many there are.
    // The far end of the pool is marked by hand below.
    for (int slot = 0; slot < kBulletCap; slot += 997)
        SpawnEnemyBullet(s(), 1.0, 2.0, 3.0, 4.0, 5, 6.0, 7.0, 8.0);
    s().bulletX[kBulletCap - 1] = 9.0;
    SyncBulletPool(s());
    ClearEnemyBullets(s());
    for (int slot = 0; slot < kBulletCap; ++slot) {
        ASSERT_EQ(s().bulletKind[slot], 0);
        ASSERT_EQ(s().bulletX[slot], 0.0);
        ASSERT_EQ(s().bulletY[slot], 0.0);
        ASSERT_EQ(s().bulletSpeed[slot], 0.0);
        ASSERT_EQ(s().bulletAngle[slot], 0.0);
        ASSERT_EQ(s().bulletTurn[slot], 0.0);
        ASSERT_EQ(s().bulletAccel[slot], 0.0);
        ASSERT_EQ(s().bulletSpeedLimit[slot], 0.0);
    }
}

// The bullet pass runs after the effect pass, so a hit's sparks show a frame later.
TEST_F(BulletsTest, BurstOfAHitIsFirstDrawnInTheNextFrame) {
    s().stage = 5;  // no script
    SpawnEnemyBullet(s(), s().playerX, s().playerY, 0.0, 0.0, 1);
    headless::ClearDrawLog();
    PlayFrame();
    // Without a hit there would be no sparks at all, and the zero drawings expected next would
    // prove nothing.
    ASSERT_EQ(s().missCount, 1);
    EXPECT_EQ(ImageDraws(s(), img::effect01).size(), 0u);
    headless::ClearDrawLog();
    PlayFrame();
    EXPECT_EQ(ImageDraws(s(), img::effect01).size(), 24u);
}

// After the hit that ends the game the player step stops, so invulnerability stays
// at 45 and later bullets only vanish.
TEST_F(BulletsTest, LostCraftIsNotHitAgainDuringTheGameOverNotice) {
    s().stage = 5;  // no script
    s().hp = 10;
    // Kind 1 takes 30 from the 10 hp left, which ends the game at -20.
    SpawnEnemyBullet(s(), 180.0, 400.0, 0.0, 0.0, 1);
    PlayFrame();
    ASSERT_LE(s().hp, 0);
    const int misses = s().missCount;
    SpawnEnemyBullet(s(), s().playerX, s().playerY, 0.0, 0.0, 1);
    PlayFrame();
    EXPECT_EQ(s().missCount, misses);
    EXPECT_EQ(s().invincible, 45);
    EXPECT_EQ(CountLive(s().bulletKind, kBulletCap), 0);
}

}  // namespace
