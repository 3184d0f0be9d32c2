// The plain reference bullet pool, kept here and only here so the pool benchmarks
// can time it beside the game's own in one run: a launch scans for the
// first free slot from slot 0, the pass walks all 65536 slots and zeroes every free
// one, a clear writes every field of every slot. It works on the kind and field
// arrays alone and leaves the game's bookkeeping untouched, so a state it has run on
// is for these benchmarks only. The craft is taken to be invulnerable, as it is in
// every benchmark: a touching bullet is absorbed and nothing else happens.
#pragma once

struct GameState;

int LiteralSpawnEnemyBullet(GameState& state, double x, double y, double speed, double angle,
                            int kind);
void LiteralUpdateEnemyBullets(GameState& state);
void LiteralClearEnemyBullets(GameState& state);
// Only the draws of a pass, in slot order, with nothing moved or tested: what the kit
// alone costs, the floor under any pass.
void LiteralDrawEnemyBullets(const GameState& state);
