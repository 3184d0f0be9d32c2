// The four specials: what X turns the energy store into, and how the running special
// counts down and shows itself. The charge of whichever special runs is held in shield.
#pragma once

struct GameState;

// While X is held, after the craft has moved: the type's special from the whole store.
void TriggerSpecial(GameState& state);

// Every frame, last in the player step: counts the charge down (the barrier only
// falls to bullet hits) and draws the special.
void UpkeepSpecial(GameState& state);
