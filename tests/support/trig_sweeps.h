// Sweeps of arguments for the game's sine, cosine and arc tangent, shared by the
// unit sweeps (trig_sweep_test.cpp) and the quad-precision check
// (slow/trig_quad_test.cpp), which runs the same generators over more arguments.
// Each generator maps an index k in [0, count) to an argument; count sets how
// densely a sweep covers its range.
#pragma once

#include <cstdint>
#include <span>

#include "state/bit_cast.h"

struct AngleSweep {
    const char* what;
    int count;
    double (*x)(int k, int count);
};

struct PairSweep {
    const char* what;
    int count;
    void (*yx)(int k, int count, double& y, double& x);
};

// Steps across a wide range of radians, the neighbours of quarter turns, and finite
// doubles of any exponent.
std::span<const AngleSweep> AngleSweeps();
// Integer offsets about the origin (axes and zero included), round the circle, tiny
// and huge ratios on both sides of both axes, exponents within 2^+-80, any exponent.
std::span<const PairSweep> PairSweeps();

inline bool SameBitsOf(double a, double b) {
    return BitCast<std::uint64_t>(a) == BitCast<std::uint64_t>(b);
}
