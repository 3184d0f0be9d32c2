// Non-negative fixed-point numbers of 2 integer and 80 fractional 32-bit words: the
// exact arithmetic the trig tables are worked out in. Every operation truncates, so
// a result of a few thousand steps is short of the truth by a few thousand units of
// 2^-2560, far below the 2^-170 the tables need.
#pragma once

#include <cstdint>
#include <vector>

struct BigFixed {
    static constexpr int kFracWords = 80;
    static constexpr int kFracBits = 32 * kFracWords;
    static constexpr int kWords = kFracWords + 2;
    std::vector<std::uint32_t> words = std::vector<std::uint32_t>(kWords, 0);  // little-endian
};

BigFixed FromInteger(std::uint32_t n);
bool IsZero(const BigFixed& a);
int Compare(const BigFixed& a, const BigFixed& b);
BigFixed Add(const BigFixed& a, const BigFixed& b);
// a - b for a >= b.
BigFixed Sub(const BigFixed& a, const BigFixed& b);
BigFixed MulSmall(const BigFixed& a, std::uint32_t m);
BigFixed DivSmall(const BigFixed& a, std::uint32_t d);
// a / b, b non-zero, the quotient below 2^63.
BigFixed Div(const BigFixed& a, const BigFixed& b);

// Bit k of the number, bit kFracBits being the units bit.
int BitAt(const BigFixed& a, int k);
// The highest set bit, -1 for zero.
int TopBit(const BigFixed& a);
// The number with bits below k cleared, and the one holding only bit k.
BigFixed TruncateBelow(const BigFixed& a, int k);
BigFixed PowerOfTwoBit(int k);

// atan(p / q) for p <= q, by Euler's series, which gains a bit a term at worst.
BigFixed AtanOfRatio(std::uint32_t p, std::uint32_t q);
// sin and cos of p / q for p / q below 1, by Taylor's series.
BigFixed SinOfRatio(std::uint32_t p, std::uint32_t q);
BigFixed CosOfRatio(std::uint32_t p, std::uint32_t q);
