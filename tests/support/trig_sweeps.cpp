#include "tests/support/trig_sweeps.h"

#include <cmath>

namespace {

// A fixed stream of 64-bit patterns, the same on every run.
std::uint64_t Pattern(std::uint64_t i) {
    std::uint64_t z = (i + 1) * 0x9e3779b97f4a7c15u;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

// A finite double of any exponent and sign.
double AnyFinite(std::uint64_t i) {
    const double x = BitCast<double>(Pattern(i));
    return std::isfinite(x) ? x : std::ldexp(x == x ? 1.0 : 0.5, int(i % 2000) - 1000);
}

// A double with an exponent in [-span, span) and a random fraction and sign.
double Spread(std::uint64_t i, int span) {
    const std::uint64_t p = Pattern(i);
    const double fraction = 1.0 + double(p >> 12) * 0x1p-52;
    const double x = std::ldexp(fraction, int(p % std::uint64_t(2 * span)) - span);
    return (p & 0x800) != 0 ? -x : x;
}

constexpr AngleSweep kAngleSweeps[] = {
    // Every quadrant and every sixty-fourth step of the table many times over, in
    // steps that are no fraction of pi.
    {"steps of 2^-12 about zero", 400000,
     [](int k, int count) { return (k - count / 2) * 0x1p-12 + 0x1.3p-20; }},
    // The neighbours of the quarter turns, where the reduced angle cancels most.
    {"near multiples of pi/2", 40000,
     [](int k, int count) {
         double x = (k / 16 - count / 32) * 0x1.921fb54442d18p+0;
         for (int step = 0; step < k % 16 - 8; ++step) x = std::nextafter(x, INFINITY);
         for (int step = 0; step < 8 - k % 16; ++step) x = std::nextafter(x, -INFINITY);
         return x;
     }},
    {"any exponent", 100000, [](int k, int) { return AnyFinite(std::uint64_t(k)); }},
};

constexpr PairSweep kPairSweeps[] = {
    // The offsets the game aims along: every integer pair of a square about the
    // origin, the axes and zero included.
    {"integer offsets in a square about the origin", 301 * 301,
     [](int k, int count, double& y, double& x) {
         const int side = int(std::sqrt(double(count)));
         y = k / side - side / 2;
         x = k % side - side / 2;
     }},
    {"round the circle", 100000,
     [](int k, int count, double& y, double& x) {
         const double a = k * (6.283185307179586 / count) + 0x1p-30;
         const double r = std::ldexp(1.0, k % 40 - 20);
         y = r * std::sin(a);
         x = r * std::cos(a);
     }},
    // Ratios from the tiny cut (2^-60) down to subnormals and up to their
    // inverses, on every side of both axes.
    {"tiny and huge ratios", 4 * 1100,
     [](int k, int, double& y, double& x) {
         const double small = std::ldexp(1.0 + (k % 7) * 0x1p-3, 30 - (k / 4) % 1100);
         const bool steep = (k & 1) != 0, negative = (k & 2) != 0;
         y = steep ? 1.5 : small;
         x = steep ? small : (negative ? -1.5 : 1.5);
     }},
    {"exponents within 2^+-80", 100000,
     [](int k, int, double& y, double& x) {
         y = Spread(2 * std::uint64_t(k), 80);
         x = Spread(2 * std::uint64_t(k) + 1, 80);
     }},
    {"any exponent", 100000,
     [](int k, int, double& y, double& x) {
         y = AnyFinite(2 * std::uint64_t(k) + 7);
         x = AnyFinite(2 * std::uint64_t(k) + 8);
     }},
};

}  // namespace

std::span<const AngleSweep> AngleSweeps() { return kAngleSweeps; }

std::span<const PairSweep> PairSweeps() { return kPairSweeps; }
