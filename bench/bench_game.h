// What every benchmark stands on: a game on the headless kit that counts draws but
// records none, the play frame with the craft kept out of harm's way, and a timer
// loop that puts a scenario back as it was whenever its window of frames runs out.
#pragma once

#include <benchmark/benchmark.h>

#include "bench/bullet_fill.h"
#include "state/game_state.h"

// A new game of this craft type on a freshly seeded kit, started as the program
// starts one (app/session.h), in the Play scene, with stand-in images so every draw
// reaches the kit as it does in the real game.
GameState* NewBenchGame(int playerType, unsigned seed = 1);
void DeleteBenchGame(GameState* state);

// One Play pass without EndFrame: UpdateStage, then UpdatePlay. The craft is made
// invulnerable first, so no hit clears the field and the scenario stays heavy.
void PlayBenchFrame(GameState& state);

// Plays frames until done(state) holds; stops after limit frames regardless.
template <typename Done>
void PlayUntil(GameState& state, Done done, int limit = 100000) {
    for (int frame = 0; frame < limit && !done(state); ++frame) PlayBenchFrame(state);
}

// Times one frame per iteration, starting from `start`. After `window` frames the
// live state is copied back from `start` outside the timed region, so every
// iteration plays a frame of the same stretch of the game.
void TimeFrames(benchmark::State& bm, GameState& live, const GameState& start, int window);

constexpr int kBenchLiveBullets = 60000;
