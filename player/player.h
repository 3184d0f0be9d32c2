#pragma once

struct GameState;

// First in the play frame, only while hp > 0: countdowns, regeneration, energy,
// movement, the craft's look, then the weapons (UpdateWeapons).
void UpdatePlayer(GameState& state);
