// The kit's one random stream: PCG32 with an unbiased bounded draw, so the same
// seed gives the same numbers whatever the compiler or standard library.
#pragma once

#include <cstdint>

namespace kit {

void SeedRandom(std::uint64_t seed);
// Uniform over 0..n inclusive; 0 for n <= 0.
int NextRandom(int n);

}  // namespace kit
