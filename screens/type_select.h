#pragma once

struct GameState;

// Scene handler while the scene is TypeSelect: Z starts a new game with the row's
// craft type, X returns to the title (which runs in the same pass).
void TypeSelectScene(GameState& state);

// The new-game reset, called by TypeSelectScene once it has set playerType and
// menuCursor, and by tests and benchmarks that start a game without the menu. Frees
// every object of the last game by its kind array only; the other pool fields are
// zeroed by the passes as they meet the free slots.
void ResetForNewGame(GameState& state);
