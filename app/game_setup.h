// The game record's creation at the loop's level, with the pictures and the bullet
// pool's book. The record's own plain values live in state/game_state.h; this adds
// what only the loop and the pools know of.
#pragma once

struct GameState;

// Allocates the record, sets its start-up values and the bullet pool's book, and
// loads the images. Called once by WinMain after the frame timer exists; WinMain
// deletes the record at exit.
GameState* CreateGameState();
