// Angle helpers shared by every subsystem. Whole-degree angles are reduced on
// integers first (the remainder keeps the sign) and only then turned into radians,
// always with the same expression, so every caller gets bit-identical doubles.
#pragma once

constexpr double kPi = 3.141592653589793;

// (deg mod 360) in radians, computed as degrees x pi / 180.
inline double DegToRad(int deg) { return double(deg % 360) * kPi / 180.0; }

// The spin of a drawn object from a shared clock: (clock x degPerFrame) mod 360.
// The clock is reduced first so an endless stage never overflows; for a clock of 0
// or more this gives the same remainder as reducing the full product.
inline double SpinAngle(int clock, int degPerFrame) {
    return DegToRad((clock % 360) * degPerFrame);
}
