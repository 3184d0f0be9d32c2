#include "bench/bench_game.h"

#include "app/play_frame.h"
#include "app/session.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "screens/type_select.h"
#include "stage/stage.h"
#include "state/scene.h"
#include "tests/support/stand_in_images.h"

GameState* NewBenchGame(int playerType, unsigned seed) {
    headless::Reset(seed);
    headless::SetRecordDraws(false);
    Session game;
    if (!StartSession(game)) return nullptr;
    // The scenarios play the play frame alone, never EndFrame, and keep their games
    // for the whole run: only the record is kept, and the kit is never shut, which
    // would drop the pictures of every game kept before.
    delete game.timer;
    GameState* state = game.state;
    LoadStandInImages(*state);
    state->playerType = playerType;
    state->menuCursor = 1;
    currentScene = Play;
    ResetForNewGame(*state);
    return state;
}

void DeleteBenchGame(GameState* state) { delete state; }

void PlayBenchFrame(GameState& state) {
    // Above zero before the pass, as the simulator's --invulnerable keeps it: a
    // touching bullet is absorbed, nothing is cleared, the game goes on.
    state.invincible = 2;
    UpdateStage(state);
    UpdatePlay(state);
}

void TimeFrames(benchmark::State& bm, GameState& live, const GameState& start, int window) {
    live = start;
    int played = 0;
    for (auto _ : bm) {
        if (played == window) {
            bm.PauseTiming();
            live = start;
            played = 0;
            bm.ResumeTiming();
        }
        PlayBenchFrame(live);
        ++played;
    }
    bm.SetItemsProcessed(bm.iterations());
    // How heavy the scenario is where the timing stopped: the live bullets.
    int bullets = 0;
    for (int kind : live.bulletKind) bullets += kind != 0;
    bm.counters["bullets"] = bullets;
}
