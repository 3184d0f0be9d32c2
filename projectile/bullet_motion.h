// The first half of the bullet pass: the flight of every bullet of a 64-slot word,
// worked out for the whole word before any of its bullets is drawn or tested.
#pragma once

#include <cstdint>

struct GameState;

// Moves each live bullet of word w by its speed along its angle, then speeds it up
// or slows it down towards its limit, then turns it: what the pass does to a bullet
// before drawing it. dirty is the word's dirty bits. Returns, of the live bullets,
// those that must be looked at after their draw: outside the field, or less than
// reach pixels from the craft (reach being the widest hit radius), or where the
// distance is not a number. The others can neither hit nor leave this frame.
//
// Moving a later bullet before an earlier one is drawn changes nothing anyone sees:
// a draw or a hit reads only its own bullet, and a hit that clears the pool zeroes
// the later bullets, moved or not.
std::uint64_t MoveBulletWord(GameState& state, int w, std::uint64_t dirty, int reach);
