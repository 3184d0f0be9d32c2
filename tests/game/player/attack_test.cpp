// What the craft's attacks do: shots flying, drawn and hitting at their exact reach,
// spent or piercing; the bomb; the laser's and the beam's contact damage; and the bonus
// and score that damage earns.
#include "player/attack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/play_frame.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "player/weapons.h"
#include "state/game_math.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

constexpr int kBoss = -1;

class AttackTest : public GameTest {
protected:
    void Start(int type) {
        StartGame(type);
        LoadStandInImages(s());
    }

    void PlaceBoss(double x, double y, int hp = 150000) {
        s().bossTimer = 1;
        s().bossHp = hp;
        s().bossX = x;
        s().bossY = y;
    }

    // A standing enemy: the tests run the attack steps, not the enemy pass.
    int PlaceEnemy(int type, double x, double y, int hp = 1000) {
        int j = 0;
        while (s().enemyType[j] != 0) ++j;
        s().enemyType[j] = type;
        s().enemyX[j] = x;
        s().enemyY[j] = y;
        s().enemyHp[j] = hp;
        return j;
    }

    // A shot that stays where it is put, so it is tested right there.
    int PlaceShot(int kind, double x, double y) {
        SpawnShot(s(), kind, x, y, 0.0, 0.0);
        for (int i = 0; i < kShotCap; ++i)
            if (s().shotKind[i] == kind && s().shotX[i] == x && s().shotY[i] == y) return i;
        return -1;
    }

    int TargetHp(int target) { return target == kBoss ? s().bossHp : s().enemyHp[target]; }
};

struct ReachCase {
    const char* name;
    int kind;
    int enemyType;  // 0: the boss
    double distance;
    bool hits;
    int damage;
};

// Reach plus radius, strictly: the boss counts 60, a type 2 enemy 20, type 16 40, type 6
// 25; a bomb of charge 10 reaches 20 and deals 40.
const ReachCase kReaches[] = {
    {"kind 1 at 67.9 from the boss", 1, 0, 67.9, true, 20},
    {"kind 1 at 68 from the boss", 1, 0, 68.0, false, 20},
    {"kind 2 against type 2", 2, 2, 51.9, true, 40},
    {"kind 2 just out of type 2", 2, 2, 52.0, false, 40},
    {"kind 3 against type 6", 3, 6, 32.9, true, 30},
    {"kind 3 just out of type 6", 3, 6, 33.0, false, 30},
    {"kind 4 against type 2", 4, 2, 35.9, true, 30},
    {"kind 5 against type 2", 5, 2, 35.9, true, 15},
    {"kind 6 against type 16", 6, 16, 71.9, true, 7},
    {"kind 6 just out of type 16", 6, 16, 72.0, false, 7},
    {"kind 7 against the boss", 7, 0, 91.9, true, 8},
    {"bomb of 10 against the boss", 8, 0, 79.9, true, 40},
    {"bomb of 10 just out of the boss", 8, 0, 80.0, false, 40},
};

TEST_F(AttackTest, ShotsHitStrictlyWithinReachPlusRadius) {
    for (const ReachCase& c : kReaches) {
        SCOPED_TRACE(c.name);
        Start(3);
        s().shield = 10;
        int target = kBoss;
        if (c.enemyType == 0)
            PlaceBoss(180, 100);
        else
            target = PlaceEnemy(c.enemyType, 180, 100);
        const int before = TargetHp(target);
        const int shot = PlaceShot(c.kind, 180, 100 + c.distance);
        UpdateShots(s());
        EXPECT_EQ(before - TargetHp(target), c.hits ? c.damage : 0);
        EXPECT_EQ(s().multiplier, c.hits ? std::uint64_t(c.damage) : 0u);
        const bool spent = c.hits && c.kind <= 5;
        EXPECT_EQ(s().shotKind[shot], spent ? 0 : c.kind);
    }
}

TEST_F(AttackTest, EachKindIsDrawnWithItsImageScaleAndHeading) {
    const int images[] = {0,           img::shot01, img::shot02, img::shot03,
                          img::shot04, img::shot05, img::shot06, img::shot08};
    const double scales[] = {0, 1, 1, 2, 1, 1, 1, 1};
    const double speeds[] = {0, 24, 32, 16, 24, 24, 18, 28};
    for (int kind = 1; kind <= 7; ++kind) {
        Start(1);
        SpawnShot(s(), kind, 100, 300, speeds[kind], DegToRad(-80));
        headless::ClearDrawLog();
        UpdateShots(s());
        ASSERT_EQ(headless::DrawLog().size(), 1u) << kind;
        const headless::DrawCall& call = headless::DrawLog()[0];
        EXPECT_EQ(call.handle, s().images[images[kind]]) << kind;
        EXPECT_EQ(call.scale, scales[kind]) << kind;
        EXPECT_EQ(call.angle, DegToRad(-80)) << kind;
        EXPECT_EQ(call.x, float(s().shotX[0])) << kind;
        EXPECT_EQ(call.y, float(s().shotY[0])) << kind;
        EXPECT_NEAR(s().shotY[0], 300 - speeds[kind] * std::sin(80 * kPi / 180), 1e-9) << kind;
    }
}

TEST_F(AttackTest, BossDamagePaysTheRaisedBonusAtOnce) {
    struct {
        std::uint64_t multiplier;
        std::uint64_t score;
    } const cases[] = {
        {9980, 20},
        {9979, 19},
        // Past 32 bits the product is still exact.
        {5'000'000'000ull, 10'000'000},
    };
    for (const auto& c : cases) {
        Start(1);
        PlaceBoss(180, 100);
        s().multiplier = c.multiplier;
        s().score = 7;
        PlaceShot(1, 180, 100);
        UpdateShots(s());
        EXPECT_EQ(s().multiplier, c.multiplier + 20);
        EXPECT_EQ(s().score, 7 + c.score) << c.multiplier;
        EXPECT_EQ(s().bossHp, 150000 - 20);
    }
}

TEST_F(AttackTest, OneShotHitsTheBossAndEveryEnemyItOverlapsThenIsSpent) {
    Start(3);
    PlaceBoss(180, 100);
    const int a = PlaceEnemy(2, 190, 110);
    const int b = PlaceEnemy(13, 170, 95);
    const int far = PlaceEnemy(2, 300, 100);
    const int shot = PlaceShot(5, 180, 100);
    UpdateShots(s());
    EXPECT_EQ(s().bossHp, 150000 - 15);
    EXPECT_EQ(s().enemyHp[a], 1000 - 15);
    EXPECT_EQ(s().enemyHp[b], 1000 - 15);
    EXPECT_EQ(s().enemyHp[far], 1000);
    EXPECT_EQ(s().multiplier, 45u);
    EXPECT_EQ(s().score, 0u);  // 15 x 15 / 10000
    // The lock counts the first hit only: the spent shot reads as a free slot.
    EXPECT_EQ(s().dollActive, 1);
    EXPECT_EQ(s().shotKind[shot], 0);
    EXPECT_EQ(s().shotX[shot], 0.0);
}

TEST_F(AttackTest, PiercingShotsHitOnEveryFrameOfTheOverlap) {
    // From 100 px below, up at 18 px a frame: inside reach 32 + radius 20 on the third to
    // the eighth frame.
    for (int kind : {6, 2}) {
        Start(4);
        const int j = PlaceEnemy(2, 180, 200);
        SpawnShot(s(), kind, 180, 300, 18, DegToRad(-90));
        std::vector<int> lost;
        int hp = s().enemyHp[j];
        for (int frame = 0; frame < 10; ++frame) {
            UpdateShots(s());
            lost.push_back(hp - s().enemyHp[j]);
            hp = s().enemyHp[j];
        }
        if (kind == 6)
            EXPECT_EQ(lost, (std::vector<int>{0, 0, 7, 7, 7, 7, 7, 7, 0, 0}));
        else
            EXPECT_EQ(lost, (std::vector<int>{0, 0, 40, 0, 0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(AttackTest, HitsLandEvenWhenTheTargetIsAlreadyBeaten) {
    Start(1);
    const int j = PlaceEnemy(2, 180, 100, -5);
    PlaceShot(1, 180, 100);
    UpdateShots(s());
    EXPECT_EQ(s().enemyHp[j], -25);
    EXPECT_EQ(s().multiplier, 20u);

    // No boss while its timer is 0 or once its hit points are gone; free slots are skipped.
    for (auto [timer, hp] : {std::pair{0, 5000}, std::pair{3, 0}}) {
        Start(1);
        PlaceBoss(180, 100, hp);
        s().bossTimer = timer;
        s().enemyX[0] = 180;
        s().enemyY[0] = 100;
        s().enemyHp[0] = 50;
        const int shot = PlaceShot(1, 180, 100);
        UpdateShots(s());
        EXPECT_EQ(s().bossHp, hp);
        EXPECT_EQ(s().enemyHp[0], 50);
        EXPECT_EQ(s().multiplier, 0u);
        EXPECT_EQ(s().shotKind[shot], 1);
    }
}

TEST_F(AttackTest, BombSpinsShrinksAndGoesWithItsCharge) {
    Start(3);
    s().stageFrame = 100;
    s().shield = 26;
    const int j = PlaceEnemy(2, 180, 280);
    const int bomb = PlaceShot(8, 180, 200);
    headless::ClearDrawLog();
    UpdateShots(s());
    // Reach 52 plus radius 20 reaches 80 px down; 104 damage.
    EXPECT_EQ(s().enemyHp[j], 1000);
    s().enemyY[j] = 271.9;
    UpdateShots(s());
    EXPECT_EQ(s().enemyHp[j], 1000 - 104);
    EXPECT_EQ(s().shotKind[bomb], 8);

    std::vector<double> angles;
    for (const auto& call : headless::DrawLog()) {
        ASSERT_EQ(call.handle, s().images[img::shot10]);
        EXPECT_DOUBLE_EQ(call.scale, 0.8);
        angles.push_back(call.angle);
    }
    ASSERT_EQ(angles.size(), 8u);
    EXPECT_EQ(angles[0], DegToRad(40));
    EXPECT_EQ(angles[1], DegToRad(85));
    EXPECT_EQ(angles[2], DegToRad(-40));
    EXPECT_EQ(angles[3], DegToRad(-355));

    // At charge 0 the bomb is drawn at nothing, hits for nothing and is gone.
    s().shield = 0;
    UpdateShots(s());
    EXPECT_EQ(s().enemyHp[j], 1000 - 104);
    EXPECT_EQ(s().shotKind[bomb], 0);
    EXPECT_EQ(s().shotY[bomb], 0.0);
}

TEST_F(AttackTest, ShotsLeaveOnlyPastTheTop) {
    Start(1);
    const int gone = PlaceShot(1, 100, -30.5);
    const int edge = PlaceShot(2, 110, -30.0);
    const int low = PlaceShot(3, 120, 700.0);
    const int side = PlaceShot(4, -50.0, 200);
    const int odd = PlaceShot(9, 130, 200);
    s().shotAngle[odd] = DegToRad(-90);
    s().shotSpeed[odd] = 100;
    PlaceEnemy(2, 130, 100);  // in the odd kind's path, never hit
    // A free slot's stale fields are cleared by the pass.
    s().shotX[100] = 5;
    s().shotSpeed[100] = 7;
    headless::ClearDrawLog();
    UpdateShots(s());
    EXPECT_EQ(s().shotKind[gone], 0);
    EXPECT_EQ(s().shotY[gone], 0.0);
    EXPECT_EQ(s().shotKind[edge], 2);
    EXPECT_EQ(s().shotKind[low], 3);
    EXPECT_EQ(s().shotKind[side], 4);
    EXPECT_EQ(s().shotKind[odd], 9);
    EXPECT_EQ(s().shotX[100], 0.0);
    EXPECT_EQ(s().shotSpeed[100], 0.0);
    EXPECT_EQ(headless::DrawLog().size(), 4u);  // the odd kind is not drawn
    EXPECT_EQ(s().multiplier, 0u);
    UpdateShots(s());
    EXPECT_EQ(s().shotKind[odd], 9);
    UpdateShots(s());
    EXPECT_EQ(s().shotKind[odd], 0);
}

struct ContactCase {
    const char* name;
    int type;
    int shield;
    bool beam;      // Shift and Z held
    int enemyType;  // 0: the boss
    double dx, dy;  // target from the craft at (180, 420)
    int damage;     // 0: out of reach
};

// The laser at charge 50 reaches 50 + radius to the side, the beam 76 (boss) or
// radius + 16; only targets above the craft count. The unamped beam loses a point of
// its 70 per 25 px, truncated after subtracting.
const ContactCase kContacts[] = {
    {"laser, radius 30 at 79 px", 1, 50, false, 1, 79, -300, 200},
    {"laser, radius 30 at 80 px", 1, 50, false, 1, 80, -300, 0},
    {"laser, boss at 109.9 px", 1, 50, false, 0, -109.9, -300, 200},
    {"laser, boss at 110 px", 1, 50, false, 0, 110, -300, 0},
    {"laser, enemy level with the craft", 1, 50, false, 1, 0, 0, 0},
    {"no laser without a charge", 1, 0, false, 1, 0, -300, 0},
    {"beam, boss 250 px ahead", 4, 0, true, 0, 75.9, -250, 60},
    {"beam amped, boss 250 px ahead", 4, 3, true, 0, 75.9, -250, 70},
    {"beam, boss at 76 px", 4, 0, true, 0, 76, -250, 0},
    {"beam, 110 px ahead truncates", 4, 0, true, 2, 35.9, -110, 66},
    {"beam, radius 20 at 36 px", 4, 0, true, 2, 36, -110, 0},
    {"beam, boss below the craft", 4, 3, true, 0, 0, 10, 0},
    {"beam needs Shift and Z", 4, 3, false, 2, 0, -110, 0},
    {"type B has no contact", 2, 50, true, 2, 0, -100, 0},
    {"type C has no contact", 3, 50, true, 2, 0, -100, 0},
};

TEST_F(AttackTest, ContactStepOfTheLaserAndTheBeam) {
    for (const ContactCase& c : kContacts) {
        SCOPED_TRACE(c.name);
        Start(c.type);
        s().shield = c.shield;
        s().multiplier = 9930;
        int target = kBoss;
        if (c.enemyType == 0)
            PlaceBoss(180 + c.dx, 420 + c.dy);
        else
            target = PlaceEnemy(c.enemyType, 180 + c.dx, 420 + c.dy);
        if (c.beam)
            Hold({KEY_INPUT_LSHIFT, KEY_INPUT_Z});
        else
            Hold({KEY_INPUT_Z});
        const int before = TargetHp(target);
        ResolvePlayerAttack(s(), -1, 0, 0);
        EXPECT_EQ(before - TargetHp(target), c.damage);
        // The beam always adds its full 70 to the bonus.
        const std::uint64_t gain = c.damage == 0 ? 0 : c.beam ? 70 : c.damage;
        EXPECT_EQ(s().multiplier, 9930 + gain);
        // Only the boss pays score: the raised bonus times the full power over 10000.
        const std::uint64_t paid = target == kBoss && gain ? (9930 + gain) * gain / 10000 : 0;
        EXPECT_EQ(s().score, paid);
    }
}

// A full store's laser deals 4 x charge on each of its 99 frames: 4 x (99 + ... + 1).
TEST_F(AttackTest, LaserFromAFullStoreDealsItsDamageOverNinetyNineFrames) {
    Start(1);
    s().energy = 100;
    const int j = PlaceEnemy(11, 200, 100, 100000);
    Hold({KEY_INPUT_X});
    int frames = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const int hp = s().enemyHp[j];
        UpdateWeapons(s());
        ResolvePlayerAttack(s(), -1, 0, 0);
        if (s().enemyHp[j] != hp) ++frames;
    }
    EXPECT_EQ(frames, 99);
    EXPECT_EQ(s().enemyHp[j], 100000 - 19800);
}

// In the play frame the contact step runs only while the craft lives, before the shots;
// shots in flight land either way.
TEST_F(AttackTest, PlayFrameRunsTheContactStepOnlyWhileTheCraftLives) {
    for (int hp : {100, 0}) {
        Start(1);
        s().hp = hp;
        s().shield = 50;
        const int j = PlaceEnemy(2, 180, 300, 1000);
        PlaceShot(1, 180, 300);
        UpdatePlay(s());
        EXPECT_EQ(s().enemyHp[j], hp > 0 ? 1000 - 4 * 49 - 20 : 1000 - 20) << hp;
    }
}

}  // namespace
