// The enemy bullet pool on its own: the pass over a nearly full pool and over a
// nearly empty one, a 180-bullet volley into a pool whose first 20000 slots are
// taken, and the clear of a few hundred bullets. Each is timed twice in the same
// run, once with the game's pool and once with the plain reference pool
// (bench/literal_bullets.cpp), on the same states. Draws60000 is the floor under
// both passes: only the kit calls a pass of the full pool makes.
#include <initializer_list>

#include "bench/bench_game.h"
#include "bench/literal_bullets.h"
#include "projectile/bullets.h"
#include "state/game_math.h"

namespace {

constexpr int kFewBullets = 300;
constexpr int kOccupied = 20000;
constexpr int kVolley = 180;
// Volleys and clears are put back after every iteration, which costs far more than
// they do; a fixed count keeps the runs short.
constexpr int kRestoredIterations = 400;

GameState* PoolState(int liveBullets) {
    GameState* s = NewBenchGame(1);
    s->stage = 5;
    s->invincible = 2;
    FillBullets(*s, liveBullets);
    // Bullets in flight, not just launched: a launch's first pass works out its
    // direction, which every later pass of its flight reuses, and the timing puts
    // this state back every hundred passes.
    UpdateEnemyBullets(*s);
    return s;
}

// One state per size, built once: filling 60000 slots through the first-free scan
// of the literal build takes seconds.
GameState& StartWith(int liveBullets) {
    static GameState* full = PoolState(kBenchLiveBullets);
    static GameState* few = PoolState(kFewBullets);
    static GameState* occupied = PoolState(kOccupied);
    return liveBullets == kBenchLiveBullets ? *full : liveBullets == kFewBullets ? *few : *occupied;
}

template <typename Pass>
void TimePasses(benchmark::State& bm, int liveBullets, Pass pass) {
    const GameState& start = StartWith(liveBullets);
    static GameState* live = new GameState(start);
    *live = start;
    int played = 0;
    for (auto _ : bm) {
        // The slowest bullets have crossed a third of the field by now.
        if (played == 100) {
            bm.PauseTiming();
            *live = start;
            played = 0;
            bm.ResumeTiming();
        }
        pass(*live);
        ++played;
    }
    bm.SetItemsProcessed(bm.iterations() * liveBullets);
}

template <typename Work>
void TimeRestored(benchmark::State& bm, int liveBullets, Work work) {
    const GameState& start = StartWith(liveBullets);
    static GameState* live = new GameState(start);
    for (auto _ : bm) {
        bm.PauseTiming();
        *live = start;
        bm.ResumeTiming();
        work(*live);
    }
}

// A ring of 180 small stars, two degrees apart: the size of stage 1's largest volley.
template <typename Spawn>
void Volley(GameState& s, Spawn spawn) {
    for (int k = 0; k < kVolley; ++k) spawn(s, 180.0, 100.0, 4.0, DegToRad(2 * k), 11);
}

int GameSpawn(GameState& s, double x, double y, double speed, double angle, int kind) {
    return SpawnEnemyBullet(s, x, y, speed, angle, kind);
}

void BM_Pass60000(benchmark::State& bm) { TimePasses(bm, kBenchLiveBullets, UpdateEnemyBullets); }
void BM_Pass60000Literal(benchmark::State& bm) {
    TimePasses(bm, kBenchLiveBullets, LiteralUpdateEnemyBullets);
}
void BM_Draws60000(benchmark::State& bm) {
    TimePasses(bm, kBenchLiveBullets, [](GameState& s) { LiteralDrawEnemyBullets(s); });
}
void BM_Pass300(benchmark::State& bm) { TimePasses(bm, kFewBullets, UpdateEnemyBullets); }
void BM_Pass300Literal(benchmark::State& bm) {
    TimePasses(bm, kFewBullets, LiteralUpdateEnemyBullets);
}
void BM_Volley180Into20000(benchmark::State& bm) {
    TimeRestored(bm, kOccupied, [](GameState& s) { Volley(s, GameSpawn); });
}
void BM_Volley180Into20000Literal(benchmark::State& bm) {
    TimeRestored(bm, kOccupied, [](GameState& s) { Volley(s, LiteralSpawnEnemyBullet); });
}
void BM_Clear300(benchmark::State& bm) { TimeRestored(bm, kFewBullets, ClearEnemyBullets); }
void BM_Clear300Literal(benchmark::State& bm) {
    TimeRestored(bm, kFewBullets, LiteralClearEnemyBullets);
}

BENCHMARK(BM_Pass60000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pass60000Literal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Draws60000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pass300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pass300Literal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Volley180Into20000)->Unit(benchmark::kMicrosecond)->Iterations(kRestoredIterations);
BENCHMARK(BM_Volley180Into20000Literal)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kRestoredIterations);
BENCHMARK(BM_Clear300)->Unit(benchmark::kMicrosecond)->Iterations(kRestoredIterations);
BENCHMARK(BM_Clear300Literal)->Unit(benchmark::kMicrosecond)->Iterations(kRestoredIterations);

}  // namespace
