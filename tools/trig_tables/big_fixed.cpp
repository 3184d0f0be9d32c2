/*
 * Does the fixed-point arithmetic behind the trig tables, with numbers held as 32-bit words,
 * lowest first. Addition, subtraction and multiplication run from the lowest word up with a carry
 * or borrow in 64 bits, while division by a small number runs from the top down with a remainder.
 * The series for atan, sin and cos are built on these and stop when a term has been truncated to
 * zero. There is no sign and no overflow check, so callers must keep results non-negative and
 * below 2^64.
 */
#include "tools/trig_tables/big_fixed.h"

BigFixed FromInteger(std::uint32_t n) {
    BigFixed a;
    a.words[BigFixed::kFracWords] = n;
    return a;
}

bool IsZero(const BigFixed& a) {
    for (std::uint32_t w : a.words)
        if (w != 0) return false;
    return true;
}

int Compare(const BigFixed& a, const BigFixed& b) {
    // The highest word that differs decides, so the scan starts at the top.
    for (int i = BigFixed::kWords - 1; i >= 0; --i)
        if (a.words[i] != b.words[i]) return a.words[i] < b.words[i] ? -1 : 1;
    return 0;
}

BigFixed Add(const BigFixed& a, const BigFixed& b) {
    BigFixed s;
    std::uint64_t carry = 0;
    for (int i = 0; i < BigFixed::kWords; ++i) {
        const std::uint64_t t = std::uint64_t(a.words[i]) + b.words[i] + carry;
        s.words[i] = std::uint32_t(t);
        carry = t >> 32;
    }
    return s;
}

BigFixed Sub(const BigFixed& a, const BigFixed& b) {
    BigFixed s;
    std::int64_t borrow = 0;
    for (int i = 0; i < BigFixed::kWords; ++i) {
        std::int64_t t = std::int64_t(a.words[i]) - b.words[i] - borrow;
        borrow = t < 0 ? 1 : 0;
        // Takes 2^32 from the next word up, which the borrow pays back in the next step. With a >=
        // b no borrow is left at the end.
        if (t < 0) t += std::int64_t(1) << 32;
        s.words[i] = std::uint32_t(t);
    }
    return s;
}

BigFixed MulSmall(const BigFixed& a, std::uint32_t m) {
    BigFixed s;
    std::uint64_t carry = 0;
    for (int i = 0; i < BigFixed::kWords; ++i) {
        // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is still below 2^64.
        const std::uint64_t t = std::uint64_t(a.words[i]) * m + carry;
        s.words[i] = std::uint32_t(t);
        carry = t >> 32;
    }
    return s;
}

// d must not be zero. rest stays below d, so each partial quotient fits in 32 bits.
BigFixed DivSmall(const BigFixed& a, std::uint32_t d) {
    BigFixed s;
    std::uint64_t rest = 0;
    for (int i = BigFixed::kWords - 1; i >= 0; --i) {
        const std::uint64_t t = (rest << 32) | a.words[i];
        s.words[i] = std::uint32_t(t / d);
        rest = t % d;
    }
    return s;
}

namespace {

BigFixed Twice(const BigFixed& a) { return Add(a, a); }

}  // namespace

BigFixed Div(const BigFixed& a, const BigFixed& b) {
    // Restoring division, one quotient bit a step from 2^62 down: the remainder stays
    // below b, so its double fits.
    BigFixed quotient;
    BigFixed rest = a;
    BigFixed shifted = b;
    int shift = 0;
    // Finds the largest shift at which b * 2^shift still fits into a, which is where the integer
    // bits of the quotient begin.
    while (shift < 62 && Compare(Twice(shifted), rest) <= 0) {
        shifted = Twice(shifted);
        ++shift;
    }
    for (int k = shift; k >= 0; --k) {
        BigFixed step = b;
        for (int i = 0; i < k; ++i) step = Twice(step);
        if (Compare(step, rest) <= 0) {
            rest = Sub(rest, step);
            quotient = Add(quotient, PowerOfTwoBit(BigFixed::kFracBits + k));
        }
    }
    // Fraction bits: the remainder is doubled instead of b being halved, so no low bits of b are
    // lost. For 2 / pi the remainder 2 doubles to 4, which is above pi, so the bit for 1/2 is set
    // and 0.858 remains.
    for (int k = BigFixed::kFracBits - 1; k >= 0; --k) {
        rest = Twice(rest);
        if (Compare(b, rest) <= 0) {
            rest = Sub(rest, b);
            quotient.words[k / 32] |= std::uint32_t(1) << (k % 32);
        }
    }
    return quotient;
}

int BitAt(const BigFixed& a, int k) {
    // Positions outside the number read as 0, so callers may ask for bits below the lowest one.
    if (k < 0 || k >= 32 * BigFixed::kWords) return 0;
    return int(a.words[k / 32] >> (k % 32)) & 1;
}

int TopBit(const BigFixed& a) {
    for (int k = 32 * BigFixed::kWords - 1; k >= 0; --k)
        if (BitAt(a, k) != 0) return k;
    return -1;
}

BigFixed TruncateBelow(const BigFixed& a, int k) {
    BigFixed s = a;
    for (int i = 0; i < BigFixed::kWords; ++i) {
        // For k = 40, word 0 lies wholly below and is cleared, and word 1 loses its low 8 bits.
        // The shift is between 1 and 31 here.
        if (32 * (i + 1) <= k)
            s.words[i] = 0;
        else if (32 * i < k)
            s.words[i] &= ~std::uint32_t(0) << (k - 32 * i);
    }
    return s;
}

// k must lie within the words, as it is not checked.
BigFixed PowerOfTwoBit(int k) {
    BigFixed s;
    s.words[k / 32] = std::uint32_t(1) << (k % 32);
    return s;
}

BigFixed AtanOfRatio(std::uint32_t p, std::uint32_t q) {
    // atan x = sum over n of T_n, T_0 = x / (1 + x^2),
    // T_(n+1) = T_n (2n + 2) / (2n + 3) y, y = x^2 / (1 + x^2) = p^2 / (p^2 + q^2).
    const std::uint32_t norm = p * p + q * q;
    // T_0 with x = p / q is p q / (p^2 + q^2), for 1/5 that is 5/26. Multiplying before dividing
    // keeps the truncation error small. norm must fit in 32 bits.
    BigFixed term = DivSmall(MulSmall(FromInteger(p), q), norm);
    BigFixed sum;
    for (std::uint32_t n = 0; !IsZero(term); ++n) {
        sum = Add(sum, term);
        term = DivSmall(DivSmall(MulSmall(MulSmall(term, 2 * n + 2), p * p), 2 * n + 3), norm);
    }
    return sum;
}

namespace {

// sum over n of (-1)^n x^(2n + first) / (2n + first)!, x = p / q: sin for first 1,
// cos for first 0.
BigFixed AlternatingSeries(std::uint32_t p, std::uint32_t q, std::uint32_t first) {
    // The first term is x^first / first!: 1 for cos, p / q for sin.
    BigFixed term = FromInteger(1);
    for (std::uint32_t k = 1; k <= first; ++k) term = DivSmall(MulSmall(term, p), q * k);
    BigFixed plus, minus;
    for (std::uint32_t n = 0; !IsZero(term); ++n) {
        // BigFixed has no sign, so positive and negative terms are summed apart. For x below 1 the
        // terms shrink, so plus is never the smaller one.
        if (n % 2 == 0)
            plus = Add(plus, term);
        else
            minus = Add(minus, term);
        const std::uint32_t k = 2 * n + first;
        // From x^k / k! to x^(k + 2) / (k + 2)!; for sin the first step divides by 2 * 3.
        term = DivSmall(DivSmall(MulSmall(term, p * p), q * q), (k + 1) * (k + 2));
    }
    return Sub(plus, minus);
}

}  // namespace

BigFixed SinOfRatio(std::uint32_t p, std::uint32_t q) { return AlternatingSeries(p, q, 1); }

BigFixed CosOfRatio(std::uint32_t p, std::uint32_t q) { return AlternatingSeries(p, q, 0); }
