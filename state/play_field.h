// The play field, the left 360 x 480 pixels of the window. Enemies, bullets and
// pickups leave play when their centre is strictly outside it: an object exactly on
// an edge is still in.
#pragma once

constexpr double kFieldWidth = 360.0;
constexpr double kFieldHeight = 480.0;

inline bool OutsideField(double x, double y) {
    return x < 0.0 || x > kFieldWidth || y < 0.0 || y > kFieldHeight;
}
