// The 32-slot backdrop decoration pool and the rules that fill it, stage by stage.
// Everything here runs inside UpdateStage, so decorations lie under all play objects.
#pragma once

struct GameState;

// Moves, draws and culls every decoration; the second step of UpdateStage.
void UpdateDecorations(GameState& state);

// The current stage's decoration rows due this frame, held back while a stage
// clear runs. Run by UpdateStage before the stage's script.
void RunDecorationRules(GameState& state);
