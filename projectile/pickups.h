// The 1024-slot pickup pool.
#pragma once

struct GameState;

// A pickup starting at speed 1 straight down; dropped when the pool is full.
void SpawnPickup(GameState& state, double x, double y, int kind);
// count point pickups (pickup::kPoint) on a circle around (x, y), the first at one step's angle.
void SpawnPickupRing(GameState& state, double x, double y, int radius, int count);

// In the play frame after the shot pass: fall, pull towards the craft, collect.
void UpdatePickups(GameState& state);
