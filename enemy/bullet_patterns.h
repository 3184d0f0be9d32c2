// Bullet shapes shared by the enemy types and the three boss scripts: the aim at the
// craft and fans (or whole rings) of one kind and speed from one point.
#pragma once

struct GameState;

// Direction from (x, y) to the craft, in radians; 0 when the craft sits on the point.
double AimFrom(const GameState& state, double x, double y);

// count bullets of one kind and speed from (x, y), launched in order at
// base + (firstDeg + k x stepDeg) degrees for k = 0 .. count - 1. The degrees are
// summed as whole numbers before they become radians, so every caller that fans out
// from the same numbers gets bit-identical directions. base is in radians (an aim,
// or 0 for fixed directions).
void FireFanDeg(GameState& state, double x, double y, int kind, double speed, double base,
                int firstDeg, int stepDeg, int count);

// The same with a first direction and a step already in radians.
void FireFanRad(GameState& state, double x, double y, int kind, double speed, double first,
                double step, int count);
