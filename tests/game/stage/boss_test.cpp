// The boss's own step: its motion and three-layer drawing while it lives, the
// glide the scripts steer it with, and the clear sequence once it has fallen.
#include "stage/boss.h"

#include <cmath>

#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

constexpr double kPi = 3.141592653589793;
double Deg(double degrees) { return degrees * kPi / 180.0; }

class BossTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartGame(1);
        LoadStandInImages(s());
    }

    int LiveCount(const std::int32_t* kinds, int capacity) {
        int n = 0;
        for (int i = 0; i < capacity; ++i) n += kinds[i] != 0;
        return n;
    }
};

TEST_F(BossTest, ALivingBossMovesThenDrawsThreeLayersSpinningOnItsTimer) {
    s().bossHp = 1;
    s().bossX = 100.0;
    s().bossY = 50.0;
    s().bossSpeed = 2.0;
    s().bossAngle = kPi / 2;
    s().bossTimer = 99;
    s().clearTimer = 5;
    headless::ClearDrawLog();
    UpdateBoss(s());

    EXPECT_EQ(s().bossTimer, 100);
    EXPECT_EQ(s().clearTimer, 0);
    EXPECT_DOUBLE_EQ(s().bossY, 52.0);
    struct Layer {
        int image;
        double scale;
        double angle;
    };
    // 3 x 100, -4 x 100 and 5 x 100 degrees, each reduced keeping its sign.
    const Layer layers[] = {{img::graphic03, 0.8, Deg(300)},
                            {img::graphic02, 0.7, Deg(-40)},
                            {img::graphic01, 0.6, Deg(140)}};
    const auto& log = headless::DrawLog();
    ASSERT_EQ(log.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(log[k].handle, s().images[layers[k].image]);
        EXPECT_NEAR(log[k].x, 100.0, 1e-4);
        EXPECT_NEAR(log[k].y, 52.0, 1e-4);
        EXPECT_DOUBLE_EQ(log[k].scale, layers[k].scale);
        EXPECT_NEAR(log[k].angle, layers[k].angle, 1e-12);
    }
}

// The glide does not stop on its own: after n moves the boss stands on the target
// and the next move carries it past.
TEST_F(BossTest, AGlideReachesItsTargetAfterNMovesAndGoesOn) {
    s().bossHp = 1;
    s().bossX = 30.0;
    s().bossY = 40.0;
    GlideBossTo(s(), 90.0, 120.0, 20);
    EXPECT_DOUBLE_EQ(s().bossSpeed, 5.0);
    EXPECT_DOUBLE_EQ(s().bossAngle, std::atan2(80.0, 60.0));
    for (int k = 0; k < 20; ++k) UpdateBoss(s());
    EXPECT_NEAR(s().bossX, 90.0, 1e-9);
    EXPECT_NEAR(s().bossY, 120.0, 1e-9);
    UpdateBoss(s());
    EXPECT_GT(s().bossY, 120.0);
}

// A boss at exactly 0 has fallen. Over 181 calls: sparks where it fell every call,
// the craft untouchable, repairs above the craft at 100 and 120, the bonus from the
// multiplier of call 160, and the next stage in call 181.
TEST_F(BossTest, TheClearSequenceRunsItsTimelineAndAdvancesTheStage) {
    s().bossHp = 0;
    s().bossX = 150.0;
    s().bossY = 80.0;
    s().bossSpeed = 3.0;
    s().bossAngle = 0.0;
    s().bossPhase = 1;
    s().bossTimer = 700;
    s().stageFrame = 2900;
    s().multiplier = 1234;
    s().score = 7;
    s().playerX = 100.0;
    s().playerY = 400.0;
    headless::ClearDrawLog();
    for (int call = 1; call <= 181; ++call) {
        SCOPED_TRACE(call);
        if (call == 110) {
            s().playerX = 200.0;
            s().playerY = 300.0;
        }
        if (call == 160) s().multiplier = 1000;
        s().invincible = 0;
        for (int& kind : s().effectKind) kind = 0;
        UpdateBoss(s());

        EXPECT_EQ(s().invincible, 180);
        EXPECT_EQ(LiveCount(s().effectKind, kEffectCap), 24);
        EXPECT_EQ(s().effectX[0], 150.0);
        EXPECT_EQ(s().effectY[0], 80.0);
        EXPECT_EQ(s().bossX, 150.0);
        EXPECT_EQ(s().bossY, 80.0);
        const int pickups = call < 100 ? 0 : call < 120 ? 1 : 2;
        ASSERT_EQ(LiveCount(s().pickupKind, kPickupCap), pickups);
        EXPECT_EQ(s().score, call < 160 ? 7u : 10007u);
        if (call < 181) {
            EXPECT_EQ(s().clearTimer, call);
            EXPECT_EQ(s().stage, 1);
            EXPECT_EQ(s().stageFrame, 2900);
        }
    }
    EXPECT_EQ(headless::DrawLog().size(), 0u);
    EXPECT_EQ(s().pickupKind[0], 2);
    EXPECT_EQ(s().pickupX[0], 100.0);
    EXPECT_EQ(s().pickupY[0], 370.0);
    EXPECT_EQ(s().pickupKind[1], 2);
    EXPECT_EQ(s().pickupX[1], 200.0);
    EXPECT_EQ(s().pickupY[1], 270.0);

    EXPECT_EQ(s().stage, 2);
    EXPECT_EQ(s().stageFrame, 0);
    EXPECT_EQ(s().clearTimer, 0);
    EXPECT_EQ(s().bossTimer, 0);
    EXPECT_EQ(s().bossPhase, 0);
    EXPECT_EQ(s().bossHp, 100000);
}

}  // namespace
