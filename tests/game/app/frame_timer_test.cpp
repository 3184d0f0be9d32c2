// EndFrame: the FPS meter and its 60-frame history, the 16 ms frame wait (also
// across the clock's wrap, and mostly asleep) and Escape turning play into the
// pause menu.
#include "app/frame_timer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/headless.h"
#include "platform/kit.h"
#include "state/scene.h"
#include "tests/support/game_fixture.h"
#include "tests/support/run_game.h"

namespace {

class FrameTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset(1);
        currentScene = Title;
    }
    void TearDown() override { currentScene = Title; }
};

// Runs one EndFrame in which the pass took exactly ms milliseconds: the clock
// stands still while the game works and jumps at the present, so the wait ends at
// once.
void EndFrameTaking(FrameTimer& timer, int& clock, int ms) {
    headless::SetClockStep(0);
    headless::OnScreenFlip([&clock, ms] {
        clock += ms;
        headless::SetClock(clock);
    });
    headless::SetClock(clock);
    EndFrame(timer);
}

TEST_F(FrameTimerTest, MeterAveragesTheLastSixtyFrames) {
    headless::SetClockStep(0);
    headless::SetClock(1000);
    std::unique_ptr<FrameTimer> timer(CreateFrameTimer());
    int clock = 1000;

    // The first frames still average over zeros, so the meter reads high.
    EndFrameTaking(*timer, clock, 20);
    EXPECT_EQ(timer->frameTimes[0], 0);  // the pass before the first present took no time
    for (int k = 0; k < 70; ++k) EndFrameTaking(*timer, clock, 17);
    EXPECT_EQ(timer->sum, 60 * 17);
    headless::ClearDrawLog();
    EndFrameTaking(*timer, clock, 17);
    EXPECT_EQ(FindText("FPS"), "FPS 58.823529");
    const auto& meter = headless::DrawLog().front();
    EXPECT_EQ(meter.x, 500);
    EXPECT_EQ(meter.y, 460);
    EXPECT_EQ(meter.color, 0xFFFFFFu);

    // One slow frame enters as the newest entry; the oldest drops out.
    EndFrameTaking(*timer, clock, 41);
    EXPECT_EQ(timer->frameTimes[0], 17);  // measured up to this present: the jump came after
    EndFrameTaking(*timer, clock, 17);
    EXPECT_EQ(timer->frameTimes[0], 41);
    EXPECT_EQ(timer->frameTimes[1], 17);
    EXPECT_EQ(timer->sum, 59 * 17 + 41);
}

TEST_F(FrameTimerTest, FirstFrameIncludesEverythingSinceCreation) {
    headless::SetClockStep(0);
    headless::SetClock(5000);
    std::unique_ptr<FrameTimer> timer(CreateFrameTimer());
    headless::SetClock(5250);  // say, loading the pictures
    int clock = 5250;
    EndFrameTaking(*timer, clock, 17);
    EXPECT_EQ(timer->frameTimes[0], 250);
    EXPECT_EQ(FindText("FPS"), "FPS 240.000000");  // 60 000 / 250
}

// Each clock reading advances one millisecond, so the wait spins until 16 ms have
// passed since the last wait ended; it must also end where the clock wraps.
TEST_F(FrameTimerTest, WaitHoldsSixteenMillisecondsAlsoAcrossTheWrap) {
    for (int start : {0, 2147483647 - 40, 2147483647 - 5}) {
        headless::Reset(1);
        headless::SetClock(start);
        std::unique_ptr<FrameTimer> timer(CreateFrameTimer());
        for (int frame = 0; frame < 5; ++frame) {
            const int before = timer->lastFlip;
            EndFrame(*timer);
            const int waited = int((unsigned(timer->lastFlip) - unsigned(before)) & 0x7FFFFFFFu);
            EXPECT_GE(waited, 16) << "start " << start << " frame " << frame;
            EXPECT_LE(waited, 20) << "start " << start << " frame " << frame;
        }
        EXPECT_GE(timer->lastFlip, 0);
    }
}

// Every reading moves the clock one millisecond on, so a pure spin would end
// the wait at the first reading 16 ms after the last wait ended, or at once when
// the pass took longer. The wait must end there too, from any clock, also where
// it wraps, and sleep through all of it but the last 2 ms.
TEST_F(FrameTimerTest, WaitSleepsAllButTheLastTwoMillisecondsAndEndsWhereASpinWould) {
    constexpr int kTop = 2147483647;
    // Clock readings wrap to 0 after kTop; sums here may pass it.
    const auto wrap = [](long long ms) { return int(ms & kTop); };
    for (int lastFlip : {1000, 0, kTop - 5, kTop}) {
        for (int passMs : {0, 5, 13, 14, 15, 16, 40}) {
            headless::Reset(1);
            headless::SetClock(lastFlip - 1);  // the timer's second reading is lastFlip
            std::unique_ptr<FrameTimer> timer(CreateFrameTimer());
            ASSERT_EQ(timer->lastFlip, lastFlip);
            headless::OnScreenFlip([=] { headless::SetClock(wrap(1LL * lastFlip + passMs)); });
            EndFrame(*timer);

            const long long firstReading = 1LL * lastFlip + passMs;
            const long long spinEnd = passMs >= 16 ? firstReading : 1LL * lastFlip + 16;
            // The wait's last reading, then the one lastFlip takes.
            EXPECT_EQ(timer->lastFlip, wrap(spinEnd + 1))
                << "last flip " << lastFlip << ", pass of " << passMs << " ms";
            EXPECT_EQ(headless::SleptMilliseconds(), passMs < 14 ? 14 - passMs : 0)
                << "last flip " << lastFlip << ", pass of " << passMs << " ms";
        }
    }
}

// The scripted clock moves by exactly the time slept, wrapping like every reading.
TEST_F(FrameTimerTest, HeadlessSleepMovesTheScriptedClock) {
    struct Case {
        int clock, sleep, reading;
    };
    const Case cases[] = {
        {100, 5, 105}, {100, 0, 100}, {100, -3, 100}, {2147483647 - 2, 5, 2}, {0, 16, 16}};
    for (const Case& c : cases) {
        headless::Reset(1);
        headless::SetClockStep(7);  // the step moves readings only, never sleeps
        headless::SetClock(c.clock);
        SleepMilliseconds(c.sleep);
        EXPECT_EQ(GetNowCount(), c.reading) << c.clock << " + " << c.sleep;
    }
}

TEST_F(FrameTimerTest, EscapePausesOnlyDuringPlay) {
    struct Case {
        SceneId scene;
        bool escape;
        SceneId after;
    };
    const Case cases[] = {{Play, true, Pause},
                          {Play, false, Play},
                          {Pause, true, Pause},
                          {Title, true, Title},
                          {TypeSelect, true, TypeSelect},
                          {Result, true, Result}};
    for (const Case& c : cases) {
        headless::Reset(1);
        std::unique_ptr<FrameTimer> timer(CreateFrameTimer());
        currentScene = c.scene;
        SceneId atFlip = Exit;
        headless::OnScreenFlip([&] { atFlip = currentScene; });
        headless::SetKey(KEY_INPUT_ESCAPE, c.escape);
        EndFrame(*timer);
        EXPECT_EQ(atFlip, c.scene) << "the switch comes after the present";
        EXPECT_EQ(currentScene, c.after);
    }
}

}  // namespace
