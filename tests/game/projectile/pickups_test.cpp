// Pickups: spawning and rings, the fall, the pull towards the craft, collection and
// what each kind pays, and the field's edge.
#include "projectile/pickups.h"

#include <cmath>
#include <vector>

#include "platform/kit.h"
#include "state/game_math.h"
#include "tests/support/field_helpers.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

class PickupsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame(1);
        LoadStandInImages(s());
        s().playerX = 180.0;
        s().playerY = 420.0;
    }
};

TEST_F(PickupsTest, SpawnFallsFromTheLowestFreeSlotAndFullPoolDrops) {
    s().pickupKind[0] = 1;
    SpawnPickup(s(), 12.0, 34.0, 2);
    EXPECT_EQ(s().pickupKind[1], 2);
    EXPECT_EQ(s().pickupX[1], 12.0);
    EXPECT_EQ(s().pickupY[1], 34.0);
    EXPECT_EQ(s().pickupSpeed[1], 1.0);
    EXPECT_EQ(s().pickupAngle[1], kPi / 2.0);

    for (int slot = 0; slot < kPickupCap; ++slot) s().pickupKind[slot] = 3;
    s().pickupX[kPickupCap - 1] = 99.0;
    SpawnPickup(s(), 1.0, 1.0, 1);
    EXPECT_EQ(s().pickupX[kPickupCap - 1], 99.0);
    EXPECT_EQ(s().pickupKind[kPickupCap - 1], 3);
}

// The step is whole degrees, the first pickup one step round, angles summed.
TEST_F(PickupsTest, RingPlacesCountPickupsFromOneStepRound) {
    struct Case {
        int count;
        int stepDeg;
    };
    for (Case c : {Case{1, 0}, Case{4, 90}, Case{7, 51}, Case{3, 120}}) {
        StartGame(1);
        SpawnPickupRing(s(), 100.0, 100.0, 15, c.count);
        ASSERT_EQ(CountLive(s().pickupKind, kPickupCap), c.count);
        double angle = 0.0;
        for (int k = 0; k < c.count; ++k) {
            angle += DegToRad(c.stepDeg);
            EXPECT_EQ(s().pickupKind[k], 1);
            EXPECT_EQ(s().pickupX[k], 100.0 + std::cos(angle) * 15) << c.count << " " << k;
            EXPECT_EQ(s().pickupY[k], 100.0 + std::sin(angle) * 15) << c.count << " " << k;
        }
    }
    // The four of a ring of 4 go down, left, up, right.
    StartGame(1);
    SpawnPickupRing(s(), 100.0, 100.0, 15, 4);
    const double expected[4][2] = {{100, 115}, {85, 100}, {100, 85}, {115, 100}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(s().pickupX[k], expected[k][0], 1e-9);
        EXPECT_NEAR(s().pickupY[k], expected[k][1], 1e-9);
    }
    // Seven do not close the circle: the last sits at 357 degrees.
    StartGame(1);
    SpawnPickupRing(s(), 0.0, 0.0, 100, 7);
    EXPECT_NEAR(std::atan2(s().pickupY[6], s().pickupX[6]), -3.0 * kPi / 180.0, 1e-9);
    // A single pickup sits at (x + radius, y).
    StartGame(1);
    SpawnPickupRing(s(), 100.0, 100.0, 15, 1);
    EXPECT_EQ(s().pickupX[0], 115.0);
    EXPECT_EQ(s().pickupY[0], 100.0);
    StartGame(1);
    SpawnPickupRing(s(), 100.0, 100.0, 15, 0);
    SpawnPickupRing(s(), 100.0, 100.0, 15, -3);
    EXPECT_EQ(CountLive(s().pickupKind, kPickupCap), 0);
}

TEST_F(PickupsTest, RingThatOverflowsThePoolKeepsItsFirstPickups) {
    for (int slot = 0; slot < kPickupCap - 2; ++slot) s().pickupKind[slot] = 1;
    SpawnPickupRing(s(), 100.0, 100.0, 15, 4);
    EXPECT_NEAR(s().pickupY[kPickupCap - 2], 115.0, 1e-9);
    EXPECT_NEAR(s().pickupX[kPickupCap - 1], 85.0, 1e-9);
}

// A pickup 61 px above the craft falls 1 px to 60 px, then the pull is tested.
TEST_F(PickupsTest, PullReachesEightyPixelsOrFortyWithLeftShift) {
    struct Case {
        bool shift;
        double gap;  // distance after the move
        bool pulled;
    };
    for (Case c : {Case{false, 60.0, true}, Case{true, 60.0, false}, Case{true, 39.0, true},
                   Case{false, 80.0, false}, Case{false, 79.5, true}, Case{true, 40.0, false}}) {
        StartGame(1);
        s().playerX = 180.0;
        s().playerY = 420.0;
        Hold({});
        headless::SetKey(KEY_INPUT_LSHIFT, c.shift);
        SpawnPickup(s(), 180.0, 420.0 - c.gap - 1.0, 1);
        UpdatePickups(s());
        EXPECT_EQ(s().pickupSpeed[0], c.pulled ? 7.0 : 1.0) << c.shift << " " << c.gap;
        EXPECT_EQ(s().pickupAngle[0], kPi / 2.0);  // straight towards the craft below
        EXPECT_EQ(s().pickupY[0], 420.0 - c.gap);  // the new speed waits for the next move
    }
}

TEST_F(PickupsTest, PulledPickupHeadsForTheCraftAndIsCollectedWithinTenPixels) {
    SpawnPickup(s(), 130.0, 369.0, 1);  // 50 px left and 50 px above after the fall
    UpdatePickups(s());
    EXPECT_EQ(s().pickupAngle[0], std::atan2(50.0, 50.0));
    int frames = 1;
    while (s().pickupKind[0] != 0 && frames < 20) {
        UpdatePickups(s());
        ++frames;
    }
    // 70.7 px at 7 px per frame: collected once within 10 px, in the 10th move.
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(s().energy, 1.5);
    EXPECT_EQ(s().pickupSpeed[0], 0.0);
    EXPECT_EQ(s().pickupX[0], 0.0);
}

TEST_F(PickupsTest, EachKindPaysItsGainUncapped) {
    struct Case {
        int kind;
        std::uint64_t score;
        int hp;
        double energy;
    };
    // Starting from hp 80, energy 10, multiplier 57.
    for (Case c : {Case{1, 5, 80, 11.5}, Case{2, 0, 130, 10.0}, Case{3, 0, 180, 110.0}}) {
        StartGame(1);
        s().hp = 80;
        s().energy = 10.0;
        s().multiplier = 57;
        SpawnPickup(s(), 180.0, 415.0, c.kind);
        UpdatePickups(s());
        EXPECT_EQ(s().pickupKind[0], 0) << c.kind;
        EXPECT_EQ(s().score, c.score) << c.kind;
        EXPECT_EQ(s().hp, c.hp) << c.kind;
        EXPECT_EQ(s().energy, c.energy) << c.kind;
        EXPECT_EQ(s().multiplier, 57u);
    }
}

// The HUD step at the end of the same frame caps what a pickup paid.
TEST_F(PickupsTest, RepairAboveFullIsCappedByTheEndOfTheFrame) {
    s().stage = 5;  // no script
    s().hp = 80;
    SpawnPickup(s(), s().playerX, s().playerY - 5.0, 2);
    PlayFrame();
    EXPECT_EQ(s().pickupKind[0], 0);
    EXPECT_EQ(s().hp, 100);
}

TEST_F(PickupsTest, TenthOfTheBonusUsesTheFullSixtyFourBits) {
    s().multiplier = 50000000000ull;
    SpawnPickup(s(), 180.0, 415.0, 1);
    UpdatePickups(s());
    EXPECT_EQ(s().score, 5000000000ull);
}

TEST_F(PickupsTest, LostCraftNeitherPullsNorCollects) {
    s().hp = 0;
    SpawnPickup(s(), 180.0, 415.0, 2);
    UpdatePickups(s());
    EXPECT_EQ(s().pickupKind[0], 2);
    EXPECT_EQ(s().pickupSpeed[0], 1.0);
    EXPECT_EQ(s().hp, 0);
}

TEST_F(PickupsTest, PulledPickupKeepsItsCourseOnceOutOfReach) {
    SpawnPickup(s(), 180.0, 359.0, 1);  // 60 px above after the fall
    UpdatePickups(s());
    ASSERT_EQ(s().pickupSpeed[0], 7.0);
    s().playerX = 300.0;  // the craft darts away
    UpdatePickups(s());
    EXPECT_EQ(s().pickupSpeed[0], 7.0);
    EXPECT_EQ(s().pickupAngle[0], kPi / 2.0);
    EXPECT_EQ(s().pickupY[0], 367.0);
}

TEST_F(PickupsTest, FieldEdgeIsStrictAndTheFreedSlotIsCleared) {
    s().playerX = 1000.0;               // far from everything
    SpawnPickup(s(), 180.0, 0.0, 1);    // falls to y 1: stays
    SpawnPickup(s(), 180.0, 480.0, 1);  // falls to y 481: gone
    SpawnPickup(s(), 360.0, 100.0, 1);  // x 360 exactly: stays
    SpawnPickup(s(), 180.0, -5.0, 1);   // still above the top after its fall: gone
    UpdatePickups(s());
    EXPECT_EQ(s().pickupKind[0], 1);
    EXPECT_EQ(s().pickupY[0], 1.0);
    EXPECT_EQ(s().pickupKind[1], 0);
    EXPECT_EQ(s().pickupY[1], 0.0);
    EXPECT_EQ(s().pickupSpeed[1], 0.0);
    EXPECT_EQ(s().pickupKind[2], 1);
    EXPECT_EQ(s().pickupKind[3], 0);
}

TEST_F(PickupsTest, KindsAreDrawnWithTheirImageScaleAndSpin) {
    s().playerX = 1000.0;
    s().stageFrame = 100;
    SpawnPickup(s(), 50.0, 50.0, 1);
    SpawnPickup(s(), 60.0, 50.0, 2);
    SpawnPickup(s(), 70.0, 50.0, 3);
    headless::ClearDrawLog();
    UpdatePickups(s());
    const auto one = ImageDraws(s(), img::item01);
    const auto two = ImageDraws(s(), img::item02);
    const auto three = ImageDraws(s(), img::item03);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 1u);
    ASSERT_EQ(three.size(), 1u);
    EXPECT_EQ(one[0].angle, DegToRad(600 % 360));
    EXPECT_EQ(one[0].y, 51.0);
    EXPECT_EQ(one[0].scale, 1.0);
    EXPECT_EQ(two[0].angle, 0.0);
    EXPECT_EQ(two[0].scale, 1.0);
    EXPECT_EQ(three[0].angle, 0.0);
    EXPECT_EQ(three[0].scale, 2.0);
}

}  // namespace
