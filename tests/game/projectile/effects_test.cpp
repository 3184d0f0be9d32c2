// Spark bursts: their star of 24 sparks, their 91-pass life, and a full pool.
#include "projectile/effects.h"

#include <cmath>

#include "state/game_math.h"
#include "tests/support/field_helpers.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

// Fires spark bursts with SpawnBurst, ages them with UpdateEffects, and checks the effect arrays
// and the draw log. A burst takes a random offset for its first direction, so a test that depends
// on angles or positions queues that number before spawning. Sparks fill the lowest free slots in
// a fixed order, slow then fast for each direction, which ties both slots and drawings to
// particular sparks.
class EffectsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame(1);
        LoadStandInImages(s());
    }
};

TEST_F(EffectsTest, BurstIsTwelveDirectionsFromTheRandomOffsetEachSlowThenFast) {
    // Directions are 30 degrees apart, so even offset 29 keeps the last one below a full turn: 29
    // + 330 = 359.
    for (int offset : {0, 29}) {
        StartGame(1);
        headless::QueueRand({offset});
        SpawnBurst(s(), 50.0, 60.0);
        ASSERT_EQ(CountLive(s().effectKind, kEffectCap), 24) << offset;
        for (int k = 0; k < 12; ++k) {
            for (int fast = 0; fast < 2; ++fast) {
                // Each direction owns a pair of slots, slow in the even one and fast in the odd
                // one: k = 3 gives slots 6 and 7, both at offset + 90.
                const int slot = 2 * k + fast;
                EXPECT_EQ(s().effectKind[slot], 1);
                EXPECT_EQ(s().effectLife[slot], 90);
                EXPECT_EQ(s().effectX[slot], 50.0);
                EXPECT_EQ(s().effectY[slot], 60.0);
                EXPECT_EQ(s().effectSpeed[slot], fast ? 3.0 : 2.0);
                EXPECT_EQ(s().effectAngle[slot], DegToRad(offset + 30 * k)) << offset << " " << k;
            }
        }
    }
}

TEST_F(EffectsTest, SparkIsDrawnInNinetyOnePassesThenFreedAndCleared) {
    headless::QueueRand({0});
    SpawnBurst(s(), 100.0, 100.0);
    headless::ClearDrawLog();
    for (int pass = 1; pass <= 91; ++pass) {
        UpdateEffects(s());
        // Life starts at 90 and drops by one a pass, so it is already 0 after pass 90, yet the
        // spark stays live. Pass 91 moves and draws it once more and then frees the slot.
        if (pass < 91) {
            ASSERT_EQ(s().effectKind[0], 1) << pass;
        }
    }
    const auto draws = ImageDraws(s(), img::effect01);
    ASSERT_EQ(draws.size(), 91u * 24u);
    // The last drawing of the two sparks at 0 degrees: 182 px and 273 px out.
    EXPECT_EQ(draws[90 * 24].x, 282.0);
    EXPECT_EQ(draws[90 * 24 + 1].x, 373.0);
    EXPECT_EQ(CountLive(s().effectKind, kEffectCap), 0);
    for (int slot = 0; slot < 24; ++slot) {
        EXPECT_EQ(s().effectLife[slot], 0);
        EXPECT_EQ(s().effectX[slot], 0.0);
        EXPECT_EQ(s().effectY[slot], 0.0);
        EXPECT_EQ(s().effectSpeed[slot], 0.0);
        EXPECT_EQ(s().effectAngle[slot], 0.0);
    }
}

TEST_F(EffectsTest, SparkMovesThenIsDrawnSpinningWithTheStageClock) {
    headless::QueueRand({0});
    SpawnBurst(s(), 100.0, 100.0);
    s().stageFrame = 100;
    headless::ClearDrawLog();
    UpdateEffects(s());
    const auto draws = ImageDraws(s(), img::effect01);
    ASSERT_EQ(draws.size(), 24u);
    EXPECT_EQ(draws[0].x, 102.0);  // slow spark at 0 degrees, after its move
    EXPECT_EQ(draws[1].x, 103.0);
    EXPECT_EQ(draws[0].scale, 1.0);
    // The spin is 5 degrees per stage frame: 100 frames make 500, drawn as 140.
    EXPECT_EQ(draws[0].angle, DegToRad(500 % 360));
    EXPECT_EQ(s().effectLife[0], 89);
    // Sparks are not culled at the field's edge: 91 frames at 3 px carry it far out.
    s().effectX[1] = 500.0;
    UpdateEffects(s());
    EXPECT_EQ(s().effectKind[1], 1);
}

TEST_F(EffectsTest, FullPoolKeepsTheSparksThatFitInTheLowestFreeSlots) {
    for (int slot = 0; slot < kEffectCap; ++slot) {
        s().effectKind[slot] = 1;
        s().effectLife[slot] = 90;
    }
    s().effectKind[7] = 0;
    // With slot 7 this leaves seven free slots for 24 sparks, so the last 17 are dropped. Slot 250
    // gets the fast spark at 0 degrees, 251 and 252 the pair at 30, 253 and 254 the pair at 60,
    // and 255 the slow one at 90.
    for (int slot = 250; slot < kEffectCap; ++slot) s().effectKind[slot] = 0;
    headless::QueueRand({0});
    SpawnBurst(s(), 10.0, 20.0);
    EXPECT_EQ(CountLive(s().effectKind, kEffectCap), kEffectCap);
    // Slot 7 took the first (slow, 0 degree) spark; slots 250..255 the next six.
    EXPECT_EQ(s().effectX[7], 10.0);
    EXPECT_EQ(s().effectSpeed[7], 2.0);
    EXPECT_EQ(s().effectSpeed[250], 3.0);
    EXPECT_EQ(s().effectAngle[254], DegToRad(60));
    EXPECT_EQ(s().effectAngle[255], DegToRad(90));
    SpawnBurst(s(), 10.0, 20.0);  // nothing free: dropped without a trace
    EXPECT_EQ(CountLive(s().effectKind, kEffectCap), kEffectCap);
}

}  // namespace
