#pragma once

struct GameState;

// The stage director, run by the scene loop in every Play pass before UpdatePlay:
// raises the stage clock, moves and draws the backdrop decorations, runs the
// current stage's script and, once its boss has arrived, UpdateBoss.
void UpdateStage(GameState& state);
