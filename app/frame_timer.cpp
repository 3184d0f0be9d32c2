#include "app/frame_timer.h"

#include "platform/kit.h"
#include "state/scene.h"

namespace {

// The frame wait ends this long after the last one ended: at most 62.5 passes a
// second, whatever the display's refresh.
constexpr std::int32_t kFrameMs = 16;
// The wait sleeps until this much is left and spins on the clock for the rest:
// a sleep may overrun by about this much on a busy desktop, and with less left
// to the spin the frame would end late and the frame rate drop.
constexpr std::int32_t kSpinMs = 2;

// The kit's clock wraps from 2^31 - 1 to 0; differences taken modulo 2^31 stay
// right across the wrap.
std::int32_t ClockSince(std::int32_t now, std::int32_t then) {
    return std::int32_t((std::uint32_t(now) - std::uint32_t(then)) & 0x7FFFFFFFu);
}

}  // namespace

FrameTimer* CreateFrameTimer() {
    FrameTimer* timer = new FrameTimer();
    timer->lastFrameStart = GetNowCount();
    timer->lastFlip = GetNowCount();
    return timer;
}

void EndFrame(FrameTimer& timer) {
    for (int k = 59; k >= 1; --k) timer.frameTimes[k] = timer.frameTimes[k - 1];
    const std::int32_t now = GetNowCount();
    timer.frameTimes[0] = ClockSince(now, timer.lastFrameStart);
    timer.sum = 0;
    for (std::int32_t t : timer.frameTimes) timer.sum += t;
    timer.fps = 1000.0 / double(timer.sum) * 60.0;

    DrawFormatString(500, 460, GetColor(255, 255, 255), "FPS %f", timer.fps);

    timer.lastFrameStart = GetNowCount();
    ScreenFlip();
    // Only a clock reading ends the wait, never the sleep, so it still ends at
    // least kFrameMs after the last one, also across the clock's wrap.
    for (;;) {
        const std::int32_t left = kFrameMs - ClockSince(GetNowCount(), timer.lastFlip);
        if (left <= 0) break;
        if (left > kSpinMs) SleepMilliseconds(left - kSpinMs);
    }
    timer.lastFlip = GetNowCount();
    ClearDrawScreen(nullptr);

    if (CheckHitKey(KEY_INPUT_ESCAPE) == 1 && currentScene == Play) currentScene = Pause;
}
