// The whole game, pass by pass through the real scene loop: the title, the type
// selection, all three stages with their bosses, and on into stage 4. The craft is
// scripted (it fires, and turns its energy into its special) and kept out of the
// bullets' reach by the test, since standing still it could not dodge; the run is
// about the stages following one another, and about the same seed and keys giving
// the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "app/session.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "state/game_state.h"
#include "state/scene.h"
#include "tests/support/run_game.h"

namespace {

// Far more than the three stages take; only a game that stalls gets near it.
constexpr int kFrameLimit = 120000;
// How long the run stays in stage 4 to see that nothing but decorations comes.
constexpr int kStage4Frames = 600;

struct GameRecord {
    int stageStart[5] = {};  // pass in which stage k began (the clear's last call)
    int enemiesSpawnedInStage4 = 0;
    int bossTimerInStage4 = 0;
    int decorationsInStage4 = 0;
    std::uint64_t score = 0;
    std::uint64_t multiplier = 0;
    int passes = 0;
};

int LiveEnemies(const GameState& s) {
    int n = 0;
    for (int i = 0; i < kEnemyCap; ++i) n += s.enemyType[i] != 0;
    return n;
}

// Keys for pass n: Z tapped on the title and again on the type selection (menus act
// on presses), then Z held in play, with X whenever the special is charged.
void PressKeysFor(const GameState& s, int pass) {
    if (currentScene != Play) {
        HoldOnly(pass % 2 == 1 ? std::initializer_list<int>{KEY_INPUT_Z}
                               : std::initializer_list<int>{});
        return;
    }
    if (s.energy >= 100.0)
        HoldOnly({KEY_INPUT_Z, KEY_INPUT_X});
    else
        HoldOnly({KEY_INPUT_Z});
}

GameRecord PlayWholeGame(unsigned seed) {
    headless::Reset(seed);
    headless::SetRecordDraws(false);
    Session game;
    if (!StartSession(game)) {
        ADD_FAILURE() << "the game did not start";
        return {};
    }
    GameState& s = *game.state;

    GameRecord record;
    int stage4Passes = 0;
    int pass = 0;
    while (pass < kFrameLimit && stage4Passes < kStage4Frames) {
        ++pass;
        PressKeysFor(s, pass);
        if (currentScene == Play) s.invincible = 2;
        const int stageBefore = currentScene == Play ? s.stage : 0;
        const int clearBefore = s.clearTimer;
        const int enemiesBefore = LiveEnemies(s);
        if (!RunPass(game)) break;
        if (currentScene != Play) continue;

        if (s.stage != stageBefore && stageBefore != 0) {
            // The stage moves on only in the clear sequence's last call.
            EXPECT_EQ(s.stage, stageBefore + 1);
            EXPECT_EQ(clearBefore, 180) << "stage " << stageBefore;
            EXPECT_EQ(s.stageFrame, 0);
            EXPECT_EQ(s.bossHp, 100000);
            record.stageStart[s.stage] = pass;
        }
        if (stageBefore == 0) record.stageStart[s.stage] = pass;
        if (s.stage == 4) {
            ++stage4Passes;
            if (LiveEnemies(s) > enemiesBefore) ++record.enemiesSpawnedInStage4;
            record.bossTimerInStage4 = std::max(record.bossTimerInStage4, s.bossTimer);
            for (int i = 0; i < kDecoCap; ++i) record.decorationsInStage4 += s.decoKind[i] == 4;
        }
    }
    record.score = s.score;
    record.multiplier = s.multiplier;
    record.passes = pass;
    EXPECT_EQ(currentScene, Play);
    EXPECT_EQ(s.stage, 4);
    EXPECT_GT(s.hp, 0);

    EndSession(game);
    return record;
}

TEST(WholeGameTest, ThreeBossesIntoStage4AndTheSameGameTwice) {
    const GameRecord first = PlayWholeGame(2024);
    for (int stage = 1; stage <= 4; ++stage) EXPECT_GT(first.stageStart[stage], 0) << stage;
    EXPECT_LT(first.stageStart[1], first.stageStart[2]);
    EXPECT_LT(first.stageStart[2], first.stageStart[3]);
    EXPECT_LT(first.stageStart[3], first.stageStart[4]);
    // Each stage lasts at least until its boss's arrival and the 181-call clear.
    EXPECT_GT(first.stageStart[2] - first.stageStart[1], 2400 + 181);
    EXPECT_GT(first.stageStart[3] - first.stageStart[2], 3600 + 181);
    EXPECT_GT(first.stageStart[4] - first.stageStart[3], 4800 + 181);
    EXPECT_EQ(first.enemiesSpawnedInStage4, 0);
    EXPECT_EQ(first.bossTimerInStage4, 0);
    EXPECT_GT(first.decorationsInStage4, 0);
    EXPECT_GT(first.score, 0u);

    const GameRecord second = PlayWholeGame(2024);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.multiplier, first.multiplier);
    EXPECT_EQ(second.passes, first.passes);
    for (int stage = 1; stage <= 4; ++stage)
        EXPECT_EQ(second.stageStart[stage], first.stageStart[stage]) << stage;
}

}  // namespace
