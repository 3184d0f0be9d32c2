/*
 * Writes boss and stage fields straight into the state, then calls the stage script alone, with no
 * play pass between. EnterStage must come first, because ScriptAt calls the script pointer it
 * stores and BossAt also reads its hit-point maximum and post height.
 */
#include "tests/support/stage_script_fixture.h"

#include "projectile/bullet_pool.h"

int CountBullets(const GameState& state, int kind) {
    int n = 0;
    // Kind 0 is an empty slot, so passing 0 counts all the others.
    for (int i = 0; i < kBulletCap; ++i)
        n += kind == 0 ? state.bulletKind[i] != 0 : state.bulletKind[i] == kind;
    return n;
}

int CountEnemies(const GameState& state, int type) {
    int n = 0;
    for (int i = 0; i < kEnemyCap; ++i)
        n += type == 0 ? state.enemyType[i] != 0 : state.enemyType[i] == type;
    return n;
}

void ClearBullets(GameState& state) {
    for (int i = 0; i < kBulletCap; ++i) state.bulletKind[i] = 0;
    SyncBulletPool(state);
}

void ClearEnemies(GameState& state) {
    for (int i = 0; i < kEnemyCap; ++i) state.enemyType[i] = 0;
}

void StageScriptTest::EnterStage(int stage, StageScript script, int bossHpMax, double postY) {
    // StartGame resets the state, so the stage is set after it.
    StartGame(1);
    s().stage = stage;
    script_ = script;
    bossHpMax_ = bossHpMax;
    postY_ = postY;
}

bool StageScriptTest::ScriptAt(int f) {
    s().stageFrame = f;
    return script_(s());
}

bool StageScriptTest::BossAt(int hp, int phase, int timer, int f) {
    s().bossX = 180;
    s().bossY = postY_;
    s().bossSpeed = 0;
    s().bossAngle = 0;
    s().bossHpMax = bossHpMax_;
    s().bossHp = hp;
    s().bossPhase = phase;
    s().bossTimer = timer;
    return ScriptAt(f);
}
