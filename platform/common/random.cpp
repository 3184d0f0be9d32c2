/*
 * Keeps one 64-bit state for the whole process, which seeding resets and every draw advances, so
 * results depend on the order of calls.
 */
#include "platform/common/random.h"

namespace kit {
namespace {

std::uint64_t pcgState = 0;
constexpr std::uint64_t kIncrement = 1442695040888963407ull;
constexpr std::uint64_t kMultiplier = 6364136223846793005ull;

std::uint32_t Next32() {
    const std::uint64_t old = pcgState;
    pcgState = old * kMultiplier + kIncrement;
    const std::uint32_t xorshifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
    const std::uint32_t rot = std::uint32_t(old >> 59u);
    // When rot is 0 the mask turns a shift by 32, undefined for this type, into 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

}  // namespace

void SeedRandom(std::uint64_t seed) {
    pcgState = 0;
    Next32();
    pcgState += seed;
    Next32();
}

int NextRandom(int n) {
    if (n <= 0) return 0;
    // Unsigned, so n = 2147483647 cannot overflow; n = 5 gives bound 6 and threshold 4, leaving
    // 4294967292 accepted values, a multiple of 6.
    const std::uint32_t bound = std::uint32_t(n) + 1u;
    // Values below the threshold would make the low results more likely.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = Next32();
        if (r >= threshold) return int(r % bound);
    }
}

}  // namespace kit
