// Pseudo-randomness of our own, so every build draws the same stars in the same
// places on every machine: no std:: distributions (their output is not the same
// across standard libraries) and no seeding from the clock.
#pragma once

#include <cstdint>

namespace art {

// splitmix64: tiny, with every bit of the seed mattering.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // Uniform in [0, 1).
    double Unit();
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

private:
    std::uint64_t state_;
};

// Smooth value noise in [0, 1] with unit lattice spacing.
double ValueNoise(double x, double y, std::uint32_t seed);
// Several octaves of value noise, each half as strong and twice as fine; [0, 1].
double Fractal(double x, double y, int octaves, std::uint32_t seed);

}  // namespace art
