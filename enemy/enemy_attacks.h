// Each enemy type's own attack step, run by the enemy pass after the enemy's move and
// before its defeat check, with the enemy's slot. A type's row in the enemy table
// (enemy/enemy_table.cpp) names its step.
#pragma once

struct GameState;

// Runs the step the table row of the enemy in slot names, if any.
void RunEnemyAttack(GameState& state, int slot);

// attacks_early.cpp: types kAimedShot to kCross, spawned by stages 1 to 3, whose
// attacks are rows of data in that file (when they fire, up to three fans); the step
// reads the row of its type.
void FireTypeFans(GameState& state, int slot);

// attacks_late.cpp: types kRingAndTwinFans to kMinion, met in stage 3 only, one step each.
void RingAndTwinFans(GameState& state, int slot);
void AcceleratingStream(GameState& state, int slot);
void SlowRing(GameState& state, int slot);
void FlippingSpiral(GameState& state, int slot);
void HeavySprayer(GameState& state, int slot);
void ClockedFourWay(GameState& state, int slot);
void BoomerangExhaust(GameState& state, int slot);
void FourGroupSpray(GameState& state, int slot);
void Escort(GameState& state, int slot);
void Minion(GameState& state, int slot);
