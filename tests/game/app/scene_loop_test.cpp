// The whole program through WinMain: which scene each pass shows, the two
// transitions that take effect within one pass, and the ways the loop ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"
#include "projectile/bullet_pool.h"
#include "state/scene.h"
#include "tests/support/game_fixture.h"
#include "tests/support/run_game.h"

namespace {

struct Pass {
    std::vector<int> keys;  // held from this pass's Escape check through the next handlers
    SceneId sceneAtFlip;    // currentScene when this pass is presented
};

// Plays the passes in order; pass k's keys are set at its flip, so the handlers of
// pass k + 1 see them. Returns the scenes seen at each flip.
std::vector<SceneId> PlayScript(const std::vector<Pass>& script, int* result = nullptr) {
    std::vector<SceneId> seen;
    const int code = RunGame([&] {
        seen.push_back(currentScene);
        const size_t k = seen.size() - 1;
        if (k >= script.size()) {
            headless::CloseWindow();
            return;
        }
        constexpr int kKeys[] = {KEY_INPUT_ESCAPE, KEY_INPUT_LSHIFT, KEY_INPUT_Z,
                                 KEY_INPUT_X,      KEY_INPUT_UP,     KEY_INPUT_LEFT,
                                 KEY_INPUT_RIGHT,  KEY_INPUT_DOWN};
        for (int key : kKeys) headless::SetKey(key, false);
        for (int key : script[k].keys) headless::SetKey(key, true);
    });
    if (result) *result = code;
    return seen;
}

class SceneLoopTest : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(7); }
};

TEST_F(SceneLoopTest, MenusLeadIntoPlayPauseAndBack) {
    const std::vector<Pass> script = {
        {{KEY_INPUT_Z}, Title},  // Z held for the next pass
        {{}, TypeSelect},        // title acted on Z
        {{KEY_INPUT_DOWN}, TypeSelect},
        {{}, TypeSelect},  // cursor on type B
        {{KEY_INPUT_Z}, TypeSelect},
        {{}, Play},                  // new game started
        {{KEY_INPUT_ESCAPE}, Play},  // Escape acts after this pass is presented
        {{}, Pause},
        {{KEY_INPUT_Z}, Pause},
        {{}, Play},  // RESUME
        {{KEY_INPUT_ESCAPE}, Play},
        {{KEY_INPUT_DOWN}, Pause},
        {{}, Pause},
        {{KEY_INPUT_Z}, Pause},
        {{}, Title},  // QUIT from the pause menu
    };
    const std::vector<SceneId> seen = PlayScript(script);
    ASSERT_GE(seen.size(), script.size());
    for (size_t k = 0; k < script.size(); ++k)
        EXPECT_EQ(seen[k], script[k].sceneAtFlip) << "pass " << k + 1;
}

TEST_F(SceneLoopTest, EscapeOutsidePlayDoesNothing) {
    const std::vector<Pass> script = {{{KEY_INPUT_ESCAPE}, Title},
                                      {{KEY_INPUT_ESCAPE}, Title},
                                      {{KEY_INPUT_Z}, Title},
                                      {{KEY_INPUT_ESCAPE}, TypeSelect},
                                      {{}, TypeSelect}};
    const std::vector<SceneId> seen = PlayScript(script);
    for (size_t k = 0; k < script.size(); ++k) EXPECT_EQ(seen[k], script[k].sceneAtFlip);
}

TEST_F(SceneLoopTest, XOnTypeSelectionShowsTheTitleInTheSamePass) {
    std::vector<std::string> texts;
    int pass = 0;
    RunGame([&] {
        ++pass;
        if (pass == 1) HoldOnly({KEY_INPUT_Z});
        if (pass == 2) HoldOnly({KEY_INPUT_X});
        if (pass == 3) {
            for (const auto& call : headless::DrawLog())
                if (call.kind == headless::DrawKind::Text) texts.push_back(call.text);
            EXPECT_EQ(currentScene, Title);
            headless::CloseWindow();
        }
    });
    // Type selection first, then the title drawn over it in the same pass; the held X
    // does not act there.
    const std::vector<std::string> expected = {"type A", "type B",     "type C", "type D",
                                               "->",     "START GAME", "QUIT",   "->"};
    ASSERT_GE(texts.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(texts[k], expected[k]);
    EXPECT_EQ(texts.size(), expected.size() + 1);  // and the FPS meter
}

TEST_F(SceneLoopTest, QuitOnTitlePresentsItsFrameThenEnds) {
    int flips = 0;
    const int result = RunGame([&] {
        ++flips;
        if (flips == 1) HoldOnly({KEY_INPUT_UP});  // cursor wraps to QUIT
        if (flips == 2) HoldOnly({KEY_INPUT_Z});
        if (flips == 3) {
            EXPECT_EQ(currentScene, Exit);
        }
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(flips, 3);
    EXPECT_EQ(frameCounter, 3u);
}

TEST_F(SceneLoopTest, ClosingTheWindowEndsTheLoopInAnyScene) {
    for (int closeAt : {1, 3, 6, 8}) {  // title, type selection, play, pause
        headless::Reset(7);
        int flips = 0;
        const int result = RunGame([&] {
            ++flips;
            if (flips == 1) HoldOnly({KEY_INPUT_Z});
            if (flips == 2) HoldOnly({});
            if (flips == 3) HoldOnly({KEY_INPUT_Z});
            if (flips == 4) HoldOnly({});
            if (flips == 6) HoldOnly({KEY_INPUT_ESCAPE});
            if (flips == 7) HoldOnly({});
            if (flips == closeAt) headless::CloseWindow();
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(flips, closeAt) << "no handler runs after the window closed";
        EXPECT_EQ(frameCounter, std::uint64_t(closeAt));
    }
}

// What each presented frame holds, as the kit is told before EndFrame: a page that
// rearranges play frames (the field apart from the panel) must never do so to a
// menu, a pause or the result screen drawn over the last play frame.
TEST_F(SceneLoopTest, KitLearnsWhichPresentedFramesArePlay) {
    const std::vector<Pass> script = {
        {{KEY_INPUT_Z}, Title},
        {{}, TypeSelect},
        {{KEY_INPUT_Z}, TypeSelect},
        {{KEY_INPUT_ESCAPE}, Play},
        {{}, Pause},
        {{KEY_INPUT_Z}, Pause},
        {{}, Play},
    };
    std::vector<bool> shown;
    RunGame([&] {
        shown.push_back(headless::PlayFrameShown());
        const size_t k = shown.size() - 1;
        if (k >= script.size()) return headless::CloseWindow();
        HoldOnly({});
        for (int key : script[k].keys) headless::SetKey(key, true);
    });
    ASSERT_GE(shown.size(), script.size());
    for (size_t k = 0; k < script.size(); ++k)
        EXPECT_EQ(shown[k], script[k].sceneAtFlip == Play) << "pass " << k + 1;
}

class ScenePassTest : public GameTest {};

// The game over's last pass hands over to the result screen, drawn whole over it.
TEST_F(ScenePassTest, ResultOverTheLastPlayFrameIsNoPlayFrame) {
    StartGame(1);
    s().stage = 5;  // no script
    s().hp = 0;
    s().resultTimer = 150;
    ASSERT_TRUE(RunPass(game));
    EXPECT_EQ(currentScene, Result);
    EXPECT_FALSE(headless::PlayFrameShown());
}

// One signal per pass that cost hit points, none for a pass that raised or kept them.
TEST_F(ScenePassTest, KitLearnsOfEveryPassInWhichTheCraftWasHit) {
    StartGame(1);
    s().stage = 5;  // no script
    ASSERT_TRUE(RunPass(game));
    EXPECT_TRUE(headless::PlayFrameShown());
    EXPECT_EQ(headless::CraftHits(), 0);
    // Type A: 5 px a frame, 2 with Left Shift.
    const headless::CraftPlace place = headless::LastCraftPlace();
    EXPECT_EQ(place.x, s().playerX);
    EXPECT_EQ(place.y, s().playerY);
    EXPECT_EQ(place.step, 5.0);
    EXPECT_EQ(place.slowStep, 2.0);
    s().invincible = 0;  // a new game's first frames cannot be hit
    SpawnEnemyBullet(s(), s().playerX, s().playerY, 0.0, 0.0, 1);
    const int hp = s().hp;
    ASSERT_TRUE(RunPass(game));
    ASSERT_LT(s().hp, hp);
    EXPECT_EQ(headless::CraftHits(), 1);
    s().hp = 50;  // a pickup's worth, raised between passes
    ASSERT_TRUE(RunPass(game));
    EXPECT_EQ(headless::CraftHits(), 1);
}

TEST_F(SceneLoopTest, FrameCounterRunsInEveryScene) {
    std::vector<std::uint64_t> counts;
    RunGame([&] {
        counts.push_back(frameCounter);
        const size_t k = counts.size();
        if (k == 1) HoldOnly({KEY_INPUT_Z});
        if (k == 2) HoldOnly({});
        if (k == 3) HoldOnly({KEY_INPUT_Z});
        if (k == 4) HoldOnly({KEY_INPUT_ESCAPE});
        if (k == 5) HoldOnly({});
        if (k == 8) headless::CloseWindow();
    });
    for (size_t k = 0; k < counts.size(); ++k) EXPECT_EQ(counts[k], k + 1);
}

}  // namespace
