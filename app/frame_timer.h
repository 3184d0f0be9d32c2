// Frame pacing and the FPS meter.
#pragma once

#include <cstdint>

struct FrameTimer {
    std::int32_t lastFrameStart;  // clock just before the last present
    std::int32_t lastFlip;        // clock when the last frame wait ended
    std::int32_t frameTimes[60];  // newest first
    std::int32_t sum;
    double fps;
};

// Takes its two clock readings; StartSession makes it before the game state so the
// first frame's time includes the image loading.
FrameTimer* CreateFrameTimer();

// Closes every pass of the scene loop in every scene: meter, present, the 16 ms
// wait, clear, and Escape during play turning into the pause menu.
void EndFrame(FrameTimer& timer);
