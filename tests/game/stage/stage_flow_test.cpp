// The stage director: the clock, the decoration rows of every stage, their motion,
// look and culling, the pool's limit, and the branches by stage.
#include <cmath>
#include <vector>

#include "stage/stage.h"
#include "state/game_math.h"
#include "tests/support/field_helpers.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

class StageFlowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame(1);
        LoadStandInImages(s());
    }
    // Runs the director once with the clock about to show frame.
    void StageFrameAt(int stage, int frame) {
        s().stage = stage;
        // UpdateStage advances the clock before its rules read it, so frame 40 is reached by
        // storing 39.
        s().stageFrame = frame - 1;
        UpdateStage(s());
    }
};

// One expected decoration. Screen y grows downwards, so 90 degrees moves down from the top and -90
// rises from the bottom.
struct Placed {
    int kind;
    double x, y, speed;
    int degrees;
};

// The spawns are listed in slot order, and an empty list means the frame must place nothing.
struct RowCase {
    int stage;
    int frame;
    std::vector<Placed> spawns;
};

TEST_F(StageFlowTest, EachStageSpawnsItsDecorationRowsOnItsFrames) {
    // Stage 2 staggers its rows: the one at 25 is shifted 75 px left of the one at 50 (30 - 75 =
    // -45) and gains a fourth piece at 405. Stage 3 swaps kinds 3 and 5 between frames 40 and 80.
    const RowCase cases[] = {
        {1, 40, {{1, 30, -60, 4, 90}, {1, 180, -60, 4, 90}, {1, 330, -60, 4, 90}}},
        {1, 80, {{1, 30, -60, 4, 90}, {1, 180, -60, 4, 90}, {1, 330, -60, 4, 90}}},
        {1, 20, {}},
        {2, 50, {{2, 30, -60, 5, 90}, {2, 180, -60, 5, 90}, {2, 330, -60, 5, 90}}},
        {2,
         25,
         {{2, -45, -60, 5, 90}, {2, 105, -60, 5, 90}, {2, 255, -60, 5, 90}, {2, 405, -60, 5, 90}}},
        {2, 40, {}},
        {3, 80, {{3, 30, -60, 4, 90}, {5, 180, -60, 4, 90}, {3, 330, -60, 4, 90}}},
        {3, 40, {{5, 30, -60, 4, 90}, {3, 180, -60, 4, 90}, {5, 330, -60, 4, 90}}},
        {3, 50, {}},
        {4,
         15,
         {{4, 105, 540, 9, -90},
          {4, 255, 540, 9, -90},
          {4, 0, 540, 14, -90},
          {4, 360, 540, 14, -90}}},
        {4, 30, {{4, 150, 540, 9, -90}, {4, 300, 540, 9, -90}}},
        // Frame 60 meets two rows: the pair at 60 and 210 only (60 % 30 is not 15).
        {4, 60, {{4, 60, 540, 9, -90}, {4, 210, 540, 9, -90}}},
        {4,
         45,
         {{4, 105, 540, 9, -90},
          {4, 255, 540, 9, -90},
          {4, 0, 540, 14, -90},
          {4, 360, 540, 14, -90}}},
        {4, 40, {}},
        {5, 40, {}},
        {6, 60, {}},
    };
    for (const RowCase& c : cases) {
        // Restarting empties the pool, so spawn k of this case lands in slot k. Leftovers from the
        // previous case would shift the slots and break the count.
        StartGame(1);
        StageFrameAt(c.stage, c.frame);
        ASSERT_EQ(CountLive(s().decoKind, kDecoCap), int(c.spawns.size()))
            << c.stage << "@" << c.frame;
        for (size_t k = 0; k < c.spawns.size(); ++k) {
            const Placed& p = c.spawns[k];
            EXPECT_EQ(s().decoKind[k], p.kind) << c.stage << "@" << c.frame << " #" << k;
            EXPECT_EQ(s().decoX[k], p.x) << c.stage << "@" << c.frame << " #" << k;
            EXPECT_EQ(s().decoY[k], p.y) << c.stage << "@" << c.frame << " #" << k;
            EXPECT_EQ(s().decoSpeed[k], p.speed) << c.stage << "@" << c.frame << " #" << k;
            EXPECT_EQ(s().decoAngle[k], DegToRad(p.degrees)) << c.stage << "@" << c.frame;
        }
    }
}

// A clock that showed 0 would satisfy every "frame % n == 0" rule and place a row at once. The
// first update already shows 1, so each stage waits for its first real multiple or offset.
TEST_F(StageFlowTest, ClockStartsAtOneSoTheFirstRowsComeLate) {
    struct Case {
        int stage;
        int firstRowFrame;
    };
    for (Case c : {Case{1, 40}, Case{2, 25}, Case{3, 40}, Case{4, 15}}) {
        StartGame(1);
        s().stage = c.stage;
        for (int frame = 1; frame < c.firstRowFrame; ++frame) {
            UpdateStage(s());
            ASSERT_EQ(s().stageFrame, frame);
            ASSERT_EQ(CountLive(s().decoKind, kDecoCap), 0) << c.stage << "@" << frame;
        }
        UpdateStage(s());
        EXPECT_GT(CountLive(s().decoKind, kDecoCap), 0) << c.stage;
    }
}

TEST_F(StageFlowTest, DecorationIsFirstMovedAndDrawnTheFrameAfterItsSpawn) {
    s().stage = 2;
    s().stageFrame = 24;
    headless::ClearDrawLog();
    UpdateStage(s());  // frame 25: the row of four appears
    EXPECT_TRUE(ImageDraws(s(), img::bg02).empty());
    UpdateStage(s());  // frame 26: moved 5 px down, drawn spinning backwards
    const auto draws = ImageDraws(s(), img::bg02);
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].x, -45.0);
    EXPECT_EQ(draws[0].y, -55.0);
    EXPECT_EQ(draws[0].scale, 4.0);
    // The spin follows the stage clock: 26 * -6 = -156. The remainder by 360 keeps its sign, so
    // the angle is not wrapped to 204.
    EXPECT_EQ(draws[0].angle, DegToRad(-156));
    EXPECT_EQ(draws[3].x, 405.0);  // inside the cull box: stays
    EXPECT_EQ(CountLive(s().decoKind, kDecoCap), 4);
}

TEST_F(StageFlowTest, EveryKindSpinsAtItsOwnRate) {
    struct Case {
        int kind;
        int image;
        int spin;
    };
    for (Case c : {Case{1, img::bg01, 6}, Case{2, img::bg02, -6}, Case{3, img::bg03, 5},
                   Case{4, img::bg04, 7}, Case{5, img::bg05, -5}}) {
        StartGame(1);
        // Stage 5 places no rows, so the one decoration set by hand is the only one drawn.
        s().stage = 5;
        s().stageFrame = 99;
        s().decoKind[0] = c.kind;
        s().decoX[0] = 100.0;
        s().decoY[0] = 100.0;
        headless::ClearDrawLog();
        UpdateStage(s());
        const auto draws = ImageDraws(s(), c.image);
        ASSERT_EQ(draws.size(), 1u) << c.kind;
        // At clock 100, kind 1 gives 600 % 360 = 240 and kind 2 gives -240, so a negative rate
        // must keep its sign through the remainder.
        EXPECT_EQ(draws[0].angle, DegToRad((100 * c.spin) % 360)) << c.kind;
    }
}

// The box runs from -60 to 420 across and from -60 to 540 down. A decoration exactly on an edge
// stays and half a pixel beyond it goes.
TEST_F(StageFlowTest, CullingIsStrictOnEveryEdge) {
    struct Case {
        double x, y;
        bool stays;
    };
    const Case cases[] = {{-60, 100, true},    {-60.5, 100, false}, {420, 100, true},
                          {420.5, 100, false}, {100, -60, true},    {100, -60.5, false},
                          {100, 540, true},    {100, 540.5, false}};
    s().stage = 5;
    // No speed is set, so the pieces stand still and are judged at the positions written here.
    for (int k = 0; k < 8; ++k) {
        s().decoKind[k] = 3;
        s().decoX[k] = cases[k].x;
        s().decoY[k] = cases[k].y;
    }
    UpdateStage(s());
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(s().decoKind[k] != 0, cases[k].stays) << k;
        if (!cases[k].stays) {
            // Freeing a slot resets its position as well as its kind. Every culled case starts
            // with a nonzero x, so a 0 here can only come from that reset.
            EXPECT_EQ(s().decoX[k], 0.0) << k;
        }
    }
}

TEST_F(StageFlowTest, RisingDecorationLeavesOnceAboveTheTop) {
    s().stage = 4;
    s().stageFrame = 14;
    UpdateStage(s());  // frame 15: four rise from y 540
    int frames = 0;
    // Slot 0 holds a 9 px piece; the 14 px ones leave sooner and their slots may be refilled.
    // After 66 moves y is -54, still inside, and after 67 it is -63. The limit of 100 ends the
    // loop if the slot is never freed.
    while (s().decoKind[0] != 0 && frames < 100) {
        UpdateStage(s());
        ++frames;
    }
    // 9 px per frame from 540: y is -60 after 600/9 = 66.7 moves, so the 67th frees it.
    EXPECT_EQ(frames, 67);
}

TEST_F(StageFlowTest, ClearSequenceHoldsNewRowsButTheOldOnesDriftOff) {
    s().stage = 1;
    s().stageFrame = 39;
    UpdateStage(s());
    ASSERT_EQ(CountLive(s().decoKind, kDecoCap), 3);
    s().clearTimer = 5;
    // Jumping the clock from 40 to 79 skips the updates between, so the old row makes a single 4
    // px move, from -60 to -56.
    s().stageFrame = 79;
    UpdateStage(s());  // frame 80 would spawn a row
    EXPECT_EQ(CountLive(s().decoKind, kDecoCap), 3);
    EXPECT_EQ(s().decoY[0], -56.0);
}

// With two slots free, the row of three fills them from the left, at 30 and 180, and the piece for
// 330 is dropped without disturbing the others.
TEST_F(StageFlowTest, FullPoolDropsTheRestOfARow) {
    for (int slot = 0; slot < kDecoCap - 2; ++slot) {
        s().decoKind[slot] = 1;
        // The fillers must lie inside the cull box, or the update would free them and make room
        // for the whole row.
        s().decoX[slot] = 100.0;
        s().decoY[slot] = 100.0;
    }
    StageFrameAt(1, 40);
    EXPECT_EQ(CountLive(s().decoKind, kDecoCap), kDecoCap);
    EXPECT_EQ(s().decoX[kDecoCap - 2], 30.0);
    EXPECT_EQ(s().decoX[kDecoCap - 1], 180.0);
}

// Stage 4 and the stages nothing reaches have no boss: its clock never starts.
TEST_F(StageFlowTest, StagesWithoutAScriptNeverRunTheBoss) {
    // Stages 0 and 9 lie outside the range the other tests use. The director must still count
    // frames there without changing the stage or placing enemies.
    for (int stage : {4, 5, 0, 9}) {
        StartGame(1);
        s().stage = stage;
        s().bossHp = 0;  // a fallen boss would start a clear sequence at once
        for (int frame = 0; frame < 50; ++frame) UpdateStage(s());
        EXPECT_EQ(s().bossTimer, 0) << stage;
        EXPECT_EQ(s().clearTimer, 0) << stage;
        EXPECT_EQ(s().stage, stage);
        EXPECT_EQ(s().stageFrame, 50);
        EXPECT_EQ(CountLive(s().enemyType, kEnemyCap), 0);
    }
}

// Either a score above 120000000 or at most 40 misses earns the flag. The first two cases pass on
// one condition alone, the third misses both by one, and the fourth shows that a flag already set
// keeps the game on stage 6.
TEST_F(StageFlowTest, StageSixAwardsThePerfectFlagOrMovesOn) {
    struct Case {
        std::uint64_t score;
        int misses;
        int flagBefore;
        int flagAfter;
        int stageAfter;
    };
    const Case cases[] = {
        {120000001, 99, 0, 1, 6},
        {0, 40, 0, 1, 6},
        {120000000, 41, 0, 0, 7},
        {120000000, 41, 1, 1, 6},
    };
    for (const Case& c : cases) {
        StartGame(1);
        s().stage = 6;
        s().score = c.score;
        s().missCount = c.misses;
        s().perfectFlag = c.flagBefore;
        UpdateStage(s());
        EXPECT_EQ(s().perfectFlag, c.flagAfter) << c.score << " " << c.misses;
        EXPECT_EQ(s().stage, c.stageAfter) << c.score << " " << c.misses;
        EXPECT_EQ(s().bossTimer, 0);
    }
}

// The boss arrives on its frame but is first moved and drawn one frame later.
TEST_F(StageFlowTest, BossRunsFromTheFrameAfterItsArrival) {
    struct Case {
        int stage;
        int arrival;
    };
    for (Case c : {Case{1, 2400}, Case{2, 3600}, Case{3, 4800}}) {
        StartGame(1);
        s().stage = c.stage;
        // Starting one frame short of the arrival skips the long enemy timeline.
        s().stageFrame = c.arrival - 1;
        UpdateStage(s());
        EXPECT_EQ(s().bossTimer, 0) << c.stage;
        // Hit points above 1 show that the boss has been placed, while the timer still at 0 shows
        // that its own update has not run yet.
        EXPECT_GT(s().bossHp, 1) << c.stage;
        UpdateStage(s());
        EXPECT_EQ(s().bossTimer, 1) << c.stage;
    }
}

}  // namespace
