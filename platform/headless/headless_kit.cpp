// The headless kit: no window, no screen. Keys, the clock and random numbers are
// steered by the control API in platform/headless.h, and every draw is written to a
// log that tests read. Images are really decoded so a broken file fails as it
// would in the real game.
#include <cstdarg>
#include <cstdio>
#include <deque>

#include "platform/common/bmp.h"
#include "platform/common/random.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

struct HeadlessKit {
    bool keys[kit::kKeyCodes] = {};
    bool windowClosed = false;
    bool recordDraws = true;
    unsigned long long drawCount = 0;
    int clock = 0;
    int clockStep = 1;
    long long slept = 0;
    bool playFrameShown = false;
    int craftHits = 0;
    headless::CraftPlace craftPlace{};
    std::deque<int> queuedRand;
    std::function<void()> onFlip;
    std::vector<headless::DrawCall> log;
    std::vector<std::pair<int, int>> imageSizes;  // by handle - kit::kFirstPictureHandle
};

HeadlessKit& Kit() {
    static HeadlessKit kit;
    return kit;
}

bool ValidHandle(const HeadlessKit& kit, int handle) {
    return handle >= kit::kFirstPictureHandle &&
           handle - kit::kFirstPictureHandle < int(kit.imageSizes.size());
}

void Record(headless::DrawCall call) {
    HeadlessKit& kit = Kit();
    ++kit.drawCount;
    if (kit.recordDraws) kit.log.push_back(std::move(call));
}

// Counts a draw of a loaded image and logs it while recording is on; false for a
// handle that names no image, which draws nothing. Benchmarks and long runs draw
// tens of thousands of bullets a frame with recording off, so that path builds no
// log entry; a run of sprites looks the kit up once for all of them.
bool RecordImage(HeadlessKit& kit, double x, double y, double scale, double angle, int handle) {
    if (!ValidHandle(kit, handle)) return false;
    ++kit.drawCount;
    if (kit.recordDraws)
        kit.log.push_back(
            {headless::DrawKind::Image, x, y, 0, 0, scale, angle, handle, 0, false, {}});
    return true;
}

}  // namespace

namespace headless {

void Reset(unsigned seed) {
    HeadlessKit& kit = Kit();
    for (bool& key : kit.keys) key = false;
    kit.windowClosed = false;
    kit.recordDraws = true;
    kit.drawCount = 0;
    kit.clock = 0;
    kit.clockStep = 1;
    kit.slept = 0;
    kit.playFrameShown = false;
    kit.craftHits = 0;
    kit.craftPlace = {};
    kit.queuedRand.clear();
    kit.onFlip = nullptr;
    kit.log.clear();
    kit::SeedRandom(seed);
}

void SetKey(int keyCode, bool held) {
    if (keyCode >= 0 && keyCode < kit::kKeyCodes) Kit().keys[keyCode] = held;
}

void QueueRand(std::vector<int> values) {
    for (int v : values) Kit().queuedRand.push_back(v);
}

void SetClock(int ms) { Kit().clock = ms & 0x7FFFFFFF; }
void SetClockStep(int ms) { Kit().clockStep = ms; }
void CloseWindow() { Kit().windowClosed = true; }
void OnScreenFlip(std::function<void()> f) { Kit().onFlip = std::move(f); }
const std::vector<DrawCall>& DrawLog() { return Kit().log; }
void ClearDrawLog() { Kit().log.clear(); }
void SetRecordDraws(bool on) { Kit().recordDraws = on; }
unsigned long long DrawCount() { return Kit().drawCount; }
long long SleptMilliseconds() { return Kit().slept; }
bool PlayFrameShown() { return Kit().playFrameShown; }
int CraftHits() { return Kit().craftHits; }
CraftPlace LastCraftPlace() { return Kit().craftPlace; }

std::pair<int, int> ImageSize(int handle) {
    const HeadlessKit& kit = Kit();
    return ValidHandle(kit, handle) ? kit.imageSizes[handle - kit::kFirstPictureHandle]
                                    : std::pair<int, int>{0, 0};
}

}  // namespace headless

int SetOutApplicationLogValidFlag(int) { return 0; }
int SetMainWindowText(const char*) { return 0; }
int ChangeWindowMode(int) { return 0; }
int DxLib_Init() { return 0; }
const char* DxLib_LastError() { return ""; }
int DxLib_End() {
    Kit().imageSizes.clear();
    return 0;
}
int SetAlwaysRunFlag(int) { return 0; }
int SetDrawScreen(int) { return 0; }
int SetDrawMode(int) { return 0; }

int ProcessMessage() { return Kit().windowClosed ? -1 : 0; }

int ScreenFlip() {
    // Copied first: the callback may replace itself.
    if (Kit().onFlip) {
        std::function<void()> callback = Kit().onFlip;
        callback();
    }
    return 0;
}

int ClearDrawScreen(const void*) { return 0; }

int SetPlayFrameShown(int shown) {
    Kit().playFrameShown = shown != 0;
    return 0;
}

int SetCraftPlace(double x, double y, double step, double slowStep) {
    Kit().craftPlace = {x, y, step, slowStep};
    return 0;
}

int SignalCraftHit() {
    ++Kit().craftHits;
    return 0;
}

int GetNowCount() {
    HeadlessKit& kit = Kit();
    const int now = kit.clock;
    // Wraps from 2^31 - 1 to 0 like the real clock.
    kit.clock = int((unsigned(kit.clock) + unsigned(kit.clockStep)) & 0x7FFFFFFFu);
    return now;
}

// Sleeping is only time passing on the scripted clock, so a test's frame waits
// end exactly where the clock says and take no real time.
int SleepMilliseconds(int ms) {
    HeadlessKit& kit = Kit();
    if (ms <= 0) return 0;
    kit.clock = int((unsigned(kit.clock) + unsigned(ms)) & 0x7FFFFFFFu);
    kit.slept += ms;
    return 0;
}

int CheckHitKey(int keyCode) {
    return keyCode >= 0 && keyCode < kit::kKeyCodes && Kit().keys[keyCode] ? 1 : 0;
}

int GetRand(int n) {
    HeadlessKit& kit = Kit();
    if (!kit.queuedRand.empty()) {
        const int v = kit.queuedRand.front();
        kit.queuedRand.pop_front();
        return v;
    }
    return kit::NextRandom(n);
}

unsigned GetColor(int r, int g, int b) {
    return (unsigned(r & 0xFF) << 16) | (unsigned(g & 0xFF) << 8) | unsigned(b & 0xFF);
}

int LoadGraph(const char* path, int) {
    kit::BmpImage image;
    if (!kit::LoadBmpFile(path, image)) return -1;
    Kit().imageSizes.emplace_back(image.width, image.height);
    return kit::kFirstPictureHandle + int(Kit().imageSizes.size()) - 1;
}

int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int, int, int) {
    return RecordImage(Kit(), x, y, scale, angle, handle) ? 0 : -1;
}

int DrawRotaGraphF(float x, float y, double scale, double angle, int handle, int, int, int) {
    return RecordImage(Kit(), x, y, scale, angle, handle) ? 0 : -1;
}

int DrawRotaGraphFRun(const RotaSprite* sprites, int count) {
    HeadlessKit& kit = Kit();
    int drawn = 0;
    for (int k = 0; k < count; ++k) {
        const RotaSprite& sprite = sprites[k];
        drawn += RecordImage(kit, sprite.x, sprite.y, 1.0, sprite.angle, sprite.handle);
    }
    return drawn;
}

int DrawBox(int x1, int y1, int x2, int y2, unsigned color, int fillFlag) {
    Record({headless::DrawKind::Box,
            double(x1),
            double(y1),
            double(x2),
            double(y2),
            0,
            0,
            -1,
            color,
            fillFlag != 0,
            {}});
    return 0;
}

int DrawBoxAA(float x1, float y1, float x2, float y2, unsigned color, int fillFlag, float) {
    Record({headless::DrawKind::BoxAA, x1, y1, x2, y2, 0, 0, -1, color, fillFlag != 0, {}});
    return 0;
}

int DrawFormatString(int x, int y, unsigned color, const char* format, ...) {
    HeadlessKit& kit = Kit();
    ++kit.drawCount;
    if (!kit.recordDraws) return 0;
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    kit.log.push_back(
        {headless::DrawKind::Text, double(x), double(y), 0, 0, 0, 0, -1, color, false, text});
    return 0;
}
