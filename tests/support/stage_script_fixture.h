// A fixture for the stage script tests: the script run on a chosen stage frame, the
// boss set up at its post mid-fight, and counters of what the script spawned.
#pragma once

#include "state/game_math.h"
#include "state/game_state.h"
#include "tests/support/game_fixture.h"

constexpr double Deg(double degrees) { return degrees * kPi / 180.0; }

// Live bullets, or those of one kind.
int CountBullets(const GameState& state, int kind = 0);
// Live enemies, or those of one type.
int CountEnemies(const GameState& state, int type = 0);
void ClearBullets(GameState& state);
void ClearEnemies(GameState& state);

using StageScript = bool (*)(GameState&);

class StageScriptTest : public GameTest {
protected:
    // A new game moved to this stage, whose boss stands at (180, postY) once it has
    // entered.
    void EnterStage(int stage, StageScript script, int bossHpMax, double postY);

    // The script as UpdateStage runs it on stage frame f.
    bool ScriptAt(int f);

    // The boss standing at its post with these hit points, phase and timer, then the
    // script on stage frame f.
    bool BossAt(int hp, int phase, int timer, int f);

private:
    StageScript script_ = nullptr;
    int bossHpMax_ = 0;
    double postY_ = 0;
};
