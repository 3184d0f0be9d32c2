// The game record's creation at the loop's level, with the pictures and the bullet
// pool's book. The record's own plain values live in state/game_state.h; this adds
// what only the loop and the pools know of.
#pragma once

struct GameState;

// Allocates the record, sets its start-up values and the bullet pool's book, and
// loads the images. Called by StartSession after the frame timer exists; EndSession
// deletes the record.
GameState* CreateGameState();
