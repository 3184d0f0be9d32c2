#pragma once

struct GameState;

// The play frame, run by the scene loop after UpdateStage in every Play pass. Each
// step updates and draws, so the step order is also the drawing order.
void UpdatePlay(GameState& state);
