/*
 * Fills in the play record's scalars at start-up and again for each new game, when it also empties
 * five pools through their shared field lists.
 */
#include "state/game_state.h"

#include <algorithm>
#include <iterator>

#include "state/craft_types.h"

void InitGameState(GameState& state) {
    state.menuCursor = 1;
    state.playerType = craft::kTypeA;
    state.bossHp = 1;
}

// Leaves playerType alone, so the craft already chosen survives the reset.
void ClearStateForNewGame(GameState& state) {
    state.stage = 1;
    state.stageFrame = 0;
    state.playerX = 180.0;
    state.playerY = 420.0;
    state.hp = 100;
    state.hpTrail = 100;
    state.damageFlash = 0;
    state.invincible = 30;
    state.energy = 0.0;
    state.multiplier = 0;
    state.score = 0;
    state.missCount = 0;
    state.dollActive = 0;
    state.shield = 0;
    state.lastKey = 0;
    state.bossHp = 1;
    state.bossTimer = 0;
    // The stage 2 and 3 scripts start their second phase only on finding 0 here.
    state.bossPhase = 0;
    state.clearTimer = 0;
    state.resultTimer = 0;
    state.perfectFlag = 0;

    // Every object is freed by its kind alone; the passes zero the other fields as
    // they meet the free slots.
    const auto freeAll = [](auto& kinds, auto&...) {
        // The arrays arrive by reference and keep their extent, so this covers each pool's full
        // capacity.
        std::fill(std::begin(kinds), std::end(kinds), 0);
    };
    WithShotArrays(state, freeAll);
    WithEnemyArrays(state, freeAll);
    WithDecoArrays(state, freeAll);
    WithPickupArrays(state, freeAll);
    WithEffectArrays(state, freeAll);
}
