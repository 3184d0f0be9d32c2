// The module of the frame bench's page (bench/web/index.html): the recorded frames
// of play that the native draw bench replays (tools/framerec), replayed through
// the same SDL kit compiled for WebAssembly. The page calls it once per animation
// frame, so the bench does not depend on how the game's own loop waits for one.
//
//   quivaline_bench_open()           starts the kit on the page's canvas, loads
//                                    the pictures and the recordings; the number
//                                    of scenarios, or -1
//   quivaline_bench_name(s)          scenario s's name (kRecordedScenarios)
//   quivaline_bench_frames(s)        how many frames scenario s recorded
//   quivaline_bench_frame(s, f)      draws frame f of scenario s as the game draws
//                                    a frame (pump, draws, flip, clear); returns
//                                    the milliseconds of the kit's own work: the
//                                    draws and the batch handed to SDL's queue,
//                                    without the present
//   quivaline_bench_flip_ms()        the milliseconds of the last frame's flip and
//                                    clear: the present, WebGL calls and all
//   quivaline_bench_pump_ms()        the milliseconds of its event pump
//   quivaline_bench_frames_done()    how many calls of quivaline_bench_frame ran
//                                    to their end: fewer than the page made when
//                                    the module unwound to the browser inside one
//                                    (linked with asynchronous unwinding while SDL
//                                    yields in its present), and then every
//                                    figure is wrong
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/image_table.h"
#include "platform/kit.h"
#include "platform/sdl/render/batch.h"
#include "state/image_ids.h"
#include "tools/framerec/frame_recording.h"

namespace {

int handles[img::kCount];
std::vector<RecordedFrame> recordings[kRecordedScenarioCount];
double lastFlipMs = 0;
double lastPumpMs = 0;
int framesDone = 0;

bool ValidFrame(int scenario, int frame) {
    return scenario >= 0 && scenario < kRecordedScenarioCount && frame >= 0 &&
           frame < int(recordings[scenario].size());
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int quivaline_bench_open() {
    ChangeWindowMode(TRUE);
    if (DxLib_Init() == -1) {
        std::fprintf(stderr, "quivaline_bench_open: %s\n", DxLib_LastError());
        return -1;
    }
    SetDrawScreen(DX_SCREEN_BACK);
    SetDrawMode(DX_DRAWMODE_BILINEAR);
    // Every recorded frame is a play frame: held upright, it goes to the canvas as
    // the field and the panel's strip, as in the game.
    SetPlayFrameShown(TRUE);
    for (int i = 0; i < img::kCount; ++i) handles[i] = LoadGraph(GameImagePath(i));
    for (int k = 0; k < kRecordedScenarioCount; ++k) {
        // Packed into the page's data file by bench/web/CMakeLists.txt.
        const std::string path = std::string("/frames/") + kRecordedScenarios[k] + ".frames";
        std::string error;
        if (!ReadRecording(path, recordings[k], error) || recordings[k].empty()) {
            std::fprintf(stderr, "quivaline_bench_open: %s\n", error.c_str());
            return -1;
        }
        ResolveHandles(recordings[k], handles);
    }
    return kRecordedScenarioCount;
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* quivaline_bench_name(int scenario) {
    return scenario >= 0 && scenario < kRecordedScenarioCount ? kRecordedScenarios[scenario] : "";
}

extern "C" EMSCRIPTEN_KEEPALIVE int quivaline_bench_frames(int scenario) {
    return scenario >= 0 && scenario < kRecordedScenarioCount ? int(recordings[scenario].size())
                                                              : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE double quivaline_bench_frame(int scenario, int frame) {
    if (!ValidFrame(scenario, frame)) return -1;
    const double called = emscripten_get_now();
    ProcessMessage();
    const double start = emscripten_get_now();
    lastPumpMs = start - called;
    ReplayFrame(recordings[scenario][std::size_t(frame)], handles);
    // ScreenFlip would flush the batch first thing; done here so that the queueing
    // is counted and the present is not, as in the native KitWork figure.
    sdlkit::FlushBatch();
    const double drawn = emscripten_get_now();
    ScreenFlip();
    ClearDrawScreen(nullptr);
    lastFlipMs = emscripten_get_now() - drawn;
    ++framesDone;
    return drawn - start;
}

extern "C" EMSCRIPTEN_KEEPALIVE double quivaline_bench_flip_ms() { return lastFlipMs; }

extern "C" EMSCRIPTEN_KEEPALIVE double quivaline_bench_pump_ms() { return lastPumpMs; }

extern "C" EMSCRIPTEN_KEEPALIVE int quivaline_bench_frames_done() { return framesDone; }

// The page calls the functions above; nothing runs before it does.
int main() { return 0; }
