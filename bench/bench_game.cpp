#include "bench/bench_game.h"

#include "app/play_frame.h"
#include "app/scene.h"
#include "platform/headless.h"
#include "platform/kit.h"
#include "projectile/bullets.h"
#include "stage/stage.h"
#include "state/game_math.h"
#include "tests/support/stand_in_images.h"

GameState* NewBenchGame(int playerType, unsigned seed) {
    headless::Reset(seed);
    headless::SetRecordDraws(false);
    DxLib_Init();
    currentScene = Play;
    frameCounter = 0;
    GameState* state = CreateGameState();
    LoadStandInImages(*state);
    state->playerType = playerType;
    state->menuCursor = 1;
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

void FillBullets(GameState& state, int count) {
    constexpr int kKinds[] = {1, 2, 3, 4, 5, 6, 11, 12, 21, 22, 23, 31, 32, 33};
    // A fixed stream of its own, so the fill never moves the game's random numbers.
    unsigned lcg = 12345u;
    auto next = [&lcg](int n) {
        lcg = lcg * 1664525u + 1013904223u;
        return int((lcg >> 8) % unsigned(n));
    };
    for (int k = 0; k < count; ++k) {
        const int kind = kKinds[k % 14];
        const double x = 5 + next(350);
        const double y = 5 + next(470);
        const double speed = 0.25 + 0.25 * next(4);
        const double angle = next(6283) / 1000.0;
        // As in play: a quarter speed up or slow down (spirals, rings, sprayers), and
        // only a few turn, a degree a frame, as stage 2's curling rings do.
        const bool turns = k % 50 == 0;
        const bool speedsUp = k % 4 == 1;
        const double turn = turns ? DegToRad(next(2) == 0 ? 1 : -1) : 0.0;
        const double accel = speedsUp ? 0.01 : 0.0;
        const double limit = speedsUp ? 2.0 : 0.0;
        SpawnEnemyBullet(state, x, y, speed, angle, kind, turn, accel, limit);
    }
}
