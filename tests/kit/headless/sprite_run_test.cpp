// The bullet pass hands the kit a whole run of sprites at once. Whatever the run
// holds, the kit must see exactly what the same sprites drawn one DrawRotaGraphF call
// each would give: the same log, the same count, and nothing for a bad handle.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "platform/kit.h"
#include "tests/support/game_fixture.h"
#include "tests/support/stand_in_images.h"

namespace {

class SpriteRunTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadStandInImages(s());
    }

    std::vector<RotaSprite> Run() {
        const int handle = s().images[img::bullet21];
        // A bad handle in the middle and at either end of the run.
        return {{-1.0f, 2.5f, 0.0, -1},       {10.5f, 20.25f, 0.75, handle},
                {10.5f, 20.25f, 1.5, handle}, {300.0f, -4.0f, -2.0, 1 << 20},
                {0.0f, 0.0f, 0.0, handle},    {5.0f, 6.0f, 3.0, -7}};
    }
};

bool SameCall(const headless::DrawCall& a, const headless::DrawCall& b) {
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.scale == b.scale &&
           a.angle == b.angle && a.handle == b.handle;
}

TEST_F(SpriteRunTest, DrawsWhatOneCallPerSpriteDraws) {
    const std::vector<RotaSprite> run = Run();
    headless::ClearDrawLog();
    const unsigned long long countBefore = headless::DrawCount();
    for (const RotaSprite& sprite : run)
        DrawRotaGraphF(sprite.x, sprite.y, 1.0, sprite.angle, sprite.handle, TRUE);
    const std::vector<headless::DrawCall> oneByOne = headless::DrawLog();
    const unsigned long long oneByOneCount = headless::DrawCount() - countBefore;

    headless::ClearDrawLog();
    const unsigned long long runBefore = headless::DrawCount();
    EXPECT_EQ(DrawRotaGraphFRun(run.data(), int(run.size())), 3);
    const std::vector<headless::DrawCall>& together = headless::DrawLog();
    EXPECT_EQ(headless::DrawCount() - runBefore, oneByOneCount);
    ASSERT_EQ(together.size(), oneByOne.size());
    ASSERT_EQ(together.size(), 3u);
    for (std::size_t k = 0; k < together.size(); ++k)
        EXPECT_TRUE(SameCall(together[k], oneByOne[k])) << k;
}

TEST_F(SpriteRunTest, CountsTheSameWithRecordingOffAndTakesEmptyRuns) {
    const std::vector<RotaSprite> run = Run();
    headless::SetRecordDraws(false);
    headless::ClearDrawLog();
    const unsigned long long before = headless::DrawCount();
    EXPECT_EQ(DrawRotaGraphFRun(run.data(), int(run.size())), 3);
    EXPECT_EQ(DrawRotaGraphFRun(run.data(), 0), 0);
    EXPECT_EQ(headless::DrawCount() - before, 3u);
    EXPECT_TRUE(headless::DrawLog().empty());
}

}  // namespace
