// The boss shared by the three stage scripts: motion, drawing and the clear.
#pragma once

struct GameState;

// Last step of UpdateStage in stages 1 to 3, every frame after the arrival frame:
// moves and draws the boss, or runs the clear sequence once it has fallen.
void UpdateBoss(GameState& state);

// Sets the boss on a straight glide that reaches (tx, ty) after n moves; the boss
// script stops it later.
void GlideBossTo(GameState& state, double tx, double ty, int n);
