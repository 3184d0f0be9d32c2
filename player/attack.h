// What the craft's attacks do to enemies and the boss.
#pragma once

struct GameState;

// index is a shot slot with its reach and damage, or -1 for the special's contact
// step (reach and damage then ignored). Only the play frame calls it, with -1, after
// the effect pass and while hp > 0; the shot pass resolves its shots itself, through
// the same code as a call with a slot would.
void ResolvePlayerAttack(GameState& state, int index, int reach, int damage);

// In the play frame after the contact step, whatever hp is: moves, draws and
// resolves every shot.
void UpdateShots(GameState& state);
