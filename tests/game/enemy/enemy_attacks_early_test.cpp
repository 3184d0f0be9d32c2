// The attacks of enemy types 1 to 11: when each fires, and what it launches.
#include <cmath>
#include <vector>

#include "enemy/enemy_attacks.h"
#include "projectile/bullet_pool.h"
#include "tests/support/game_fixture.h"

namespace {

// Checks what a single attack step launches, with the whole situation set by hand. Step empties
// the bullet pool, writes one enemy into slot 0, calls RunEnemyAttack directly and counts the
// bullets from slot 0 up, so a bullet's slot is also its launch order. One table lists the ages
// that fire, a second samples kind, speed and angle, and the last two tests cover a craft at zero
// distance and the order of random draws. Draws have to be queued before Step, because the attack
// consumes them during that call.
constexpr double kPi = 3.141592653589793;
double Deg(double degrees) { return degrees * kPi / 180.0; }

constexpr double kEnemyX = 180.0;
constexpr double kEnemyY = 100.0;

class EarlyAttackTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame(1);
        // Straight below the enemy, so the aim is exactly down the screen.
        s().playerX = kEnemyX;
        s().playerY = 300.0;
    }

    // One step of an enemy of this type in slot 0 at the given age and stage frame;
    // returns how many bullets it launched.
    int Step(int type, int age, int stageFrame) {
        // Stopping at the first empty slot is enough, because each step launches into an emptied
        // pool and fills it from slot 0. The kinds are written directly here, so SyncBulletPool
        // follows before the next launch.
        for (int i = 0; i < kBulletCap && s().bulletKind[i] != 0; ++i) s().bulletKind[i] = 0;
        SyncBulletPool(s());
        s().enemyType[0] = type;
        s().enemyX[0] = kEnemyX;
        s().enemyY[0] = kEnemyY;
        s().enemyAge[0] = age;
        s().stageFrame = stageFrame;
        // Only the attack runs, not a whole frame: the age stays as set, and the bullets are still
        // at their launch point when a test looks at them.
        RunEnemyAttack(s(), 0);
        int n = 0;
        while (s().bulletKind[n] != 0) ++n;
        return n;
    }
};

struct Schedule {
    int type;
    int stageFrame;
    std::vector<int> firingAges;  // among ages 1 to 130
};

TEST_F(EarlyAttackTest, EachTypeFiresAtItsAges) {
    std::vector<int> everyAge;
    for (int age = 1; age <= 130; ++age) everyAge.push_back(age);
    // Type 11 needs two rows because the stage frame decides for it, not the age: 26 is 2 * 13 and
    // fires at each age, 27 is no multiple of 13 and fires at none.
    const Schedule cases[] = {
        {1, 7, {25, 50, 75, 100, 125}},
        {2, 7, {15, 30, 45, 60, 75, 90, 105}},  // never at 120
        {3, 7, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130}},
        {4, 7, {15}},
        {5, 7, everyAge},
        {6, 7, {15}},
        {7, 7, {15}},
        {8, 7, everyAge},
        {9, 7, everyAge},
        {10, 7, {15}},
        {11, 26, everyAge},  // on the stage clock: every age, the first included
        {11, 27, {}},
    };
    for (const Schedule& c : cases) {
        std::vector<int> fired;
        for (int age = 1; age <= 130; ++age)
            if (Step(c.type, age, c.stageFrame) > 0) fired.push_back(age);
        EXPECT_EQ(fired, c.firingAges) << "type " << c.type << " at stage frame " << c.stageFrame;
    }
}

struct Bullet {
    int index;
    int kind;
    double speed;
    double angle;
};

struct Volley {
    const char* name;
    int type;
    int age;
    int stageFrame;
    std::vector<int> rands;
    int count;
    std::vector<Bullet> bullets;  // a sample of the launched bullets, by launch order
};

TEST_F(EarlyAttackTest, EachTypeLaunchesItsPattern) {
    // Screen y grows downward, so a craft 200 px below the enemy lies at a quarter turn, +90
    // degrees.
    const double down = kPi / 2;
    // The offsets from this angle are multiples of 73 radians, not degrees, centred on the fifth
    // bullet: index 0 is 4 * 73 = 292 before it, index 1 is 3 * 73 = 219 before it, index 8 is 292
    // after it.
    const double wheel = Deg(70);  // type 3 at stage frame 10
    // The ring angles follow from the spacing: 36 bullets stand 10 degrees apart from -175, 72
    // stand 5 apart from -177.5. Type 7's ring has 30 bullets, 12 degrees apart, so its fans start
    // at indices 30 and 33. Type 8 at frame 10 has turned 470 degrees: -30 becomes 440, which is
    // 80.
    const Volley cases[] = {
        {"1 aimed single", 1, 25, 7, {}, 1, {{0, 1, 3.0, down}}},
        {"2 aimed three-way",
         2,
         15,
         7,
         {},
         3,
         {{0, 1, 3.0, down - Deg(20)}, {1, 1, 3.0, down}, {2, 1, 3.0, down + Deg(20)}}},
        {"3 wheel of whole radians",
         3,
         10,
         10,
         {},
         9,
         {{0, 11, 3.0, wheel - 292},
          {1, 11, 3.0, wheel - 219},
          {4, 11, 3.0, wheel},
          {8, 11, 3.0, wheel + 292}}},
        {"4 ring",
         4,
         15,
         7,
         {},
         36,
         {{0, 21, 3.5, Deg(-175)}, {1, 21, 3.5, Deg(-165)}, {35, 21, 3.5, Deg(175)}}},
        {"5 spray",
         5,
         3,
         7,
         {100},
         3,
         {{0, 12, 2.5, Deg(99)}, {1, 12, 2.5, Deg(100)}, {2, 12, 2.5, Deg(101)}}},
        {"5 spray, 360 is 0", 5, 3, 7, {360}, 3, {{0, 12, 2.5, Deg(-1)}, {2, 12, 2.5, Deg(1)}}},
        {"6 dense ring",
         6,
         15,
         7,
         {},
         72,
         {{0, 23, 4.0, Deg(-177.5)}, {1, 23, 4.0, Deg(-172.5)}, {71, 23, 4.0, Deg(177.5)}}},
        {"7 ring and two fans",
         7,
         15,
         7,
         {},
         36,
         {{0, 22, 4.0, Deg(-174)},
          {29, 22, 4.0, Deg(174)},
          {30, 32, 5.0, down - Deg(8)},
          {32, 32, 5.0, down + Deg(8)},
          {33, 32, 6.0, down - Deg(4)},
          {35, 32, 6.0, down + Deg(4)}}},
        {"8 at stage frame 0", 8, 1, 0, {}, 2, {{0, 11, 3.0, Deg(-30)}, {1, 11, 3.0, Deg(30)}}},
        {"8 turned by 47 a frame",
         8,
         1,
         10,
         {},
         2,
         {{0, 11, 3.0, Deg(80)}, {1, 11, 3.0, Deg(140)}}},
        {"9 at stage frame 0",
         9,
         1,
         0,
         {},
         3,
         {{0, 3, 4.0, Deg(-120)}, {1, 3, 4.0, 0.0}, {2, 3, 4.0, Deg(120)}}},
        {"11 cross",
         11,
         1,
         13,
         {},
         4,
         {{0, 21, 3.0, 0.0}, {1, 21, 3.0, kPi}, {2, 21, 3.0, kPi / 2}, {3, 21, 3.0, 3 * kPi / 2}}},
    };
    for (const Volley& c : cases) {
        headless::QueueRand(c.rands);
        // A wrong count ends the test, since the sampled indices could then name slots this step
        // never filled.
        ASSERT_EQ(Step(c.type, c.age, c.stageFrame), c.count) << c.name;
        for (const Bullet& b : c.bullets) {
            SCOPED_TRACE(testing::Message() << c.name << ", bullet " << b.index);
            EXPECT_EQ(s().bulletKind[b.index], b.kind);
            EXPECT_EQ(s().bulletX[b.index], kEnemyX);
            EXPECT_EQ(s().bulletY[b.index], kEnemyY);
            EXPECT_DOUBLE_EQ(s().bulletSpeed[b.index], b.speed);
            // Same direction on the circle: whole turns apart at most.
            EXPECT_NEAR(std::remainder(s().bulletAngle[b.index] - b.angle, 2 * kPi), 0.0, 1e-12);
            EXPECT_EQ(s().bulletTurn[b.index], 0.0);
            EXPECT_EQ(s().bulletAccel[b.index], 0.0);
        }
    }
}

TEST_F(EarlyAttackTest, AnEnemyOnTheCraftAimsRight) {
    // With both points equal there is no direction to aim in; the expected angle is 0, along
    // positive x.
    s().playerY = kEnemyY;
    ASSERT_EQ(Step(1, 25, 7), 1);
    EXPECT_EQ(s().bulletAngle[0], 0.0);
}

// Type 10 draws speed then x for every bullet, pairs alternating the stage frame's
// angle and its mirror.
TEST_F(EarlyAttackTest, Type10BurstDrawsSpeedThenXPerBullet) {
    // Sixteen bullets take two draws each, hence 32 values; those not set below stay 0.
    std::vector<int> rands(32, 0);
    // The expected values fit speed = 2 + draw / 5 and x offset = draw - 20, so 10 gives 4.0 and
    // 40 gives +20. Swapping the two draws would change both results.
    rands[0] = 10;  // first bullet: speed 4.0
    rands[1] = 40;  // first bullet: x + 20
    rands[2] = 5;   // second bullet: speed 3.0, x - 20
    headless::QueueRand(rands);
    ASSERT_EQ(Step(10, 15, 30), 16);
    EXPECT_DOUBLE_EQ(s().bulletSpeed[0], 4.0);
    EXPECT_DOUBLE_EQ(s().bulletX[0], kEnemyX + 20);
    EXPECT_DOUBLE_EQ(s().bulletSpeed[1], 3.0);
    EXPECT_DOUBLE_EQ(s().bulletX[1], kEnemyX - 20);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s().bulletKind[i], 5);
        EXPECT_EQ(s().bulletY[i], kEnemyY);
        EXPECT_NEAR(s().bulletAngle[i], i % 2 == 0 ? Deg(30) : Deg(-30), 1e-12);
        // From the third bullet on both draws are 0, which gives the lowest speed, 2.0, and the
        // leftmost start, 20 px left of the enemy.
        if (i >= 2) {
            EXPECT_DOUBLE_EQ(s().bulletSpeed[i], 2.0);
            EXPECT_DOUBLE_EQ(s().bulletX[i], kEnemyX - 20);
        }
    }
}

}  // namespace
