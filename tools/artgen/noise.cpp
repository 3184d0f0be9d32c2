/*
 * Hashes grid points and seeds into repeatable numbers, with no shared state. Fractal sums layers
 * of ValueNoise, which blends four Lattice values; Rng stands apart and steps its own state, so
 * its results depend on call order.
 */
#include "tools/artgen/noise.h"

#include <cmath>

namespace art {
namespace {

double Lattice(std::int64_t x, std::int64_t y, std::uint32_t seed) {
    std::uint64_t h = std::uint64_t(x) * 0x9E3779B97F4A7C15ull;
    h ^= std::uint64_t(y) * 0xC2B2AE3D27D4EB4Full + seed;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    // 53 bits fit a double exactly, so the quotient stays below 1.
    return double(h >> 11) * (1.0 / 9007199254740992.0);
}

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }

double ValueNoise(double x, double y, std::uint32_t seed) {
    // floor, unlike a cast, keeps cells even below zero: -0.25 lies in cell -1 at 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = std::int64_t(fx);
    const auto iy = std::int64_t(fy);
    const double tx = Smooth(x - fx);
    const double ty = Smooth(y - fy);
    const double top = Lattice(ix, iy, seed) * (1 - tx) + Lattice(ix + 1, iy, seed) * tx;
    const double bottom = Lattice(ix, iy + 1, seed) * (1 - tx) + Lattice(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

double Fractal(double x, double y, int octaves, std::uint32_t seed) {
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int k = 0; k < octaves; ++k) {
        sum += ValueNoise(x, y, seed + 101u * std::uint32_t(k)) * weight;
        total += weight;
        weight *= 0.5;
        x *= 2.0;
        y *= 2.0;
    }
    // Three octaves weigh 0.875 together, hence the division; zero octaves would give 0 / 0.
    return sum / total;
}

}  // namespace art
