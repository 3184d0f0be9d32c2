// Pieces of the boss scripts that more than one stage fires.
#pragma once

struct GameState;

struct FieldPoint {
    double x;
    double y;
};

// A random point in the square of half-width reach around the boss's centre. Two
// draws of GetRand(2 x reach): the y first, then the x.
FieldPoint ScatterAroundBoss(GameState& state, int reach);

// One volley of the heavy barrage: five bullets a quarter-turn to either side of
// the craft, 45 degrees apart, from a point scattered 60 pixels around the boss.
// The aim is taken from the boss's centre, not from the scattered point.
void FireBarrageVolley(GameState& state, double speed, int kind);
