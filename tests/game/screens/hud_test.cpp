// The HUD step: the vitals' clamps, the type D rescue, the game-over notice and its
// hand-over to the result screen, and the panel's texts and bars.
#include "screens/hud.h"

#include "platform/kit.h"
#include "state/game_math.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

using headless::DrawCall;
using headless::DrawKind;

// Tests drive the HUD step in two ways: Hud() calls UpdateHud alone, while Pass() runs the whole
// scene loop, so a scene switch can take effect inside one pass. Both clear only the draw log. The
// game state carries over from call to call, which the tests that count resultTimer rely on.
class HudTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadStandInImages(s());
        StartGame(1);
    }

    // Clearing the log first means each check sees the draws of a single UpdateHud call, so
    // indexes such as log[0] and counts of 1 are exact.
    void Hud() {
        headless::ClearDrawLog();
        UpdateHud(s());
    }

    // One whole pass of the scene loop, EndFrame and its Escape check included.
    void Pass() {
        headless::ClearDrawLog();
        RunPass(game);
    }
};

// Returns the first match, or nullptr when nothing matches. Fill and outline of a bar differ in
// colour, so colour and kind together pick out one box. The pointer leads into the draw log, so
// use it before the next Hud() or Pass() clears that log.
const DrawCall* FindBox(DrawKind kind, unsigned color) {
    for (const DrawCall& call : headless::DrawLog())
        if (call.kind == kind && call.color == color) return &call;
    return nullptr;
}

// rfind with position 0 matches only at the start of the text, so the prefix "HP" does not find
// "BOSSHP 800".
const DrawCall* FindTextCall(const std::string& prefix) {
    for (const DrawCall& call : headless::DrawLog())
        if (call.kind == DrawKind::Text && call.text.rfind(prefix, 0) == 0) return &call;
    return nullptr;
}

// Gives the position in the whole draw log, not among the texts, so two results can be compared
// for draw order. It is -1 when no text matches.
int IndexOfText(const std::string& prefix) {
    const auto& log = headless::DrawLog();
    for (std::size_t k = 0; k < log.size(); ++k)
        if (log[k].kind == DrawKind::Text && log[k].text.rfind(prefix, 0) == 0) return int(k);
    return -1;
}

// One row of the clamp test: the vitals put in, the values that must remain in the state, and what
// the panel must show for them.
struct ClampCase {
    int hp;
    double energy;
    int wantHp;
    double wantEnergy;
    const char* hpText;
    // The bars start at x = 380 and take 2 pixels per point, so 57 HP ends at 380 + 114 = 494 and
    // a full bar at 580.
    int hpBarRight;
    const char* energyText;
    // The edge is cut to a whole pixel while the text is rounded to one decimal. For 99.99 the bar
    // therefore ends at 579 (from 579.98) although the text reads "E 100.0".
    int energyBarRight;
    bool lost;
};

TEST_F(HudTest, ClampsVitalsBeforeDrawingTheirBarsAndTexts) {
    const ClampCase cases[] = {
        {130, 123.4, 100, 100.0, "HP 100", 580, "E 100.0", 580, false},
        {100, 100.0, 100, 100.0, "HP 100", 580, "E 100.0", 580, false},
        {57, 0.0, 57, 0.0, "HP 57", 494, "E 0.0", 380, false},
        {1, 37.26, 1, 37.26, "HP 1", 382, "E 37.3", 454, false},
        {-15, 99.99, 0, 99.99, "HP 0", 380, "E 100.0", 579, true},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.hpText);
        // A new game for each case resets the result timer and the other state that the previous
        // case left behind. The vitals must be set after it, or the new game's own values would
        // replace them.
        StartGame(1);
        s().hp = c.hp;
        s().energy = c.energy;
        Hud();
        EXPECT_EQ(s().hp, c.wantHp);
        EXPECT_EQ(s().energy, c.wantEnergy);
        EXPECT_EQ(FindText("HP "), c.hpText);
        EXPECT_EQ(FindText("E "), c.energyText);
        const DrawCall* hpBar = FindBox(DrawKind::Box, GetColor(0, 255, 0));
        const DrawCall* energyBar = FindBox(DrawKind::Box, GetColor(0, 127, 255));
        // These have to be ASSERTs, because the checks below read through the pointers.
        ASSERT_NE(hpBar, nullptr);
        ASSERT_NE(energyBar, nullptr);
        EXPECT_EQ(hpBar->x2, c.hpBarRight);
        EXPECT_EQ(energyBar->x2, c.energyBarRight);
        EXPECT_EQ(CountTexts("GAME OVER"), c.lost ? 1 : 0);
        // The timer counts from the very call in which HP reaches 0, so a lost case already stands
        // at 1.
        EXPECT_EQ(s().resultTimer, c.lost ? 1 : 0);
    }
}

// One expected draw. Which fields are compared depends on the kind: colour is skipped for images,
// text is checked for texts only, and x2, y2 and fill for boxes only.
struct Expected {
    DrawKind kind;
    int image;  // -1 for boxes and texts
    unsigned color;
    double x, y, x2, y2;
    bool fill;
    const char* text;
};

TEST_F(HudTest, DrawsFramesTextsBarsAndTheCoreInOrder) {
    // Score and multiplier are both above the 32-bit range. Cut to 32 bits they would print as
    // 705032711 and 0.
    s().score = 5'000'000'007ull;
    s().multiplier = 4'294'967'296ull;
    s().hp = 70;
    // The trail is set apart from HP so that the two bars end at different places: 380 + 2 x 90 =
    // 560 for the trail and 380 + 2 x 70 = 520 for the fill drawn over it.
    s().hpTrail = 90;
    s().energy = 42.5;
    s().stageFrame = 100;
    // Neither coordinate can be held exactly as a float. The table rounds them through float as
    // the draw does, because an exact comparison with the plain double would fail.
    s().playerX = 123.4;
    s().playerY = 300.6;
    Hud();

    const unsigned white = GetColor(255, 255, 255);
    const Expected want[] = {
        {DrawKind::Image, img::mainflame, 0, 180, 240, 0, 0, false, ""},
        {DrawKind::Image, img::subflame, 0, 500, 240, 0, 0, false, ""},
        {DrawKind::Text, -1, white, 380, 60, 0, 0, false, "SCORE 5000000007"},
        {DrawKind::Text, -1, white, 380, 80, 0, 0, false, "    + 4294967296"},
        {DrawKind::Box, -1, GetColor(127, 0, 0), 380, 120, 560, 140, true, ""},
        {DrawKind::Box, -1, GetColor(0, 255, 0), 380, 120, 520, 140, true, ""},
        {DrawKind::Box, -1, GetColor(0, 127, 0), 380, 120, 580, 140, false, ""},
        {DrawKind::Box, -1, GetColor(0, 127, 255), 380, 180, 465, 200, true, ""},
        {DrawKind::Box, -1, GetColor(0, 63, 127), 380, 180, 580, 200, false, ""},
        {DrawKind::Text, -1, GetColor(0, 255, 0), 380, 100, 0, 0, false, "HP 70"},
        {DrawKind::Text, -1, GetColor(0, 127, 255), 380, 160, 0, 0, false, "E 42.5"},
        {DrawKind::Image, img::playergraphic, 0, double(float(123.4)), double(float(300.6)), 0, 0,
         false, ""},
    };
    const auto& log = headless::DrawLog();
    // The sizes must agree before the loop, which uses the log's index to read the table.
    ASSERT_EQ(log.size(), std::size(want));
    for (std::size_t k = 0; k < log.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "draw " << k);
        const Expected& w = want[k];
        EXPECT_EQ(log[k].kind, w.kind);
        EXPECT_EQ(log[k].x, w.x);
        EXPECT_EQ(log[k].y, w.y);
        if (w.kind == DrawKind::Image) {
            EXPECT_EQ(log[k].handle, s().images[w.image]);
            EXPECT_EQ(log[k].scale, 1.0);
            // An image has no second corner, fill or text to compare, and the table's colour of 0
            // is only a filler.
            continue;
        }
        EXPECT_EQ(log[k].color, w.color);
        if (w.kind == DrawKind::Text) {
            EXPECT_EQ(log[k].text, w.text);
        } else {
            EXPECT_EQ(log[k].x2, w.x2);
            EXPECT_EQ(log[k].y2, w.y2);
            EXPECT_EQ(log[k].fill, w.fill);
        }
    }
    // The core turns 4 degrees a frame the other way: -400 degrees is -40.
    EXPECT_EQ(log.back().angle, -40 * kPi / 180.0);
    EXPECT_EQ(log.front().angle, 0.0);
}

TEST_F(HudTest, ShowsTheDamagedFrameWhileTheDamageStateLasts) {
    s().damageFlash = 1;
    Hud();
    EXPECT_EQ(CountImages(s().images[img::mainflamedmg]), 1);
    EXPECT_EQ(CountImages(s().images[img::mainflame]), 0);
}

// Presence is decided by bossTimer, not by HP: the first call has a full 800 of 800 but draws no
// gauge, while the cases below set the timer to 1 and get one.
TEST_F(HudTest, ShowsTheBossGaugeOnlyWhileABossIsPresent) {
    s().bossHp = 800;
    s().bossHpMax = 800;
    Hud();
    EXPECT_EQ(CountTexts("BOSSHP"), 0);
    EXPECT_EQ(FindBox(DrawKind::BoxAA, GetColor(255, 127, 0)), nullptr);

    const struct {
        int hp, max;
        // The gauge spans 300 pixels from x = 30, so its right edge is 30 + 300 x hp / max. For 1
        // of 3 that is 130, which a whole-number division of hp by max would turn into 30.
        double right;
        const char* text;
    } cases[] = {
        {1200, 1200, 330.0, "BOSSHP 1200"},
        {600, 1200, 180.0, "BOSSHP 600"},
        {1, 3, 130.0, "BOSSHP 1"},
        // A final blow past zero: the fill ends left of its start.
        {-300, 1200, -45.0, "BOSSHP -300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        s().bossTimer = 1;
        s().bossHp = c.hp;
        s().bossHpMax = c.max;
        Hud();
        const DrawCall* text = FindTextCall("BOSSHP");
        const DrawCall* outline = FindBox(DrawKind::Box, GetColor(127, 63, 0));
        const DrawCall* fill = FindBox(DrawKind::BoxAA, GetColor(255, 127, 0));
        ASSERT_NE(text, nullptr);
        ASSERT_NE(outline, nullptr);
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(text->text, c.text);
        // The text's green is 128 but the fill's is 127, so the two colours are not
        // interchangeable here.
        EXPECT_EQ(text->color, GetColor(255, 128, 0));
        EXPECT_EQ(text->x, 380);
        EXPECT_EQ(text->y, 40);
        EXPECT_EQ(outline->x, 30);
        EXPECT_EQ(outline->y, 30);
        EXPECT_EQ(outline->x2, 330);
        EXPECT_EQ(outline->y2, 50);
        EXPECT_FALSE(outline->fill);
        EXPECT_EQ(fill->x, 30.0);
        EXPECT_EQ(fill->y, 30.0);
        EXPECT_EQ(fill->x2, double(float(c.right)));
        EXPECT_EQ(fill->y2, 50.0);
        EXPECT_TRUE(fill->fill);
        // Between the panel frame and the score.
        EXPECT_EQ(headless::DrawLog()[2].text, c.text);
        // The gauge adds three draws, its text and two boxes, after the two frame images at 0 and
        // 1. That moves the score from index 2 to 5.
        EXPECT_EQ(IndexOfText("SCORE"), 5);
    }
}

// The rescue replaces a loss with 1 HP and uses up dollActive in the same call, so neither the
// timer nor the notice starts and the craft is still drawn.
TEST_F(HudTest, TypeDDollSavesTheCraftOnceAndTheNextLossEndsTheGame) {
    StartGame(4);
    s().dollActive = 1;
    s().hp = -20;
    Hud();
    EXPECT_EQ(s().hp, 1);
    EXPECT_EQ(s().dollActive, 0);
    EXPECT_EQ(s().resultTimer, 0);
    EXPECT_EQ(CountTexts("GAME OVER"), 0);
    EXPECT_EQ(FindText("HP "), "HP 1");
    EXPECT_EQ(CountImages(s().images[img::playergraphic]), 1);

    // With the doll spent, the same loss now counts: the timer starts and the craft is no longer
    // drawn.
    s().hp = 0;
    Hud();
    EXPECT_EQ(s().resultTimer, 1);
    EXPECT_EQ(CountTexts("GAME OVER"), 1);
    EXPECT_EQ(CountImages(s().images[img::playergraphic]), 0);

    // Type C keeps its aim in the same field; a 1 there is no doll.
    StartGame(3);
    s().dollActive = 1;
    s().hp = 0;
    Hud();
    // HP stays at 0 instead of going to 1, which shows that the rescue depends on the craft's type
    // as well as on the field.
    EXPECT_EQ(s().hp, 0);
    EXPECT_EQ(s().resultTimer, 1);
}

// Calls 1 to 150 leave the scene at Play with the timer equal to the call number. Call 151 brings
// the timer to 151 and switches to Result.
TEST_F(HudTest, GameOverNoticeRunsFor150FramesThenHandsOverToResult) {
    s().hp = 0;
    for (int frame = 1; frame <= 150; ++frame) {
        Hud();
        ASSERT_EQ(currentScene, Play) << "frame " << frame;
        ASSERT_EQ(s().resultTimer, frame);
    }
    // The panel lies under the text, both under the frames.
    const auto& log = headless::DrawLog();
    // The log holds only the draws of call 150, since Hud() clears it each time.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0].kind, DrawKind::Box);
    EXPECT_EQ(log[0].color, GetColor(128, 128, 128));
    EXPECT_TRUE(log[0].fill);
    EXPECT_EQ(log[0].x, 120);
    EXPECT_EQ(log[0].y, 220);
    EXPECT_EQ(log[0].x2, 240);
    EXPECT_EQ(log[0].y2, 260);
    EXPECT_EQ(log[1].text, "GAME OVER");
    EXPECT_EQ(log[1].color, GetColor(128, 0, 0));
    EXPECT_EQ(log[1].x, 140);
    EXPECT_EQ(log[1].y, 230);
    EXPECT_EQ(log[2].handle, s().images[img::mainflame]);

    Hud();
    EXPECT_EQ(s().resultTimer, 151);
    EXPECT_EQ(currentScene, Result);
}

// The notice needs 151 passes of play in total: 100 before the pause and 51 after it. The 30
// paused passes and the one that resumes add nothing.
TEST_F(HudTest, ResultScreenOpensInThePassOfTheNoticesLastFrameAndAPauseHoldsTheCount) {
    s().hp = 0;
    int noticeFrames = 0;
    for (int pass = 1; pass <= 100; ++pass) {
        // Escape, checked at the end of the pass, opens the pause menu after it.
        if (pass == 100) Hold({KEY_INPUT_ESCAPE});
        Pass();
        noticeFrames += CountTexts("GAME OVER");
    }
    ASSERT_EQ(currentScene, Pause);
    // Escape is released and passes run without keys, so the Z that follows is a new press for the
    // pause menu and chooses RESUME.
    Hold({});
    for (int pass = 0; pass < 30; ++pass) Pass();
    EXPECT_EQ(s().resultTimer, 100);
    Hold({KEY_INPUT_Z});
    Pass();
    ASSERT_EQ(currentScene, Play);
    Hold({});

    int resultPass = -1;
    // The limit of 60 ends the loop even if the result screen does not open; resultPass then stays
    // -1 and the check below fails.
    for (int pass = 1; pass <= 60 && resultPass < 0; ++pass) {
        Pass();
        noticeFrames += CountTexts("GAME OVER");
        if (currentScene == Result) resultPass = pass;
    }
    EXPECT_EQ(resultPass, 51);
    EXPECT_EQ(noticeFrames, 151);
    // Both in the last pass: the result screen drawn over the notice.
    const int notice = IndexOfText("GAME OVER");
    const int result = IndexOfText("FINAL SCORE");
    EXPECT_GE(notice, 0);
    EXPECT_GT(result, notice);
    // The notice brings the timer to 151, and the result screen, run in the same pass, adds one
    // more.
    EXPECT_EQ(s().resultTimer, 152);
}

}  // namespace
