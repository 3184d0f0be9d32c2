#include "state/game_state.h"

#include <algorithm>
#include <iterator>

#include "app/image_table.h"
#include "projectile/bullet_motion.h"

GameState* CreateGameState() {
    // Value-initialisation zeroes every header field and every pool array, which is
    // the start-up value of all of them except the four set below.
    GameState* state = new GameState();
    state->menuCursor = 1;
    state->playerType = 1;
    state->bossHp = 1;
    // The direction cache of every slot starts as the pair of angle 0.
    std::fill(std::begin(state->bulletDirCos), std::end(state->bulletDirCos), 1.0);
    LoadGameImages(*state);
    return state;
}

void ResetForNewGame(GameState& state) {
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
    state.bossPhase = 0;
    state.clearTimer = 0;
    state.resultTimer = 0;
    state.perfectFlag = 0;

    std::fill(std::begin(state.decoKind), std::end(state.decoKind), 0);
    std::fill(std::begin(state.enemyType), std::end(state.enemyType), 0);
    std::fill(std::begin(state.effectKind), std::end(state.effectKind), 0);
    std::fill(std::begin(state.shotKind), std::end(state.shotKind), 0);
    std::fill(std::begin(state.pickupKind), std::end(state.pickupKind), 0);
    std::fill(std::begin(state.bulletKind), std::end(state.bulletKind), 0);
    NoteAllFreed(state.bulletIndex);
}

void SyncPoolIndexes(GameState& state) {
    RebuildPoolIndex(state.bulletIndex, state.bulletKind, state.bulletX, state.bulletY,
                     state.bulletSpeed, state.bulletAngle, state.bulletTurn, state.bulletAccel,
                     state.bulletSpeedLimit);
    // The pass moves clean slots along with their busy neighbours and relies on their
    // direction being that of angle 0, which leaves them zero. A live bullet is taken
    // as newly launched, whatever was written into it.
    for (int i = 0; i < kBulletCap; ++i) {
        if (state.bulletKind[i] != 0) NoteBulletLaunched(state, i);
        if (state.bulletIndex.dirty[i / 64] >> (i % 64) & 1) continue;
        ResetBulletDirection(state, i);
    }
}
