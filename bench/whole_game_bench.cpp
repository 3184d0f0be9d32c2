// The whole game at simulator speed: the real scene loop with the simulator's
// autopilot and an invulnerable craft, from the title through stages 1 to 3 into
// stage 4, as `quivaline-sim --invulnerable --autopilot` plays it. Reported as frames
// per second (items per second).
#include "app/session.h"
#include "bench/bench_game.h"
#include "platform/headless.h"
#include "state/craft_types.h"
#include "state/scene.h"
#include "tests/support/stand_in_images.h"
#include "tools/sim/sim_input.h"

namespace {

// Type C reaches stage 4 at about frame 31000 of this run.
constexpr long long kGameFrames = 40000;

void BM_WholeGame(benchmark::State& bm) {
    for (auto _ : bm) {
        bm.PauseTiming();
        headless::Reset(1);
        headless::SetRecordDraws(false);
        Session game;
        if (!StartSession(game)) {
            bm.SkipWithError("the game did not start");
            break;
        }
        GameState& state = *game.state;
        LoadStandInImages(state);
        bm.ResumeTiming();

        for (long long frame = 1; frame <= kGameFrames; ++frame) {
            ApplyKeys(AutopilotKeys(state, craft::kTypeC, frame));
            if (currentScene == Play) state.invincible = 2;
            if (!RunPass(game)) break;
        }

        bm.PauseTiming();
        bm.counters["stage"] = state.stage;
        EndSession(game);
        bm.ResumeTiming();
    }
    bm.SetItemsProcessed(bm.iterations() * kGameFrames);
}

BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
