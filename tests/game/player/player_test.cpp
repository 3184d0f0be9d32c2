// The craft's own half of the player step: vitals, movement, its drawn layers and
// the type C and type D bookkeeping. Each frame raises the stage clock first, as the
// stage director does before the player step runs.
#include "player/player.h"

#include <vector>

#include "platform/kit.h"
#include "state/game_math.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

class PlayerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadStandInImages(s());
    }

    void Frame(const std::vector<int>& keys = {}) {
        Hold({});
        for (int key : keys) headless::SetKey(key, true);
        s().stageFrame += 1;
        UpdatePlayer(s());
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k) Frame();
    }
};

struct MoveCase {
    int type;
    std::vector<int> keys;
    double dx, dy;
};

TEST_F(PlayerTest, MovesAtItsTypesSpeedSlowedByShiftAndCutOnDiagonals) {
    constexpr int R = KEY_INPUT_RIGHT, L = KEY_INPUT_LEFT, U = KEY_INPUT_UP, D = KEY_INPUT_DOWN,
                  S = KEY_INPUT_LSHIFT;
    const MoveCase cases[] = {
        {1, {R}, 5.0, 0.0},
        {1, {S, L}, -2.0, 0.0},
        {1, {U, R}, 3.5355339059, -3.5355339059},
        {1, {S, D, L}, -1.41421356236, 1.41421356236},
        {2, {D}, 0.0, 4.0},
        {2, {S, U}, 0.0, -2.5},
        {2, {S, U, L}, -1.76776695295, -1.76776695295},
        {3, {L}, -4.0, 0.0},
        {3, {S, R}, 2.0, 0.0},
        {3, {D, R}, 2.82842712472, 2.82842712472},
        {4, {U}, 0.0, -6.0},
        {4, {S, R}, 2.4, 0.0},
        {4, {R, D}, 4.24264068708, 4.24264068708},
        {4, {S, L, U}, -1.697056274832, -1.697056274832},
        // Opposite keys cancel, and what is left is not a diagonal.
        {4, {L, R, U}, 0.0, -6.0},
        {4, {L, R, U, D}, 0.0, 0.0},
        // A type the selection never produces cannot move.
        {0, {R, D}, 0.0, 0.0},
        {5, {L, U}, 0.0, 0.0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.keys.size() << " keys");
        StartGame(c.type);
        s().playerX = 180.0;
        s().playerY = 240.0;
        Frame(c.keys);
        // Exact to a few units in the last place: the diagonal factor is 0.70710678118,
        // and the true root of one half would already miss by hundreds of units.
        EXPECT_DOUBLE_EQ(s().playerX, 180.0 + c.dx);
        EXPECT_DOUBLE_EQ(s().playerY, 240.0 + c.dy);
    }
}

struct WallCase {
    double x, y;
    std::vector<int> keys;
    double wantX, wantY;
};

TEST_F(PlayerTest, StopsExactlyOnThePlayFieldBounds) {
    const WallCase cases[] = {
        {32.0, 200.0, {KEY_INPUT_LEFT}, 30.0, 200.0},
        {328.0, 200.0, {KEY_INPUT_RIGHT}, 330.0, 200.0},
        {200.0, 33.0, {KEY_INPUT_UP}, 200.0, 30.0},
        {200.0, 447.0, {KEY_INPUT_DOWN}, 200.0, 450.0},
        {31.0, 449.0, {KEY_INPUT_LEFT, KEY_INPUT_DOWN}, 30.0, 450.0},
        {30.0, 30.0, {KEY_INPUT_LEFT, KEY_INPUT_UP}, 30.0, 30.0},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.x << ", " << c.y);
        StartGame(4);
        s().playerX = c.x;
        s().playerY = c.y;
        for (int k = 0; k < 20; ++k) Frame(c.keys);
        EXPECT_EQ(s().playerX, c.wantX);
        EXPECT_EQ(s().playerY, c.wantY);
    }
}

TEST_F(PlayerTest, AfterAHitHpWaitsForTheDamageStateAndTheTrailThenCatchesUp) {
    StartGame(2);
    // A hit at full health, as the bullet pass leaves it; the first frame checked
    // below falls on stage frame 204, a multiple of 12.
    s().stageFrame = 4;
    s().hp = 80;
    s().damageFlash = 200;
    s().invincible = 45;

    Frames(45);
    EXPECT_EQ(s().invincible, 0);
    Frames(154);
    EXPECT_EQ(s().damageFlash, 1);
    EXPECT_EQ(s().hp, 80);
    EXPECT_EQ(s().hpTrail, 100);

    // The damage state ends on this frame: hp already regenerates, the trail snaps.
    Frame();
    EXPECT_EQ(s().damageFlash, 0);
    EXPECT_EQ(s().invincible, 0);
    EXPECT_EQ(s().hp, 81);
    EXPECT_EQ(s().hpTrail, 81);

    Frames(11);
    EXPECT_EQ(s().hp, 81);
    Frame();
    EXPECT_EQ(s().hp, 82);
    EXPECT_EQ(s().hpTrail, 82);
}

TEST_F(PlayerTest, RegeneratesEverySixFramesAsTypeAAndEveryTwelveOtherwise) {
    const struct { int type, gainIn60; } cases[] = {{1, 10}, {2, 5}, {3, 5}, {4, 5}, {0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        StartGame(c.type);
        s().hp = 50;
        Frames(60);
        EXPECT_EQ(s().hp, 50 + c.gainIn60);
        EXPECT_EQ(s().hpTrail, s().hp);
    }

    // Regeneration stops at full health.
    StartGame(1);
    s().hp = 99;
    Frames(60);
    EXPECT_EQ(s().hp, 100);
    EXPECT_EQ(s().hpTrail, 100);
}

struct EnergyCase {
    int type, hp, damageFlash, stageFrame;
    double energy, wantEnergy;
};

TEST_F(PlayerTest, GathersEnergyByHealthAndTypeUpToTheCap) {
    const EnergyCase cases[] = {
        {1, 100, 0, 30, 0.0, 0.5},
        {2, 100, 0, 31, 0.0, 0.0},
        {3, 100, 0, 30, 0.0, 0.55},
        {3, 100, 0, 31, 1.0, 1.05},
        {4, 100, 0, 60, 10.0, 10.5},
        // The damage state holds hp at 20: (100 - 20) / 40 + 0.5.
        {2, 20, 50, 30, 0.0, 2.5},
        // Stage frame 30 also regenerates: the gain is taken with hp already at 21.
        {1, 20, 0, 30, 0.0, 2.475},
        {2, 0, 50, 90, 0.0, 3.0},
        {3, 100, 0, 30, 99.9, 100.0},
        {1, 40, 0, 60, 99.0, 100.0},
    };
    for (const EnergyCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << c.type << " hp " << c.hp << " frame " << c.stageFrame);
        StartGame(c.type);
        s().hp = c.hp;
        s().damageFlash = c.damageFlash;
        s().energy = c.energy;
        s().stageFrame = c.stageFrame - 1;
        Frame();
        EXPECT_DOUBLE_EQ(s().energy, c.wantEnergy);
    }
}

TEST_F(PlayerTest, AtFullHealthEnergyRisesHalfAPointPerHalfMinuteOfFrames) {
    const struct {
        int type;
        double per300;
    } cases[] = {{1, 5.0}, {2, 5.0}, {3, 20.0}, {4, 5.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        StartGame(c.type);
        Frames(300);
        EXPECT_NEAR(s().energy, c.per300, 1e-9);
    }
}

TEST_F(PlayerTest, TypeCResetsItsCounterWhenSlowModeStartsAndEnds) {
    StartGame(3);
    s().dollActive = 12;
    Frame({KEY_INPUT_LSHIFT});
    EXPECT_EQ(s().lastKey, 5);
    EXPECT_EQ(s().dollActive, 0);

    // Hits of the slow fan raise the counter; while Shift stays down it is kept.
    s().dollActive = 9;
    Frame({KEY_INPUT_LSHIFT});
    EXPECT_EQ(s().dollActive, 9);

    Frame();
    EXPECT_EQ(s().lastKey, 0);
    EXPECT_EQ(s().dollActive, 0);
    s().dollActive = -14;
    Frame();
    EXPECT_EQ(s().dollActive, -14);

    // Other types leave both fields alone.
    StartGame(1);
    s().dollActive = 3;
    Frame({KEY_INPUT_LSHIFT});
    EXPECT_EQ(s().lastKey, 0);
    EXPECT_EQ(s().dollActive, 3);
}

TEST_F(PlayerTest, TypeDArmsItsDollAtFullHealthAndShowsItFromTheNextFrame) {
    StartGame(4);
    headless::ClearDrawLog();
    Frame();
    EXPECT_EQ(s().dollActive, 1);
    EXPECT_EQ(CountImages(s().images[img::doll]), 0);

    s().stageFrame = 99;
    headless::ClearDrawLog();
    Frame();
    ASSERT_EQ(CountImages(s().images[img::doll]), 1);
    const headless::DrawCall& doll = headless::DrawLog().back();
    EXPECT_EQ(doll.handle, s().images[img::doll]);
    EXPECT_EQ(doll.scale, 0.4);
    EXPECT_EQ(doll.angle, 320 * kPi / 180.0);  // 14 x 100 degrees, less three turns

    // Hits that leave hp above 0 keep it; once spent, only full health re-arms it.
    s().hp = 60;
    s().damageFlash = 200;
    Frame();
    EXPECT_EQ(s().dollActive, 1);
    s().dollActive = 0;
    s().hp = 99;
    s().damageFlash = 0;
    s().stageFrame = 100;
    Frame();
    EXPECT_EQ(s().dollActive, 0);
    s().hp = 100;
    Frame();
    EXPECT_EQ(s().dollActive, 1);

    StartGame(1);
    Frame();
    EXPECT_EQ(s().dollActive, 0);
}

TEST_F(PlayerTest, DrawsFourSpinningLayersWithSlowModeShrinkingOnlyTheRings) {
    StartGame(1);
    s().playerX = 180.3;
    s().playerY = 240.7;
    struct Layer {
        int image;
        double scale, slowScale;
        int degrees;  // at stage frame 100
    };
    const Layer want[] = {
        {img::itemcols, 1.0, 0.5, 100},
        {img::itemcols, 1.0, 0.5, 145},
        {img::graphic02, 0.3, 0.3, -300},
        {img::graphic01, 0.25, 0.25, 40},
    };
    for (bool slow : {false, true}) {
        SCOPED_TRACE(slow ? "slow" : "normal");
        s().stageFrame = 99;
        headless::ClearDrawLog();
        if (slow)
            Frame({KEY_INPUT_LSHIFT});
        else
            Frame();
        const auto& log = headless::DrawLog();
        ASSERT_EQ(log.size(), std::size(want));
        for (std::size_t k = 0; k < log.size(); ++k) {
            EXPECT_EQ(log[k].handle, s().images[want[k].image]) << "layer " << k;
            EXPECT_EQ(log[k].scale, slow ? want[k].slowScale : want[k].scale) << "layer " << k;
            EXPECT_EQ(log[k].angle, want[k].degrees * kPi / 180.0) << "layer " << k;
            EXPECT_EQ(log[k].x, double(float(180.3)));
            EXPECT_EQ(log[k].y, double(float(240.7)));
        }
    }
}

}  // namespace
