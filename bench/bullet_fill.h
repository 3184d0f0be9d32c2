// The bullets the pool and frame benchmarks start from.
#pragma once

struct GameState;

// Launches count bullets through the game's own launch, into the lowest slots, spread
// over the field: every kind in turn, twenty at a time, as fans and rings come. They
// are slow enough to stay for a hundred frames or so; a quarter speed up or slow down
// (as spirals, rings and sprayers do) and one in fifty turns a degree a frame (as
// stage 2's curling rings do): the mix of play.
void FillBullets(GameState& state, int count);
