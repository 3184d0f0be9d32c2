// The enemy pool: spawning into the lowest free slot, the two-phase motion, the
// field's edge, defeat with its score, drops and burst, and every type's row.
#include "enemy/enemy_pool.h"

#include <cmath>
#include <vector>

#include "enemy/enemy_spawn.h"
#include "enemy/enemy_table.h"
#include "state/game_math.h"
#include "tests/support/field_helpers.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

// Exercises the enemy pool through SpawnEnemy, InitEnemySlot and UpdateEnemies, reading the
// results back from the shared game state. One table of type rows feeds three tests: hit points
// and size, the two drawn images, and the drops. The other tests fix the order of work inside a
// pass: an enemy ages, moves, and is then drawn or defeated at its new position, with defeat
// taking precedence over leaving the field. Tests that loop over cases call StartGame again for
// each one to start from empty pools, and set playerY again after it.
class EnemyPoolTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame(1);
        LoadStandInImages(s());
        // Keep the craft away from everything the enemies drop or fire.
        s().playerX = 180.0;
        s().playerY = 470.0;
    }
    // An enemy with its hit points already gone, so the next pass defeats it.
    int SpawnDoomed(int type, double x, double y) {
        // Zero speed keeps the enemy where it was put, so drops and sparks can be checked against
        // the spawn position. The hit points are cleared only afterwards, because spawning fills
        // in the type's full value.
        const int slot = SpawnEnemy(s(), type, x, y, Straight(0.0, 0));
        s().enemyHp[slot] = 0;
        return slot;
    }
};

// The count decides how the radius is read: {1, 15, 1} is one pickup 15 px above the enemy, {4,
// 15, 1} is four pickups on a circle of radius 15 around it.
struct Drop {
    int count;   // 1 for a single pickup
    int radius;  // ring radius, or how far above the enemy a single pickup starts
    int kind;
};

struct TypeRow {
    int type;
    int hp;
    int hitRadius;
    int imageA;
    double scaleA;
    int imageB;
    double scaleB;
    std::vector<Drop> drops;  // rings have count > 1
};

// The order of the drops matters, because they are matched against pickup slots from 0 upward.
// Type 19 fills slots 0 to 5 with its inner ring, 6 to 13 with the outer one, and 14 with the
// single pickup of kind 2.
const TypeRow kTypeRows[] = {
    {1, 600, 30, img::graphic01, 0.4, img::graphic01, 0.3, {{1, 0, 1}}},
    {2, 250, 20, img::graphic01, 0.3, img::graphic01, 0.2, {{1, 0, 1}}},
    {3, 600, 30, img::graphic01, 0.4, img::graphic01, 0.3, {{4, 15, 1}}},
    {4, 300, 20, img::graphic02, 0.3, img::graphic02, 0.2, {{1, 0, 1}, {1, 15, 1}}},
    {5, 600, 30, img::graphic01, 0.4, img::graphic03, 0.3, {{3, 15, 1}}},
    {6, 450, 25, img::graphic03, 0.3, img::graphic03, 0.2, {{4, 15, 1}}},
    {7, 300, 20, img::graphic02, 0.3, img::graphic01, 0.2, {{1, 0, 1}, {1, 15, 1}}},
    {8, 500, 30, img::graphic01, 0.4, img::graphic02, 0.3, {{4, 15, 1}}},
    {9, 1000, 35, img::graphic03, 0.45, img::graphic02, 0.35, {{6, 20, 1}}},
    {10, 300, 20, img::graphic01, 0.3, img::graphic01, 0.2, {{1, 0, 1}}},
    {11, 3000, 30, img::graphic01, 0.4, img::graphic02, 0.3, {{8, 30, 1}}},
    {12, 700, 30, img::graphic01, 0.4, img::graphic02, 0.3, {{3, 15, 1}}},
    {13, 200, 20, img::graphic01, 0.3, img::graphic01, 0.2, {{2, 15, 1}}},
    {14, 350, 25, img::graphic02, 0.3, img::graphic01, 0.2, {{2, 15, 1}}},
    {15, 1500, 30, img::graphic03, 0.4, img::graphic02, 0.3, {{5, 15, 1}}},
    {16, 8000, 40, img::graphic02, 0.5, img::graphic03, 0.35, {{6, 20, 1}, {8, 30, 1}}},
    {17, 600, 20, img::graphic01, 0.3, img::graphic02, 0.2, {{2, 15, 1}}},
    {18, 500, 20, img::graphic01, 0.3, img::graphic02, 0.2, {{2, 15, 1}}},
    {19, 10000, 40, img::graphic02, 0.5, img::graphic03, 0.35, {{6, 20, 1}, {8, 30, 1}, {1, 0, 2}}},
    {20, 30000, 30, img::graphic02, 0.4, img::graphic02, 0.3, {{4, 20, 1}, {6, 30, 1}}},
    {21, 30000, 30, img::graphic03, 0.4, img::graphic03, 0.3, {{4, 20, 1}, {6, 30, 1}}},
    {22, 2000, 30, img::graphic01, 0.4, img::graphic01, 0.3, {{2, 15, 1}}},
};

TEST_F(EnemyPoolTest, EveryTypeGetsItsHitPointsAndSize) {
    for (const TypeRow& row : kTypeRows) {
        // InitEnemySlot takes the type from the slot itself, so the type is written first. The age
        // of 77 stands for what an earlier occupant left behind and has to be reset to 0.
        s().enemyType[5] = row.type;
        s().enemyAge[5] = 77;
        InitEnemySlot(s(), 5);
        EXPECT_EQ(s().enemyHp[5], row.hp) << row.type;
        EXPECT_EQ(s().enemyAge[5], 0) << row.type;
        EXPECT_EQ(EnemyInfoOf(row.type).hitRadius, row.hitRadius) << row.type;
    }
}

TEST_F(EnemyPoolTest, EveryTypeIsDrawnWithItsTwoImagesSpinningOnTheStageClock) {
    for (const TypeRow& row : kTypeRows) {
        StartGame(1);
        s().playerY = 470.0;
        // The expected angles, -300 and 40 degrees, belong to stage frame 100; the enemy's own age
        // is only 1 after this pass, so spinning by age would give other values.
        s().stageFrame = 100;
        s().bossHp = 100000;  // keeps the boss's escorts and minions alive
        SpawnEnemy(s(), row.type, 150.0, 200.0, Straight(2.0, 90));
        headless::ClearDrawLog();
        UpdateEnemies(s());
        std::vector<headless::DrawCall> draws;
        for (const auto& call : headless::DrawLog())
            if (call.kind == headless::DrawKind::Image) draws.push_back(call);
        // Two image draws are required before draws[0] and draws[1] are read; the log may hold
        // draws of other kinds, which the loop above leaves out.
        ASSERT_EQ(draws.size(), 2u) << row.type;
        EXPECT_EQ(draws[0].handle, s().images[row.imageA]) << row.type;
        EXPECT_EQ(draws[0].scale, row.scaleA) << row.type;
        EXPECT_EQ(draws[0].angle, DegToRad(-300)) << row.type;
        EXPECT_EQ(draws[1].handle, s().images[row.imageB]) << row.type;
        EXPECT_EQ(draws[1].scale, row.scaleB) << row.type;
        EXPECT_EQ(draws[1].angle, DegToRad(40)) << row.type;
        EXPECT_EQ(draws[0].y, 202.0) << row.type;  // drawn after the move
    }
}

TEST_F(EnemyPoolTest, EveryTypeDropsItsPickupsInOrder) {
    for (const TypeRow& row : kTypeRows) {
        StartGame(1);
        s().playerY = 470.0;
        SpawnDoomed(row.type, 150.0, 200.0);
        UpdateEnemies(s());
        // Counts the pickups accounted for so far, and so also names the slot where the next drop
        // must begin.
        int slot = 0;
        for (const Drop& drop : row.drops) {
            if (drop.count == 1) {
                EXPECT_EQ(s().pickupKind[slot], drop.kind) << row.type;
                EXPECT_EQ(s().pickupX[slot], 150.0) << row.type;
                EXPECT_EQ(s().pickupY[slot], 200.0 - drop.radius) << row.type;
                ++slot;
                continue;
            }
            // A ring's first pickup sits one step round the circle.
            const double step = DegToRad(360 / drop.count);
            // A ring of 4 has a step of 90 degrees, so its first pickup is straight below the
            // enemy, at y 215 for radius 15. The division 360 / count is done in integers; the
            // counts in the table all divide 360 evenly.
            EXPECT_NEAR(s().pickupX[slot], 150.0 + std::cos(step) * drop.radius, 1e-9) << row.type;
            EXPECT_NEAR(s().pickupY[slot], 200.0 + std::sin(step) * drop.radius, 1e-9) << row.type;
            for (int k = 0; k < drop.count; ++k, ++slot) {
                EXPECT_EQ(s().pickupKind[slot], 1) << row.type;
                EXPECT_NEAR(std::hypot(s().pickupX[slot] - 150.0, s().pickupY[slot] - 200.0),
                            drop.radius, 1e-9)
                    << row.type;
            }
        }
        // Having walked all the listed drops, slot equals their total, so an extra pickup would
        // show here.
        EXPECT_EQ(CountLive(s().pickupKind, kPickupCap), slot) << row.type;
    }
}

TEST_F(EnemyPoolTest, DefeatPaysTheBonusDropsAndBursts) {
    s().multiplier = 57;
    s().score = 1000;
    const int slot = SpawnEnemy(s(), 2, 100.0, 100.0, Straight(1.0, 90));
    // Damage may overshoot: -40 counts as defeated just as 0 does in SpawnDoomed.
    s().enemyHp[slot] = -40;
    UpdateEnemies(s());
    // The bonus is the multiplier itself, 1000 + 57, and paying it leaves the multiplier
    // unchanged.
    EXPECT_EQ(s().score, 1057u);
    EXPECT_EQ(s().multiplier, 57u);
    EXPECT_EQ(s().enemyType[slot], 0);
    EXPECT_EQ(s().enemyX[slot], 0.0);  // cleared in the same pass
    EXPECT_EQ(s().enemyHp[slot], 0);
    EXPECT_EQ(s().pickupKind[0], 1);
    EXPECT_EQ(s().pickupX[0], 100.0);
    EXPECT_EQ(s().pickupY[0], 101.0);  // where it stood after this frame's move
    EXPECT_EQ(s().pickupSpeed[0], 1.0);
    EXPECT_EQ(s().pickupAngle[0], kPi / 2.0);
    EXPECT_EQ(CountLive(s().effectKind, kEffectCap), 24);
    EXPECT_EQ(s().effectY[0], 101.0);
}

TEST_F(EnemyPoolTest, ScoreTakesTheWholeSixtyFourBitBonus) {
    // Both values exceed the 32-bit range. If the bonus were cut to 32 bits it would be
    // 1705032704, and the score would end at 6705032704 instead of 11000000000.
    s().multiplier = 6000000000ull;
    s().score = 5000000000ull;
    SpawnDoomed(2, 100.0, 100.0);
    UpdateEnemies(s());
    EXPECT_EQ(s().score, 11000000000ull);
}

TEST_F(EnemyPoolTest, MinionCostsTheBossAThousandEvenBelowZero) {
    // The cost is not clamped at zero: 500 - 1000 leaves -500. The type 2 defeat that follows
    // shows that an ordinary enemy leaves the boss's hit points alone.
    s().bossHp = 500;
    SpawnDoomed(22, 100.0, 100.0);
    UpdateEnemies(s());
    EXPECT_EQ(s().bossHp, -500);
    s().bossHp = 5000;
    SpawnDoomed(2, 100.0, 100.0);
    UpdateEnemies(s());
    EXPECT_EQ(s().bossHp, 5000);
}

TEST_F(EnemyPoolTest, DefeatWithAFullPickupPoolStillPaysAndBursts) {
    // Any nonzero kind marks a slot as taken, so type 4's two pickups find no room. They are lost
    // without holding back the score or the 24 sparks.
    for (int slot = 0; slot < kPickupCap; ++slot) s().pickupKind[slot] = 2;
    s().multiplier = 10;
    SpawnDoomed(4, 100.0, 100.0);
    UpdateEnemies(s());
    EXPECT_EQ(s().score, 10u);
    EXPECT_EQ(CountLive(s().effectKind, kEffectCap), 24);
    EXPECT_EQ(CountLive(s().pickupKind, kPickupCap), kPickupCap);
}

// Ages below the turn frame use the first phase; from the turn frame on, the second.
TEST_F(EnemyPoolTest, MotionSwitchesPhaseAtTheTurnFrame) {
    for (int turnFrame : {0, 1, 5}) {
        StartGame(1);
        s().playerY = 470.0;
        // The age goes up before the move, so turn frames 0 and 1 both use the second phase from
        // the first pass. With turn frame 5, ages 1 to 4 move 2 px right and ages 5 to 7 move 3 px
        // down.
        const int slot = SpawnEnemy(s(), 2, 100.0, 100.0, Turning(2.0, 0, turnFrame, 3.0, 90));
        for (int age = 1; age <= 7; ++age) {
            const double x = s().enemyX[slot];
            const double y = s().enemyY[slot];
            UpdateEnemies(s());
            ASSERT_EQ(s().enemyAge[slot], age);
            if (age < turnFrame) {
                EXPECT_EQ(s().enemyX[slot] - x, 2.0) << turnFrame << " " << age;
                EXPECT_EQ(s().enemyY[slot], y) << turnFrame << " " << age;
            } else {
                // The cosine of 90 degrees in doubles is a hair off zero, so x may drift by a tiny
                // amount; the y step is exact.
                EXPECT_NEAR(s().enemyX[slot], x, 1e-12) << turnFrame << " " << age;
                EXPECT_EQ(s().enemyY[slot] - y, 3.0) << turnFrame << " " << age;
            }
        }
    }
}

TEST_F(EnemyPoolTest, LeavingTheFieldIsStrictAndPaysNothing) {
    struct Case {
        double x, y, speed;
        int degrees;
        bool stays;
    };
    // A position exactly on the edge still counts as inside: 358 + 2 = 360 stays and 359 + 2 = 361
    // leaves, 479 + 1 = 480 stays and 479 + 2 = 481 leaves, 2 - 2 = 0 stays and 1 - 2 = -1 leaves.
    const Case cases[] = {
        {180, 0, 1, 90, true},   {358, 100, 2, 0, true},   {359, 100, 2, 0, false},
        {180, 479, 1, 90, true}, {180, 479, 2, 90, false}, {180, 2, 3, 270, false},
        {1, 100, 2, 180, false}, {2, 100, 2, 180, true},
    };
    for (const Case& c : cases) {
        StartGame(1);
        s().playerY = 470.0;
        // A nonzero multiplier makes a wrongly paid bonus visible in the score.
        s().multiplier = 99;
        const int slot = SpawnEnemy(s(), 2, c.x, c.y, Straight(c.speed, c.degrees));
        UpdateEnemies(s());
        EXPECT_EQ(s().enemyType[slot] != 0, c.stays) << c.x << "," << c.y;
        if (!c.stays) {
            EXPECT_EQ(s().enemyX[slot], 0.0);
            EXPECT_EQ(s().enemySpeed2[slot], 0.0);
        }
        EXPECT_EQ(s().score, 0u);
        EXPECT_EQ(CountLive(s().pickupKind, kPickupCap), 0);
        EXPECT_EQ(CountLive(s().effectKind, kEffectCap), 0);
    }
}

TEST_F(EnemyPoolTest, DefeatedAsItLeavesIsStillPaidFor) {
    s().multiplier = 8;
    // The move takes it to 361, outside the field, in the same pass that finds its hit points
    // gone; the defeat has to win, or the bonus and burst would be lost.
    const int slot = SpawnEnemy(s(), 2, 359.0, 100.0, Straight(2.0, 0));
    s().enemyHp[slot] = 0;
    UpdateEnemies(s());
    EXPECT_EQ(s().score, 8u);
    EXPECT_EQ(CountLive(s().effectKind, kEffectCap), 24);
}

TEST_F(EnemyPoolTest, SpawnTakesTheLowestFreeSlotAndAFullPoolDropsSilently) {
    // No pass runs between the spawns, so the slots fill strictly in order, and the next request
    // gets -1 and overwrites nothing.
    for (int k = 0; k < kEnemyCap; ++k) ASSERT_EQ(SpawnEnemy(s(), 2, 10, 10, Straight(0, 0)), k);
    EXPECT_EQ(SpawnEnemy(s(), 3, 20, 20, Straight(0, 0)), -1);
    EXPECT_EQ(s().enemyType[kEnemyCap - 1], 2);
    // Setting the type to 0 is enough to free a slot. Of 40 and 90 the lower is reused, and its
    // hit points become type 9's 1000 rather than the earlier type 2's 250.
    s().enemyType[40] = 0;
    s().enemyType[90] = 0;
    EXPECT_EQ(SpawnEnemy(s(), 9, 20, 20, Straight(0, 0)), 40);
    EXPECT_EQ(s().enemyHp[40], 1000);
}

// The effect pass follows the enemy pass, so a defeat's sparks show at once.
TEST_F(EnemyPoolTest, BurstOfADefeatIsDrawnInTheSameFrame) {
    s().stage = 5;  // a stage with no script: nothing else is spawned
    SpawnDoomed(2, 100.0, 100.0);
    headless::ClearDrawLog();
    // A whole frame is played here, not just the enemy pass, because the sparks are drawn by a
    // later pass.
    PlayFrame();
    EXPECT_EQ(ImageDraws(s(), img::effect01).size(), 24u);
}

}  // namespace
