// Stage 1 from its first frame to its boss's fall, for each craft type: a craft that
// does nothing but hold Z shoots its way through, beats the boss with its shots before
// the timeout barrage could, and the clear sequence takes the game to stage 2.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/headless.h"
#include "platform/kit.h"
#include "tests/support/game_fixture.h"

namespace {

class Stage1PlaythroughTest : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(Stage1PlaythroughTest, CraftHoldingZBeatsTheBossAndReachesStage2) {
    constexpr int kArrival = 2400;
    constexpr int kTimeout = 6000;  // past this boss timer the boss drains itself
    headless::SetRecordDraws(false);
    StartGame(GetParam());
    Hold({KEY_INPUT_Z});

    int bossTimerAtFall = 0;
    std::uint64_t scoreAtFall = 0;
    int frames = 0;
    while (s().stage == 1 && frames < kArrival + 2 * kTimeout) {
        const bool bossAlive = s().bossTimer > 0 && s().bossHp > 0;
        // A craft that stands still cannot dodge; this run is about what its shots do,
        // so it is kept out of the bullets' reach.
        s().invincible = 2;
        PlayFrame();
        ++frames;
        if (bossAlive && s().bossHp <= 0) {
            bossTimerAtFall = s().bossTimer;
            scoreAtFall = s().score;
        }
    }
    ASSERT_EQ(s().stage, 2) << "boss hp " << s().bossHp << " after " << frames << " frames";
    EXPECT_EQ(s().hp, 100);
    EXPECT_GT(bossTimerAtFall, 0);
    EXPECT_LE(bossTimerAtFall, kTimeout) << "the timeout, not the shots, beat the boss";
    EXPECT_GT(scoreAtFall, 0u);
    EXPECT_GT(s().score, scoreAtFall);  // the stage bonus
    EXPECT_EQ(s().stageFrame, 0);
    EXPECT_EQ(s().bossTimer, 0);
    EXPECT_EQ(s().bossHp, 100000);
}

INSTANTIATE_TEST_SUITE_P(EveryType, Stage1PlaythroughTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
