// quivaline-chaos: the real game on the real SDL backend, with a storm of desktop
// events between its passes and the backend's and the game's invariants checked
// after every one. Runs on whatever SDL_VIDEODRIVER names, SDL's dummy driver when
// nothing does. docs/reliability.md says what it does and how to run it longer.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/session.h"
#include "platform/common/random.h"
#include "platform/kit.h"
#include "platform/sdl/testing.h"
#include "state/game_state.h"
#include "state/scene.h"
#include "tests/kit/sdl/chaos/chaos_checks.h"
#include "tests/kit/sdl/chaos/chaos_storm.h"
#include "tools/sim/sim_soak.h"

namespace {

constexpr const char* kHelp =
    "usage: quivaline-chaos [--passes N] [--seed S] [--await-close SECONDS]\n"
    "Plays the game on the SDL backend for N passes (default 2000) under a storm of\n"
    "window, focus, full-screen, gamepad and key events drawn from seed S (default 1),\n"
    "checking the backend and the game after every pass, then closes the window.\n"
    "With --await-close it instead prints \"chaos: waiting for the close button\" and\n"
    "plays on, for up to that many seconds, until the desktop closes the window.\n"
    "Exit code 0 when nothing broke.\n";

// Memory is compared from this pass on: by then every kind of event has come at
// least once and SDL's caches and queues have their working size.
constexpr long long kMemoryBaselinePass = 1000;
constexpr long long kMemoryCheckEvery = 10000;
// Growth allowed over the whole run beyond the baseline. SDL 2.26 itself keeps
// about 1.5 KB for every virtual pad plugged in and out (a loop of SDL calls alone
// shows it; about 1.9 KB with the game's backend opening the pad), so each pad
// that arrives after the baseline adds its share; without pads the bytes in use
// come back to the same figure at every checkpoint.
constexpr long long kInUseBound = 1 << 20;
constexpr long long kInUsePerPad = 4 << 10;
// A leak small enough to stay under the bound in a short run still shows as bytes
// in use rising at every checkpoint. Resident size is only reported: the system
// and the X server move it (a loaded machine was seen to add 26 MB to it while
// the heap grew 5 KB), so it says nothing of what the program holds.
constexpr int kRisesThatMeanALeak = 4;

constexpr long long kDrawEvery = 50;

struct Options {
    long long passes = 2000;
    std::uint64_t seed = 1;
    int awaitCloseSeconds = 0;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--passes") == 0 && hasValue) {
            options.passes = std::atoll(argv[++i]);
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--await-close") == 0 && hasValue) {
            options.awaitCloseSeconds = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    return options.passes > 0;
}

struct Run {
    Session game;
    SDL_Window* window = nullptr;
    Storm storm;
    // Half a megabyte of stale-slot hashes: too much for the stack Run lives on.
    std::unique_ptr<SoakRun> soak;
    ReadBack readBack;
    bool readBackPending = true;
    bool drawing = true;
    long long drawnPasses = 0;
    long long pass = 0;
    long long pictureChecks = 0;
    long long focusPauses = 0;
    MemoryFigures baseline, largest, last;
    long long padsAtBaseline = 0;
    long long padsAtLastCheck = 0;
    int risesInARow = 0;
    int lastWidth = 0, lastHeight = 0;
    std::string error;
};

// The scene whose picture the pass presented: the one it stayed in, or play when
// Escape (or a lost focus) turned it into the pause menu after the play frame.
SceneId DrawnScene(SceneId before, SceneId after) {
    if (before == after) return after;
    if (before == Play && after == Pause) return Play;
    return Exit;
}

bool CheckPass(Run& run, SceneId sceneBefore) {
    if (!CheckInvariants(*run.game.state, sceneBefore, *run.soak, run.error)) return false;
    const Storm& storm = run.storm;
    // A focus lost in play may open the pause menu the way Escape does.
    // A real desktop also moves the focus by itself (to the storm's second window
    // as it opens, for one).
    const unsigned mayBeHeld = storm.focusLostNow || storm.realDesktop ? kEscBit : 0u;
    if (storm.focusLostNow && sceneBefore == Play && currentScene == Pause) ++run.focusPauses;
    if (!CheckKeys(StormHeldKeys(storm), mayBeHeld, !storm.realDesktop, run.error)) {
        char where[160];
        std::snprintf(where, sizeof where,
                      " (keys held on the keyboard %#x, on pad 1 %#x%s, on pad 2 %#x%s)",
                      storm.keyboardHeld, storm.pads[0].held,
                      storm.pads[0].stickForDirections ? " with the stick" : "", storm.pads[1].held,
                      storm.pads[1].stickForDirections ? " with the stick" : "");
        run.error += where;
        return false;
    }
    const bool fullscreen = (SDL_GetWindowFlags(run.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                            SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (fullscreen != storm.fullscreen) {
        run.error = storm.fullscreen ? "a switch to full screen was lost"
                                     : "a switch back to the window was lost";
        return false;
    }
    if (!run.drawing) return true;
    // A window manager answers in its own time: the picture is judged once the
    // window's size has held for a pass, as a player would see it.
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(run.window, &width, &height);
    const bool sizeHeld = width == run.lastWidth && height == run.lastHeight;
    run.lastWidth = width;
    run.lastHeight = height;
    if (storm.realDesktop && !sizeHeld) return true;
    // Minimised or hidden, nothing is presented: the window keeps what it had.
    if (SDL_GetWindowFlags(run.window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return true;
    const SceneId drawn = DrawnScene(sceneBefore, currentScene);
    bool checked = false;
    if (!CheckPicture(run.window, sdlkit::MainRenderer(), run.readBack, drawn, checked, run.error))
        return false;
    if (checked) ++run.pictureChecks;
    if (drawn != Exit) run.readBackPending = false;
    return true;
}

bool RunStormPass(Run& run, unsigned soakKeys, bool storm) {
    ++run.pass;
    if (storm) StormBeforePass(run.storm, soakKeys);
    // The software renderer spends most of a pass drawing the sprites, so only
    // passes that follow a change of the window's size, and every fiftieth, draw them.
    if (run.storm.sizeChanged) run.readBackPending = true;
    run.drawing = run.readBackPending || run.pass % kDrawEvery == 0;
    sdlkit::SkipDrawing(!run.drawing);
    if (run.drawing) ++run.drawnPasses;
    const SceneId sceneBefore = currentScene;
    if (!RunPass(run.game)) {
        run.error = "the game ended by itself";
        return false;
    }
    const bool passed = CheckPass(run, sceneBefore);
    EndStormPass(run.storm);
    return passed;
}

// Brings the desktop to the same state every time, so figures from different
// points of the run compare.
bool CheckMemory(Run& run) {
    SettleDesktop(run.storm);
    // A window manager takes its time to answer. SDL's dummy driver answers at once
    // but leaves the window at the screen's size when full screen ends, so the size
    // is asked for again once the window is back.
    bool settled = false;
    int width = 0, height = 0;
    Uint32 flags = 0;
    for (int i = 0; i < 1000 && !settled; ++i) {
        if (!RunStormPass(run, 0, false)) return false;
        SDL_GetWindowSize(run.window, &width, &height);
        flags = SDL_GetWindowFlags(run.window);
        const bool windowed =
            (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) == 0;
        settled = windowed && width == 640 && height == 480 && i >= 1;
        if (run.storm.realDesktop) SDL_Delay(5);
        if (settled || i % 50 != 49) continue;
        // Asked again now and then: a window manager may still have been busy.
        if (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) SDL_RestoreWindow(run.window);
        if (windowed) SDL_SetWindowSize(run.window, 640, 480);
    }
    if (!settled) {
        char text[120];
        std::snprintf(text, sizeof text,
                      "the window did not come back to 640x480 (%dx%d, flags %#x)", width, height,
                      flags);
        run.error = text;
        return false;
    }
    const MemoryFigures now = MeasureMemory();
    const long long padsPlugged = run.storm.counts[kPadAttached];
    if (run.baseline.resident == 0) {
        run.baseline = run.largest = run.last = now;
        run.padsAtBaseline = run.padsAtLastCheck = padsPlugged;
        return true;
    }
    const long long before = run.last.inUse;
    run.last = now;
    if (now.inUse > run.largest.inUse) run.largest.inUse = now.inUse;
    if (now.resident > run.largest.resident) run.largest.resident = now.resident;
    // Under X11, SDL may still hold a frame buffer of the size the window had before
    // the desktop's last answer (seen as 5 MB either way between two runs).
    long long frameAllowance = 0;
    if (run.storm.realDesktop) {
        SDL_Rect screen{0, 0, 0, 0};
        SDL_GetDisplayBounds(0, &screen);
        frameAllowance = 4LL * screen.w * screen.h;
    }
    const long long padAllowance = (padsPlugged - run.padsAtBaseline) * kInUsePerPad;
    // Pads plugged in since the last checkpoint explain a rise of their own size.
    const long long padsSinceLast = padsPlugged - run.padsAtLastCheck;
    run.padsAtLastCheck = padsPlugged;
    const bool rose = now.inUse - before > padsSinceLast * kInUsePerPad + frameAllowance;
    run.risesInARow = rose ? run.risesInARow + 1 : 0;
    char text[200];
    if (now.inUse - run.baseline.inUse > kInUseBound + padAllowance + frameAllowance) {
        std::snprintf(text, sizeof text, "memory grew from %lld to %lld bytes in use",
                      run.baseline.inUse, now.inUse);
        run.error = text;
        return false;
    }
    if (run.risesInARow >= kRisesThatMeanALeak) {
        std::snprintf(text, sizeof text,
                      "bytes in use rose at %d checkpoints in a row, from %lld to %lld",
                      run.risesInARow, run.baseline.inUse, now.inUse);
        run.error = text;
        return false;
    }
    return true;
}

bool RunStorm(Run& run, long long passes, int awaitCloseSeconds) {
    while (run.pass < passes) {
        const long long next = run.pass + 1;
        if (next == kMemoryBaselinePass || next % kMemoryCheckEvery == 0) {
            if (!CheckMemory(run)) return false;
            continue;
        }
        if (!RunStormPass(run, SoakKeys(*run.game.state, *run.soak), true)) return false;
    }
    if (passes > kMemoryBaselinePass && !CheckMemory(run)) return false;
    if (awaitCloseSeconds <= 0) {
        PressCloseButton(run.storm);
        if (RunPass(run.game)) {
            run.error = "the close button did not end the game";
            return false;
        }
        return true;
    }
    // The desktop's own close button: whoever runs us presses it once we say so.
    SettleDesktop(run.storm);
    std::printf("chaos: waiting for the close button\n");
    std::fflush(stdout);
    const Uint64 end = SDL_GetTicks64() + Uint64(awaitCloseSeconds) * 1000;
    while (SDL_GetTicks64() < end) {
        if (!RunPass(run.game)) return true;
        SDL_Delay(5);
    }
    run.error = "the close button did not end the game";
    return false;
}

void Report(const Run& run) {
    const SoakRun& soak = *run.soak;
    std::printf(
        "chaos: %lld passes, %lld in play, %lld games, types played %s%s%s%s, "
        "%lld result screens, %lld pauses (%lld on a lost focus), %lld passes drawn, "
        "%lld pictures read back\n",
        run.pass, soak.playFrames, soak.gamesStarted, soak.typesPlayed & 2 ? "A" : "",
        soak.typesPlayed & 4 ? "B" : "", soak.typesPlayed & 8 ? "C" : "",
        soak.typesPlayed & 16 ? "D" : "", soak.resultScreens, soak.pauses, run.focusPauses,
        run.drawnPasses, run.pictureChecks);
    std::printf("chaos: events:");
    for (int k = 0; k < kStormKinds; ++k)
        std::printf("%s %s %lld", k == 0 ? "" : ",", kStormKindNames[k], run.storm.counts[k]);
    std::printf("\n");
    if (run.baseline.resident > 0) {
        std::printf(
            "chaos: memory at pass %lld: %lld bytes in use, %lld resident; at the end: "
            "%lld in use, %lld resident (largest %lld, %lld), %lld pads plugged in since\n",
            kMemoryBaselinePass, run.baseline.inUse, run.baseline.resident, run.last.inUse,
            run.last.resident, run.largest.inUse, run.largest.resident,
            run.storm.counts[kPadAttached] - run.padsAtBaseline);
    }
}

// A storm that never reached some event, the play frame or the pause menu has
// proved less than it claims.
bool CoveredEverything(const Run& run) {
    if (run.soak->playFrames == 0 || run.soak->pauses == 0) return false;
    for (long long count : run.storm.counts)
        if (count == 0) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kHelp, stderr);
        return 2;
    }
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 1);
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    const bool realDesktop =
        std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
    // The dummy window never has the keyboard focus, and SDL drops pad input for an
    // application that has none.
    if (!realDesktop) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    sdlkit::UseSteppedClock(1);

    Run run;
    if (!StartSession(run.game)) {
        std::fprintf(stderr, "quivaline-chaos: no window: %s\n", DxLib_LastError());
        return 1;
    }
    // The game's stream too, so a seed replays the same game under the same storm;
    // nothing draws from it before the first pass.
    kit::SeedRandom(options.seed);

    run.window = sdlkit::MainWindow();
    run.soak = std::make_unique<SoakRun>();
    run.soak->rng = options.seed ^ 0x5EED5EED5EED5EEDull;
    StartStorm(run.storm, options.seed, run.window, realDesktop);
    SDL_RendererInfo renderer{};
    SDL_GetRendererInfo(sdlkit::MainRenderer(), &renderer);
    std::printf("chaos: %s driver, %s renderer, seed %" PRIu64 "\n", driver, renderer.name,
                options.seed);

    bool ok = LoadReadBack(run.readBack, run.error) &&
              RunStorm(run, options.passes, options.awaitCloseSeconds);
    Report(run);
    if (!ok) {
        std::fprintf(stderr, "quivaline-chaos: pass %lld: %s\n", run.pass, run.error.c_str());
    } else if (options.passes >= 2 * kMemoryBaselinePass && !CoveredEverything(run)) {
        std::fprintf(stderr, "quivaline-chaos: the storm did not reach every event and scene\n");
        ok = false;
    }

    EndStorm(run.storm);
    EndSession(run.game);
    return ok ? 0 : 1;
}
