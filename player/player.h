#pragma once

struct GameState;

// First in the play frame, only while hp > 0: countdowns, regeneration, energy,
// movement, the craft's look, then the weapons (UpdateWeapons).
void UpdatePlayer(GameState& state);

// How far one frame's step takes a craft of this type on one axis, at full speed
// and with Left Shift held; zero for a value that is no craft. The scene loop tells
// the kit, for steering by touch.
struct CraftSteps {
    double full;
    double slow;
};
CraftSteps CraftStepsOf(int playerType);
