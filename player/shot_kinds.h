// The player's shot kinds: how fast each flies, how it looks, how far it reaches and
// what one hit does. The weapons spawn with these speeds and the shot pass draws and
// resolves with the rest, so a kind is changed in one place.
#pragma once

#include "state/image_ids.h"

// The kinds as shotKind holds them, named for the weapon that fires them
// (player/weapons.cpp); 0 is a free slot. All but the bomb are Z shots; the bomb's
// scale, reach and damage follow the running charge instead of the table below.
namespace shot {
enum Kind : int {
    kFan = 1,         // type A, both modes
    kTrident = 2,     // type B
    kWeave = 3,       // type B, slow
    kStream = 4,      // type C
    kLockingFan = 5,  // type C, slow
    kPiercing = 6,    // type D
    kAmped = 7,       // type D, amped
    kBomb = 8,        // type C's special
};
constexpr int kCount = kBomb + 1;
}  // namespace shot

struct ShotKindInfo {
    double speed;
    int image;
    double scale;
    int reach;     // added to the target's hit radius
    int damage;    // per hit, to an enemy or the boss
    bool pierces;  // stays after a hit and keeps hitting every frame it overlaps
    bool locks;    // each hit narrows type C's slow fan by one degree
};

inline constexpr ShotKindInfo kShotKinds[shot::kCount] = {
    {0.0, -1, 0.0, 0, 0, false, false},              // 0: free slot
    {24.0, img::shot01, 1.0, 8, 20, false, false},   // type A
    {32.0, img::shot02, 1.0, 32, 40, false, false},  // type B
    {16.0, img::shot03, 2.0, 8, 30, false, false},   // type B, slow
    {24.0, img::shot04, 1.0, 16, 30, false, false},  // type C
    {24.0, img::shot05, 1.0, 16, 15, false, true},   // type C, slow
    {18.0, img::shot06, 1.0, 32, 7, true, false},    // type D
    {28.0, img::shot08, 1.0, 32, 8, true, false},    // type D, amped
    {0.0, img::shot10, 0.0, 0, 0, true, false},      // type C's bomb
};
