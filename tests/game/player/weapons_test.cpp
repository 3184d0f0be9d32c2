// The craft's weapons: every shot pattern of the four types on its firing frames, type
// C's aim and lock, the arithmetic of the four specials and how each running special
// counts down and shows itself.
#include "player/weapons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"
#include "player/energy_moves.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

constexpr double kDegree = 3.141592653589793 / 180.0;

struct ShotSeen {
    int kind;
    double x, y, speed, degrees;
};

// One expected shot: offset from the craft at (180, 420) and heading in degrees.
struct ShotWanted {
    double dx, dy, degrees;
};

class WeaponsTest : public GameTest {
protected:
    // A type on stage frame f with the craft at its start, (180, 420).
    void Start(int type, int frame) {
        StartGame(type);
        LoadStandInImages(s());
        s().stageFrame = frame;
    }

    std::vector<ShotSeen> Shots() const {
        std::vector<ShotSeen> seen;
        for (int i = 0; i < kShotCap; ++i)
            if (state->shotKind[i] != 0)
                seen.push_back({state->shotKind[i], state->shotX[i], state->shotY[i],
                                state->shotSpeed[i], state->shotAngle[i] / kDegree});
        return seen;
    }

    // Boxes drawn since the log was last cleared, with the given colour.
    static std::vector<headless::DrawCall> Boxes(unsigned color) {
        std::vector<headless::DrawCall> boxes;
        for (const auto& call : headless::DrawLog())
            if (call.kind != headless::DrawKind::Image && call.kind != headless::DrawKind::Text &&
                call.color == color)
                boxes.push_back(call);
        return boxes;
    }
};

struct PatternCase {
    const char* name;
    int type;
    bool slow;
    int shield;  // type D fires its amped volley at 1 or more
    int frame;   // a firing frame
    int period;  // frame + 1 .. frame + period - 1 fire nothing
    int kind;
    double speed;
    std::vector<ShotWanted> shots;
};

// clang-format off
const PatternCase kPatterns[] = {
    // name            type slow  shield frame period kind speed
    {"A fan",           1, false, 0,   8,  4, 1, 24,
     {{5, 0, -90}, {-5, 0, -90}, {10, 5, -86}, {-10, 5, -94}, {10, 10, -82}, {-10, 10, -98},
      {15, 15, -78}, {-15, 15, -102}, {5, 10, -70}, {-5, 10, -110}, {5, 5, -72}, {-5, 5, -108}}},
    {"A converging",    1, true,  0,   8,  4, 1, 24,
     {{5, 0, -90}, {-5, 0, -90}, {20, 10, -98}, {-20, 10, -82}, {25, 10, -96}, {-25, 10, -84},
      {20, 20, -94}, {-20, 20, -86}, {25, 20, -92}, {-25, 20, -88}}},
    {"B trident",       2, false, 0,   6,  2, 2, 32, {{0, 0, -90}, {20, 0, -70}, {-20, 0, -110}}},
    // 50 sin((2f + 72k) mod 360) at f = 45: the sine phase has slid by 90 degrees.
    {"B weave",         2, true,  0,   45, 3, 3, 16,
     {{50, 0, -90}, {15.450849718747373, 0, -90}, {-40.450849718747371, 0, -90},
      {-40.450849718747371, 0, -90}, {15.450849718747373, 0, -90}}},
    // Aim 0: a row of four across the heading, then two shots 15 degrees out.
    {"C stream",        3, false, 0,   9,  3, 4, 24,
     {{10, 0, -90}, {30, 0, -90}, {-10, 0, -90}, {-30, 0, -90}, {0, 0, -105}, {0, 0, -75}}},
    // No lock: trunc(35 sin j - 90) for j = 0, 20, ..., 340, truncated towards zero.
    {"C locking fan",   3, true,  0,   0,  5, 5, 24,
     {{0, 0, -90}, {0, 0, -78}, {0, 0, -67}, {0, 0, -59}, {0, 0, -55}, {0, 0, -55},
      {0, 0, -59}, {0, 0, -67}, {0, 0, -78}, {0, 0, -90}, {0, 0, -101}, {0, 0, -112},
      {0, 0, -120}, {0, 0, -124}, {0, 0, -124}, {0, 0, -120}, {0, 0, -112}, {0, 0, -101}}},
    {"D piercing",      4, false, 0,   12, 4, 6, 18,
     {{15, 0, -90}, {-15, 0, -90}, {30, 20, -85}, {-30, 20, -95}}},
    {"D amped",         4, false, 300, 12, 3, 7, 28,
     {{10, 0, -90}, {-10, 0, -90}, {30, 15, -90}, {-30, 15, -90}, {40, 20, -80},
      {-40, 20, -100}, {50, 30, -70}, {-50, 30, -110}, {60, 40, -60}, {-60, 40, -120}}},
};
// clang-format on

TEST_F(WeaponsTest, EachPatternFiresItsShotsOnlyOnItsFrames) {
    for (const PatternCase& c : kPatterns) {
        SCOPED_TRACE(c.name);
        Start(c.type, c.frame);
        s().shield = c.shield;
        if (c.slow)
            Hold({KEY_INPUT_Z, KEY_INPUT_LSHIFT});
        else
            Hold({KEY_INPUT_Z});
        UpdateWeapons(s());
        const std::vector<ShotSeen> shots = Shots();
        ASSERT_EQ(shots.size(), c.shots.size());
        for (size_t k = 0; k < shots.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(shots[k].kind, c.kind);
            EXPECT_EQ(shots[k].speed, c.speed);
            EXPECT_NEAR(shots[k].x, 180 + c.shots[k].dx, 1e-9);
            EXPECT_NEAR(shots[k].y, 420 + c.shots[k].dy, 1e-9);
            EXPECT_NEAR(shots[k].degrees, c.shots[k].degrees, 1e-9);
        }
        for (int f = c.frame + 1; f < c.frame + c.period; ++f) {
            s().stageFrame = f;
            UpdateWeapons(s());
        }
        EXPECT_EQ(Shots().size(), c.shots.size()) << "fired between its frames";
    }
}

TEST_F(WeaponsTest, NothingFiresWithoutZ) {
    for (int type = 1; type <= 4; ++type) {
        Start(type, 0);
        Hold({KEY_INPUT_LSHIFT, KEY_INPUT_LEFT});
        UpdateWeapons(s());
        EXPECT_TRUE(Shots().empty()) << "type " << type;
        EXPECT_EQ(s().dollActive, 0);
    }
}

TEST_F(WeaponsTest, StreamTurnsWithTheAimAndTheAimSpringsBack) {
    Start(3, 1);
    Hold({KEY_INPUT_Z, KEY_INPUT_RIGHT});
    std::vector<int> aims;
    for (int k = 0; k < 17; ++k) {
        UpdateWeapons(s());
        aims.push_back(s().dollActive);
    }
    EXPECT_EQ(aims,
              (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 30, 30}));

    // At the firing frame the whole row has turned 30 degrees to the right.
    s().stageFrame = 3;
    UpdateWeapons(s());
    const std::vector<ShotSeen> shots = Shots();
    ASSERT_EQ(shots.size(), 6u);
    const ShotWanted turned[] = {{8.6602540378443873, 5, -60},
                                 {25.980762113533160, 15, -60},
                                 {-8.6602540378443873, -5, -60},
                                 {-25.980762113533160, -15, -60},
                                 {0, 0, -75},
                                 {0, 0, -45}};
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(shots[k].x, 180 + turned[k].dx, 1e-9) << k;
        EXPECT_NEAR(shots[k].y, 420 + turned[k].dy, 1e-9) << k;
        EXPECT_NEAR(shots[k].degrees, turned[k].degrees, 1e-9) << k;
    }

    // Released, it returns by 2 a frame; Left turns it the other way, to -30.
    Hold({KEY_INPUT_Z});
    for (int k = 0; k < 3; ++k) UpdateWeapons(s());
    EXPECT_EQ(s().dollActive, 24);
    Hold({KEY_INPUT_Z, KEY_INPUT_LEFT});
    for (int k = 0; k < 40; ++k) UpdateWeapons(s());
    EXPECT_EQ(s().dollActive, -30);
    Hold({KEY_INPUT_Z, KEY_INPUT_LEFT, KEY_INPUT_RIGHT});
    UpdateWeapons(s());
    EXPECT_EQ(s().dollActive, -28);

    // The aim stays put while Z is up.
    Hold({KEY_INPUT_RIGHT});
    UpdateWeapons(s());
    EXPECT_EQ(s().dollActive, -28);
}

TEST_F(WeaponsTest, LockDecaysWhileFiringAndCapsTheFanAtFiveDegrees) {
    Start(3, 50);  // f / 5 = 10 shifts the sway by 10 degrees
    s().dollActive = 45;
    Hold({KEY_INPUT_Z, KEY_INPUT_LSHIFT});
    UpdateWeapons(s());
    EXPECT_EQ(s().dollActive, 30);
    std::vector<int> headings;
    for (const ShotSeen& shot : Shots()) headings.push_back(int(std::lround(shot.degrees)));
    // trunc(5 sin(10 + j) - 90)
    EXPECT_EQ(headings, (std::vector<int>{-89, -87, -86, -85, -85, -85, -86, -87, -89, -90, -92,
                                          -93, -94, -95, -94, -93, -92, -90}));

    s().dollActive = 3;
    s().stageFrame = 51;
    UpdateWeapons(s());
    EXPECT_EQ(s().dollActive, 2);
}

TEST_F(WeaponsTest, TypeDInSlowModeDrawsTheBeamAndFiresNothing) {
    for (int shield : {0, 40}) {
        Start(4, 12);
        s().shield = shield;
        Hold({KEY_INPUT_Z, KEY_INPUT_LSHIFT});
        headless::ClearDrawLog();
        headless::QueueRand({6, 15});
        UpdateWeapons(s());
        EXPECT_TRUE(Shots().empty());
        const int beam = shield < 1 ? img::shot07 : img::shot09;
        ASSERT_EQ(CountImages(s().images[beam]), 1) << shield;
        for (const auto& call : headless::DrawLog()) {
            if (call.handle != s().images[beam]) continue;
            EXPECT_EQ(call.x, 183.0);
            EXPECT_EQ(call.y, 165.0);
            EXPECT_EQ(call.scale, 1.0);
            EXPECT_NEAR(call.angle, -3.141592653589793 / 2, 1e-12);
        }
    }
}

TEST_F(WeaponsTest, AFullPoolDropsTheRestOfAVolley) {
    Start(1, 0);
    for (int i = 0; i < kShotCap - 3; ++i) s().shotKind[i] = 6;
    Hold({KEY_INPUT_Z});
    UpdateWeapons(s());
    // Only the first three of the fan found a slot.
    EXPECT_EQ(s().shotKind[kShotCap - 3], 1);
    EXPECT_EQ(s().shotX[kShotCap - 3], 185.0);
    EXPECT_EQ(s().shotX[kShotCap - 2], 175.0);
    EXPECT_EQ(s().shotX[kShotCap - 1], 190.0);
}

struct SpecialCase {
    const char* name;
    int type;
    double energy;
    int shieldBefore;
    int shieldAfter;
    double energyAfter;
};

// The charge each special makes of the store, and when the store is left alone.
const SpecialCase kSpecials[] = {
    {"A laser from 99.7", 1, 99.7, 0, 99, 0.0},
    {"A waits for its laser to end", 1, 80.0, 5, 5, 80.0},
    {"A wastes a store below 1", 1, 0.5, 0, 0, 0.0},
    {"B tops up its barrier", 2, 100.0, 20, 50, 0.0},
    {"B keeps a stronger barrier", 2, 60.0, 20, 20, 60.0},
    {"B compares before truncating", 2, 10.0, 0, 0, 0.0},
    {"C bomb strength", 3, 57.9, 0, 57, 0.0},
    {"C waits for its bomb to end", 3, 57.9, 3, 3, 57.9},
    {"D amped from a full store", 4, 100.0, 0, 1250, 0.0},
    {"D keeps a longer amped state", 4, 99.0, 1249, 1249, 99.0},
    {"D truncates before comparing", 4, 2.8, 0, 0, 2.8},
    {"D smallest amped state", 4, 2.9, 0, 1, 0.0},
};

TEST_F(WeaponsTest, SpecialsTurnTheStoreIntoTheirCharge) {
    for (const SpecialCase& c : kSpecials) {
        SCOPED_TRACE(c.name);
        Start(c.type, 1);
        s().energy = c.energy;
        s().shield = c.shieldBefore;
        TriggerSpecial(s());
        EXPECT_EQ(s().shield, c.shieldAfter);
        EXPECT_EQ(s().energy, c.energyAfter);
    }
}

TEST_F(WeaponsTest, BombGoesWhereTheKeysSay) {
    struct {
        int key;
        double y;
    } const cases[] = {{KEY_INPUT_UP, 60.0}, {KEY_INPUT_DOWN, 300.0}, {0, 210.0}};
    for (const auto& c : cases) {
        Start(3, 1);
        s().energy = 100.0;
        if (c.key)
            Hold({KEY_INPUT_X, c.key});
        else
            Hold({KEY_INPUT_X});
        UpdateWeapons(s());
        const std::vector<ShotSeen> shots = Shots();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].kind, 8);
        EXPECT_EQ(shots[0].x, 180.0);
        EXPECT_EQ(shots[0].y, c.y);
        EXPECT_EQ(shots[0].speed, 0.0);
        EXPECT_EQ(shots[0].degrees, 0.0);
        EXPECT_EQ(s().shield, 99);  // already counted down once
        EXPECT_EQ(s().energy, 0.0);
    }

    // With the pool full no bomb appears, but the store is spent all the same.
    Start(3, 1);
    for (int i = 0; i < kShotCap; ++i) s().shotKind[i] = 1;
    s().energy = 40.0;
    Hold({KEY_INPUT_X});
    UpdateWeapons(s());
    EXPECT_EQ(s().shield, 39);
    EXPECT_EQ(s().energy, 0.0);
}

TEST_F(WeaponsTest, LaserNarrowsOverItsLifeAndFiresAgainWhenDone) {
    Start(1, 1);
    s().energy = 100.0;
    Hold({KEY_INPUT_X});
    const unsigned green = GetColor(127, 255, 63);
    std::vector<int> halfWidths;
    for (int frame = 0; frame < 101; ++frame) {
        headless::ClearDrawLog();
        UpdateWeapons(s());
        for (const auto& box : Boxes(green)) {
            EXPECT_TRUE(box.fill);
            EXPECT_EQ(box.y, 0.0);
            EXPECT_EQ(box.y2, 390.0);
            EXPECT_EQ(box.x + box.x2, 360.0);
            halfWidths.push_back(int(box.x2) - 180);
        }
    }
    ASSERT_EQ(halfWidths.size(), 100u);
    for (int k = 0; k < 100; ++k) EXPECT_EQ(halfWidths[k], 99 - k);
    EXPECT_EQ(s().shield, 0);

    // Still holding X, the laser fires again with what the store has gathered since.
    s().energy = 12.5;
    headless::ClearDrawLog();
    UpdateWeapons(s());
    EXPECT_EQ(s().shield, 11);
    EXPECT_EQ(Boxes(green).size(), 1u);
}

TEST_F(WeaponsTest, BarrierHoldsItsChargeAndShowsItOnItsGauge) {
    Start(2, 8);
    s().shield = 20;
    headless::ClearDrawLog();
    UpdateWeapons(s());
    EXPECT_EQ(s().shield, 20);
    ASSERT_EQ(CountImages(s().images[img::shield]), 1);
    for (const auto& call : headless::DrawLog())
        if (call.kind == headless::DrawKind::Image) {
            EXPECT_NEAR(call.scale, (std::sin(96 * kDegree) + 10) / 10, 1e-12);
            EXPECT_EQ(call.angle, 0.0);
        }
    const auto frame = Boxes(GetColor(0, 63, 127));
    const auto fill = Boxes(GetColor(0, 127, 255));
    ASSERT_EQ(frame.size(), 1u);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_FALSE(frame[0].fill);
    EXPECT_EQ(frame[0].x, 155.0);
    EXPECT_EQ(frame[0].x2, 205.0);
    EXPECT_EQ(frame[0].y, 460.0);
    EXPECT_EQ(frame[0].y2, 464.0);
    EXPECT_TRUE(fill[0].fill);
    EXPECT_EQ(fill[0].x, 155.0);
    EXPECT_EQ(fill[0].x2, 175.0);
}

TEST_F(WeaponsTest, AmpedStateRunsDownAndFillsItsGaugeByTwentyFifths) {
    Start(4, 0);
    s().energy = 100.0;
    Hold({KEY_INPUT_X});
    headless::ClearDrawLog();
    UpdateWeapons(s());
    EXPECT_EQ(s().shield, 1249);
    EXPECT_EQ(CountImages(s().images[img::ampedgraphic]), 1);
    const auto frame = Boxes(GetColor(127, 63, 0));
    const auto fill = Boxes(GetColor(255, 127, 0));
    ASSERT_EQ(frame.size(), 1u);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(frame[0].kind, headless::DrawKind::Box);
    EXPECT_EQ(fill[0].kind, headless::DrawKind::BoxAA);
    EXPECT_EQ(fill[0].x, 155.0);
    EXPECT_EQ(fill[0].x2, 204.0);  // 1249 / 25 = 49

    // With less energy, X during the amped state changes nothing.
    s().energy = 60.0;
    UpdateWeapons(s());
    EXPECT_EQ(s().shield, 1248);
    EXPECT_EQ(s().energy, 60.0);

    // At a charge of 1 the look is drawn one last time, empty, and then no more.
    Hold({});
    s().shield = 1;
    headless::ClearDrawLog();
    UpdateWeapons(s());
    UpdateWeapons(s());
    EXPECT_EQ(s().shield, 0);
    EXPECT_EQ(CountImages(s().images[img::ampedgraphic]), 1);
}

}  // namespace
