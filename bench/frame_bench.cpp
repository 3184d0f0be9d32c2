// The heaviest frames of play, each timed as whole Play passes (UpdateStage and
// UpdatePlay) over a window of the game. Every scenario is reached by playing real
// frames from a stage frame shortly before it; where a long wait would only play the
// same boss cycle over again, the boss timer is moved on directly.
#include "bench/bench_game.h"

namespace {

// The stage 1 boss's fourth pattern: 40 bullets a frame falling in two slanted
// sheets. The waves end at the boss's arrival, so the stage starts there; the sheets
// run from boss timer 1000 to 1500 and fill the field within a hundred frames.
GameState* Stage1Sheets() {
    GameState* s = NewBenchGame(1);
    s->stageFrame = 2399;
    PlayUntil(*s, [](const GameState& g) { return g.bossTimer >= 1100; });
    return s;
}

// Stage 2's timeout: twelve rows of rain a frame on top of the boss's own cycle. The
// boss is played to its post, then its timer is moved to just before its climb of
// the same cycle phase, and played on into the timeout.
GameState* Stage2Timeout() {
    GameState* s = NewBenchGame(1);
    s->stage = 2;
    s->stageFrame = 3599;
    PlayUntil(*s, [](const GameState& g) { return g.stageFrame >= 3701; });
    s->bossTimer = 7790;
    PlayUntil(*s, [](const GameState& g) { return g.bossTimer >= 8050; });
    return s;
}

// Stage 3's boss from its first full phase-one frame: rain down both strips,
// accelerating spiral arms and corner fans.
GameState* Stage3Phase1() {
    GameState* s = NewBenchGame(1);
    s->stage = 3;
    s->stageFrame = 4799;
    PlayUntil(*s, [](const GameState& g) { return g.stageFrame >= 4959; });
    return s;
}

// Later in the same phase: the double rings every 40 frames, with the rain.
GameState* Stage3DoubleRings() {
    GameState* s = Stage3Phase1();
    PlayUntil(*s, [](const GameState& g) { return g.stageFrame >= 5449; });
    return s;
}

// Stage 3 with the heavy sprayer (type 16, from frame 1750) and the four-group
// sprayer (type 19, from 4300) both at their posts; the craft never fires, so both
// live on. The stage starts after the spiral turrets' drops.
GameState* Stage3Sprayers() {
    GameState* s = NewBenchGame(1);
    s->stage = 3;
    s->stageFrame = 1700;
    PlayUntil(*s, [](const GameState& g) { return g.stageFrame >= 4399; });
    return s;
}

// A full pool's worth of bullets on a stage with no script, so the frame is almost
// all bullet pass.
GameState* SixtyThousandBullets() {
    GameState* s = NewBenchGame(1);
    s->stage = 5;
    FillBullets(*s, kBenchLiveBullets);
    // Bullets in flight, not just launched: a launch's first pass works out its
    // direction, which every later frame of its flight reuses, and the timing puts
    // this state back every few hundred frames.
    PlayBenchFrame(*s);
    return s;
}

struct FrameScenario {
    const char* name;
    GameState* (*build)();
    int window;  // frames before the scenario is put back
};

constexpr FrameScenario kScenarios[] = {
    {"Frame/Stage1BossSheets", Stage1Sheets, 350},
    {"Frame/Stage2TimeoutBarrage", Stage2Timeout, 400},
    {"Frame/Stage3BossPhase1", Stage3Phase1, 450},
    {"Frame/Stage3DoubleRings", Stage3DoubleRings, 550},
    {"Frame/Stage3Types16And19", Stage3Sprayers, 390},
    {"Frame/SixtyThousandBullets", SixtyThousandBullets, 100},
};
constexpr int kScenarioCount = int(sizeof kScenarios / sizeof kScenarios[0]);

void TimeScenario(benchmark::State& bm, int k) {
    // Built on the first run and kept: the setup plays up to a few thousand frames.
    static GameState* starts[kScenarioCount] = {};
    static GameState* lives[kScenarioCount] = {};
    if (starts[k] == nullptr) {
        starts[k] = kScenarios[k].build();
        lives[k] = new GameState(*starts[k]);
    }
    TimeFrames(bm, *lives[k], *starts[k], kScenarios[k].window);
}

const bool registered = [] {
    for (int k = 0; k < kScenarioCount; ++k)
        benchmark::RegisterBenchmark(kScenarios[k].name, [k](benchmark::State& bm) {
            TimeScenario(bm, k);
        })->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
