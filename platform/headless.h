// Control of the headless kit backend: the seam through which tests, tools and
// benchmarks steer keys, the clock and random numbers, and read what was drawn.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace headless {

// Keys released, draw log empty, clock 0, window open, generator reseeded,
// queued numbers dropped, flip callback removed, recording on, nothing slept.
void Reset(unsigned seed);
void SetKey(int keyCode, bool held);
// The next GetRand calls return these, in order; then the generator resumes.
void QueueRand(std::vector<int> values);
// GetNowCount's next reading.
void SetClock(int ms);
// Each reading advances the clock by this (default 1), so frame waits end.
void SetClockStep(int ms);
// ProcessMessage returns -1 from now on.
void CloseWindow();
// Called inside every ScreenFlip, once the frame is drawn.
void OnScreenFlip(std::function<void()> f);

enum class DrawKind { Image, Box, BoxAA, Text };
struct DrawCall {
    DrawKind kind;
    double x, y, x2, y2, scale, angle;  // image: centre, scale, angle; boxes: corners
    int handle;                         // image handle, -1 for boxes and text
    unsigned color;                     // GetColor value
    bool fill;
    std::string text;  // formatted text
};
// Every draw since the last ClearDrawLog, in order.
const std::vector<DrawCall>& DrawLog();
void ClearDrawLog();

// Off: draws are counted but not logged, so long runs and benchmarks neither
// grow the log nor allocate. Reset turns recording back on.
void SetRecordDraws(bool on);
// Draw calls made since the last Reset, recorded or not.
unsigned long long DrawCount();
// Milliseconds the game has asked SleepMilliseconds for since the last Reset.
long long SleptMilliseconds();
// The last SetPlayFrameShown since the last Reset (false before any), and how
// many passes SignalCraftHit was told of.
bool PlayFrameShown();
int CraftHits();
// The last SetCraftPlace since the last Reset (all zero before any).
struct CraftPlace {
    double x, y, step, slowStep;
};
CraftPlace LastCraftPlace();
// Width and height of a loaded image, or {0, 0} for an invalid handle.
std::pair<int, int> ImageSize(int handle);

}  // namespace headless
