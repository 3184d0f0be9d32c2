#pragma once

struct GameState;

// Scene handler while the scene is TypeSelect: Z starts a new game with the row's
// craft type, X returns to the title (which runs in the same pass).
void TypeSelectScene(GameState& state);
