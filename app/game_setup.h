// The game record's life at the loop's level: its creation, with the pictures and
// the bullet pool's book, and the new-game reset. The record's own plain values live
// in state/game_state.h; these add what only the loop and the pools know of.
#pragma once

struct GameState;

// Allocates the record, sets its start-up values and the bullet pool's book, and
// loads the images. Called once by WinMain after the frame timer exists; WinMain
// deletes the record at exit.
GameState* CreateGameState();

// The new-game reset, called by the type selection once it has set playerType and
// menuCursor. Frees every object of the last game by its kind array only; the
// other pool fields are zeroed by the passes as they meet the free slots.
void ResetForNewGame(GameState& state);
