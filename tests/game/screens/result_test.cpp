// The result screen: what it shows, the bobbing prompt, and the delayed return to
// the title.
#include "screens/result.h"

#include <cstdint>
#include <vector>

#include "platform/kit.h"
#include "screens/menus.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

using headless::DrawCall;
using headless::DrawKind;

// A lost game as the game-over notice hands it over.
class ResultTest : public GameTest {
protected:
    // The timer starts at 151, the value at which the game-over notice switches to Result. These
    // fields are set after StartGame, which would otherwise overwrite them with a new game's
    // values.
    void SetUp() override {
        GameTest::SetUp();
        LoadStandInImages(s());
        StartGame(2);
        s().hp = 0;
        s().resultTimer = 151;
        currentScene = Result;
    }

    // Each call stands for one frame: it adds 1 to resultTimer as long as the screen stays open,
    // and leaves only its own draws in the log.
    void Show() {
        headless::ClearDrawLog();
        ResultScene(s());
    }
};

// The 149 calls of the loop take the timer from 151 to 300 without leaving, and the next call
// returns to the title. Z is held throughout, so this screen needs no new press, unlike the menus.
TEST_F(ResultTest, ZHeldSinceTheGameEndedReturnsOnceTheDelayIsOver) {
    Hold({KEY_INPUT_Z});
    for (int frame = 1; frame < 150; ++frame) {
        Show();
        ASSERT_EQ(currentScene, Result) << "frame " << frame;
    }
    EXPECT_EQ(s().resultTimer, 300);
    Show();
    EXPECT_EQ(currentScene, Title);
    EXPECT_EQ(s().resultTimer, 0);
    // Storing Z as the remembered key is what keeps the title from taking the held key for a new
    // press on START GAME.
    EXPECT_EQ(s().lastKey, 1);

    // The title sees the same Z as still held and does not start a game with it.
    TitleScene(s());
    EXPECT_EQ(currentScene, Title);
}

// 400 calls take the timer from 151 to 551, far beyond the delay, and the screen still stays until
// Z is held.
TEST_F(ResultTest, WaitsForZWithoutLeavingOnItsOwn) {
    for (int frame = 0; frame < 400; ++frame) Show();
    EXPECT_EQ(currentScene, Result);
    EXPECT_EQ(s().resultTimer, 551);
    Hold({KEY_INPUT_Z});
    Show();
    EXPECT_EQ(currentScene, Title);
}

TEST_F(ResultTest, OtherKeysOnlyChangeTheKeyMemory) {
    // At 500 the delay is already over, so Z would leave at once. The cases therefore show that
    // these keys do not.
    s().resultTimer = 500;
    const struct {
        std::vector<int> keys;
        // X is stored before Down when both are held, and keys that the memory does not track,
        // such as Shift and Escape, leave it at 0.
        int lastKey;
    } cases[] = {
        {{}, 0},
        {{KEY_INPUT_X}, 2},
        {{KEY_INPUT_UP}, 3},
        {{KEY_INPUT_DOWN}, 4},
        {{KEY_INPUT_DOWN, KEY_INPUT_X}, 2},
        {{KEY_INPUT_LSHIFT, KEY_INPUT_ESCAPE}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "lastKey " << c.lastKey);
        Hold({});
        for (int key : c.keys) headless::SetKey(key, true);
        Show();
        EXPECT_EQ(currentScene, Result);
        EXPECT_EQ(s().lastKey, c.lastKey);
    }
}

TEST_F(ResultTest, ShowsTheBoardThenScoreMissesStageAndPrompt) {
    // This is 2^32 + 5, which would be shown as 5 if the score were cut to 32 bits.
    s().score = 4'294'967'301ull;
    s().missCount = 3;
    s().stage = 2;
    // Puts the bobbing prompt at its lowest point: 15 x 6 = 90 degrees, so y is 290 + 10 = 300.
    frameCounter = 15;
    Show();

    const unsigned white = GetColor(255, 255, 255);
    const struct {
        double x, y;
        const char* text;
    } texts[] = {
        {200, 240, "FINAL SCORE 4294967301"},
        {200, 220, "MISS 3"},
        {200, 260, "STAGE 2"},
        {200, 300, "PRESS Z TO RETURN TITLE"},
    };
    const auto& log = headless::DrawLog();
    // The board comes first and the texts follow it, hence the offset of 1 in the loop. The order
    // is that of drawing, not of height: the score at y = 240 comes before the misses at 220.
    ASSERT_EQ(log.size(), 1 + std::size(texts));
    EXPECT_EQ(log[0].kind, DrawKind::Image);
    EXPECT_EQ(log[0].handle, s().images[img::scoreboard]);
    EXPECT_EQ(log[0].x, 320);
    EXPECT_EQ(log[0].y, 240);
    EXPECT_EQ(log[0].scale, 1.0);
    EXPECT_EQ(log[0].angle, 0.0);
    for (std::size_t k = 0; k < std::size(texts); ++k) {
        const DrawCall& call = log[k + 1];
        EXPECT_EQ(call.kind, DrawKind::Text);
        EXPECT_EQ(call.text, texts[k].text);
        EXPECT_EQ(call.x, texts[k].x);
        EXPECT_EQ(call.y, texts[k].y);
        EXPECT_EQ(call.color, white);
    }
}

// Stages 1 to 5 show their number and 6 reads FINAL, whatever the flag. From 7 on the flag
// decides, and only a value of exactly 1 gives PERFECT CLEAR; 0 and 2 both give ALL CLEAR.
TEST_F(ResultTest, StageLineNamesTheStagesBeyondPlay) {
    const struct {
        int stage, perfect;
        const char* text;
    } cases[] = {
        {1, 0, "STAGE 1"},        {4, 1, "STAGE 4"},       {5, 0, "STAGE 5"},
        {6, 1, "STAGE FINAL"},    {7, 1, "PERFECT CLEAR"}, {7, 0, "ALL CLEAR"},
        {12, 1, "PERFECT CLEAR"}, {12, 2, "ALL CLEAR"},
    };
    for (const auto& c : cases) {
        s().stage = c.stage;
        s().perfectFlag = c.perfect;
        Show();
        // Index 3 is the stage line, after the board, the score and the misses.
        const DrawCall& line = headless::DrawLog()[3];
        EXPECT_EQ(line.text, c.text) << "stage " << c.stage << " perfect " << c.perfect;
        EXPECT_EQ(line.y, 260);
    }
}

// The height is 290 + 10 x sin(6 degrees x pass), cut to a whole pixel. Pass 10 gives 60 degrees
// and 298.66, so 298; pass 50 gives 300 degrees and 281.34, so 281.
TEST_F(ResultTest, PromptBobsWithThePassCounterNotWithTheScreensAge) {
    const struct {
        std::uint64_t pass;
        int y;
    } cases[] = {
        {0, 290},
        {10, 298},
        {15, 300},
        {45, 280},
        {50, 281},
        {75, 300},
        // Only the low 32 bits count, as a signed value.
        {(std::uint64_t(1) << 32) + 15, 300},
        // 6 x 357913942 wraps to -2147483644 in 32 bits: -124 degrees, not 132.
        {357913942, 281},
    };
    for (const auto& c : cases) {
        frameCounter = c.pass;
        // The screen's age is changed along with the pass, from 151 up to at most 247, so a prompt
        // that followed the timer instead would miss the expected heights.
        s().resultTimer = 151 + int(c.pass % 97);
        Show();
        const DrawCall* prompt = nullptr;
        for (const DrawCall& call : headless::DrawLog())
            if (call.text == "PRESS Z TO RETURN TITLE") prompt = &call;
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->y, c.y) << "pass " << c.pass;
        EXPECT_EQ(prompt->x, 200);
    }
}

}  // namespace
