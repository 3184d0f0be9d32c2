#pragma once

struct GameState;

// Scene handler while the scene is Result; first run in the same pass as the last
// frame of the game-over notice, drawn over it.
void ResultScene(GameState& state);
