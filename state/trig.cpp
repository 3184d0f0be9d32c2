#include "state/trig.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "state/bit_cast.h"
#include "state/trig_tables.h"

// Everything is worked out in double-double: a value held as the unevaluated sum
// hi + lo of two doubles, about 106 bits, from the exact error-free transformations
// of Knuth and Dekker. They need every operation rounded once, to double: the build's
// -ffp-contract=off keeps a*b+c from becoming one fused operation.
//
// Every constant below comes from state/trig_tables.h, which tools/trig_tables
// writes; edit the tool, not the numbers.
namespace {

using trig_tables::DD;

// s + e == a + b exactly.
DD TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// The same when |a| >= |b| (or a == 0).
DD FastTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// p + e == a * b exactly, for |a|, |b| well below 2^995.
DD TwoProd(double a, double b) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double ta = kSplitter * a;
    const double ah = ta - (ta - a);
    const double al = a - ah;
    const double tb = kSplitter * b;
    const double bh = tb - (tb - b);
    const double bl = b - bh;
    const double p = a * b;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DD Add(DD a, DD b) {
    DD s = TwoSum(a.hi, b.hi);
    const DD t = TwoSum(a.lo, b.lo);
    s = FastTwoSum(s.hi, s.lo + t.hi);
    return FastTwoSum(s.hi, s.lo + t.lo);
}

DD Neg(DD a) { return {-a.hi, -a.lo}; }

DD Mul(DD a, DD b) {
    const DD p = TwoProd(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

DD Mul(DD a, double b) {
    const DD p = TwoProd(a.hi, b);
    return FastTwoSum(p.hi, p.lo + a.lo * b);
}

// Long division, three quotient digits.
DD Div(DD a, DD b) {
    const double q1 = a.hi / b.hi;
    DD r = Add(a, Neg(Mul(b, q1)));
    const double q2 = r.hi / b.hi;
    r = Add(r, Neg(Mul(b, q2)));
    const double q3 = r.hi / b.hi;
    return Add(FastTwoSum(q1, q2), DD{q3, 0.0});
}

DD Div(DD a, double b) { return Div(a, DD{b, 0.0}); }

using trig_tables::kPi;
using trig_tables::kPiOver2;
using trig_tables::kPiOver4Hi;

double NaN() { return std::numeric_limits<double>::quiet_NaN(); }

// ---- Reduction: x = n * pi/2 + r with |r| about pi/4 at most ----

// pi/2 in pieces of 33 bits, so n * piece is exact for n below 2^20, and a last piece
// that holds the rest.
using trig_tables::kPiOver2Piece1;
using trig_tables::kPiOver2Piece2;
using trig_tables::kPiOver2Piece3;
using trig_tables::kPiOver2Piece4;
using trig_tables::kTwoOverPi;
constexpr double kPiecewiseBelow = 0x1p19;
// The bits of 2/pi, enough for the largest double.
using trig_tables::kTwoOverPiBits;

// For pi/4 < ax < 2^19: n from the nearest quarter turn, then the pieces of n * pi/2
// taken off one by one (the first exactly: ax and n * piece1 are within a factor 2).
int ReducePiecewise(double ax, DD& r) {
    const int n = int(ax * kTwoOverPi + 0.5);
    const double nd = n;
    const double first = ax - nd * kPiOver2Piece1;
    r = TwoSum(first, -(nd * kPiOver2Piece2));
    r = Add(r, DD{-(nd * kPiOver2Piece3), 0.0});
    r = Add(r, DD{-(nd * kPiOver2Piece4), 0.0});
    return n & 3;
}

// 2^k for a k that gives a normal double.
double PowerOf2(int k) { return BitCast<double>(std::uint64_t(1023 + k) << 52); }

int BitAt(const std::uint32_t* limbs, int bit) { return int(limbs[bit >> 5] >> (bit & 31)) & 1; }

// n bits (at most 53) of a little-endian multiword number, from bit `from` upwards.
std::uint64_t BitsAt(const std::uint32_t* limbs, int from, int n) {
    std::uint64_t v = 0;
    for (int k = n - 1; k >= 0; --k) v = (v << 1) | std::uint64_t(BitAt(limbs, from + k));
    return v;
}

// Any finite ax above 2^19 (Payne and Hanek): ax = m * 2^e with m an integer of 53
// bits, times a window of 256 bits of 2/pi. The bits of 2/pi before the window only
// add whole multiples of 4 quarter turns; those after it shift the result by less
// than 2^-170 of a quarter turn.
int ReduceLarge(double ax, DD& r) {
    const std::uint64_t bits = BitCast<std::uint64_t>(ax);
    const int e = int(bits >> 52) - 1075;
    const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int firstWord = e >= 34 ? (e - 2) / 32 : 0;
    constexpr int kWindowWords = 8;
    constexpr int kLimbs = kWindowWords + 2;
    // product = m * window, little-endian 32-bit limbs.
    std::uint32_t product[kLimbs] = {};
    const std::uint64_t mLimbs[2] = {m & 0xffffffffu, m >> 32};
    for (int i = 0; i < kWindowWords; ++i) {
        const std::uint64_t w = kTwoOverPiBits[firstWord + kWindowWords - 1 - i];
        std::uint64_t carry = 0;
        for (int j = 0; j < 2; ++j) {
            const std::uint64_t t = w * mLimbs[j] + product[i + j] + carry;
            product[i + j] = std::uint32_t(t);
            carry = t >> 32;
        }
        for (int k = i + 2; carry != 0 && k < kLimbs; ++k) {
            const std::uint64_t t = std::uint64_t(product[k]) + carry;
            product[k] = std::uint32_t(t);
            carry = t >> 32;
        }
    }
    // ax * 2/pi = product * 2^-point (mod 4).
    const int point = 32 * (firstWord + kWindowWords) - e;
    int quadrant = BitAt(product, point) | (BitAt(product, point + 1) << 1);
    // The fraction, as a 192-bit number below the point; past one half it counts
    // from the next quarter turn, negative.
    constexpr int kFractionBits = 192;
    std::uint32_t fraction[kFractionBits / 32];
    for (int k = 0; k < kFractionBits / 32; ++k)
        fraction[k] = std::uint32_t(BitsAt(product, point - kFractionBits + 32 * k, 32));
    const bool negative = (fraction[kFractionBits / 32 - 1] >> 31) != 0;
    if (negative) {
        quadrant = (quadrant + 1) & 3;
        std::uint64_t carry = 1;  // two's complement: invert and add one
        for (std::uint32_t& limb : fraction) {
            const std::uint64_t t = std::uint64_t(std::uint32_t(~limb)) + carry;
            limb = std::uint32_t(t);
            carry = t >> 32;
        }
    }
    int top = kFractionBits - 1;
    while (top >= 0 && BitAt(fraction, top) == 0) --top;
    if (top < 53) {  // cannot happen for a double: the fraction is never that small
        r = {0.0, 0.0};
        return quadrant;
    }
    // The leading 106 bits, each half exact in a double.
    const int lowCount = top - 52 < 53 ? top - 52 : 53;
    const double high = double(BitsAt(fraction, top - 52, 53)) * PowerOf2(top - 52 - kFractionBits);
    const double low = double(BitsAt(fraction, top - 52 - lowCount, lowCount)) *
                       PowerOf2(top - 52 - lowCount - kFractionBits);
    r = Mul(FastTwoSum(high, low), kPiOver2);
    if (negative) r = Neg(r);
    return quadrant;
}

// The quarter turn (mod 4) and the rest of a finite ax above pi/4.
int Reduce(double ax, DD& r) {
    return ax < kPiecewiseBelow ? ReducePiecewise(ax, r) : ReduceLarge(ax, r);
}

// ---- Kernels on |r| <= pi/4 (a little more when n was rounded the other way) ----
//
// Taylor series in r^2, by Horner's rule. The high-order terms move the result by
// less than 2^-106 of itself, so they are summed in plain doubles; the others in
// double-double. With r^2 <= 0.62 each series stops where the next term is below
// 2^-110 of the result.

// (-1)^k / (2k+1)!, (-1)^k / (2k)! and (-1)^k / (2k+1), from k = 1.
using trig_tables::kAtanTerms;
using trig_tables::kCosTerms;
using trig_tables::kSinTerms;

// sum of terms[k] x^k, the terms from `firstDouble` on in plain doubles, the rest in
// double-double.
template <int N>
DD Series(const DD (&terms)[N], int firstDouble, DD x) {
    double tail = terms[N - 1].hi;
    for (int k = N - 2; k >= firstDouble; --k) tail = terms[k].hi + x.hi * tail;
    DD sum = {tail, 0.0};
    for (int k = firstDouble - 1; k >= 0; --k) sum = Add(terms[k], Mul(x, sum));
    return sum;
}

// sin r = r + r x (-1/3! + x/5! - ...), x = r^2
DD SinKernel(DD r) {
    const DD x = Mul(r, r);
    return Add(r, Mul(Mul(r, x), Series(kSinTerms, 7, x)));
}

// cos r = 1 + x (-1/2! + x/4! - ...)
DD CosKernel(DD r) {
    const DD x = Mul(r, r);
    return Add(DD{1.0, 0.0}, Mul(x, Series(kCosTerms, 8, x)));
}

// sin a and cos a for a = k/64, k = 0..51.
using trig_tables::kSinCosOfSixtyFourths;
using trig_tables::SinCosAt;

// The quick way, tried first: with a the nearest sixty-fourth and r = a + d,
//   sin r = sin a + cos a * d + cos a (sin d - d) + sin a (cos d - 1),
//   cos r = cos a - sin a * d + cos a (cos d - 1) - sin a (sin d - d).
// The first two terms in double-double, the corrections (below 2^-15 of the result)
// in doubles, with the first order of d's low part: within about 2^-64 of the result.
// The parts both share, worked out once for |r|:
struct QuickParts {
    bool negative;
    const SinCosAt* at;
    double dh, dl, sinD, cosD;  // d = dh + dl; sin d - d; cos d - 1
};

QuickParts QuickPartsOf(DD r) {
    const bool negative = r.hi < 0.0;
    if (negative) r = Neg(r);
    const int k = int(r.hi * 64.0 + 0.5);
    const double dh = r.hi - k / 64.0;  // exact: the two are within a factor 2
    const double dl = r.lo;
    const double d2 = dh * dh;
    const double sinD =
        dh * d2 * (kSinTerms[0].hi + d2 * (kSinTerms[1].hi + d2 * kSinTerms[2].hi)) - 0.5 * d2 * dl;
    const double cosD =
        d2 * (kCosTerms[0].hi +
              d2 * (kCosTerms[1].hi + d2 * (kCosTerms[2].hi + d2 * kCosTerms[3].hi))) -
        dh * dl;
    return {negative, &kSinCosOfSixtyFourths[k], dh, dl, sinD, cosD};
}

DD QuickSin(const QuickParts& q) {
    const SinCosAt& at = *q.at;
    const DD p = TwoProd(at.cos.hi, q.dh);
    const DD s = TwoSum(at.sin.hi, p.hi);
    const DD v =
        FastTwoSum(s.hi, s.lo + ((at.sin.lo + (p.lo + (at.cos.hi * q.dl + at.cos.lo * q.dh))) +
                                 (at.cos.hi * q.sinD + at.sin.hi * q.cosD)));
    return q.negative ? Neg(v) : v;
}

DD QuickCos(const QuickParts& q) {
    const SinCosAt& at = *q.at;
    const DD p = TwoProd(at.sin.hi, q.dh);
    const DD s = TwoSum(at.cos.hi, -p.hi);
    return FastTwoSum(s.hi, s.lo + ((at.cos.lo - (p.lo + (at.sin.hi * q.dl + at.sin.lo * q.dh))) +
                                    (at.cos.hi * q.cosD - at.sin.hi * q.sinD)));
}

// Whether a value known to within 2^-60 of itself rounds to its high part wherever in
// that interval the truth lies. When not (about one time in a hundred) the slow
// kernels decide, so the quick way never changes a result.
bool RoundsSafely(DD v) {
    const double error = v.hi * 0x1p-60;
    return v.hi + (v.lo + error) == v.hi + (v.lo - error);
}

// Which way a call settles its result: the quick way first (the game's functions),
// or the slow kernels alone (trig_slow, what the tests hold the quick way to).
enum class Way { kQuickFirst, kSlowOnly };

// sin r and cos r, correctly rounded, each settled on its own from the shared parts.
template <Way kWay>
double SettledSin(DD r, const QuickParts& q) {
    if constexpr (kWay == Way::kQuickFirst) {
        const DD quick = QuickSin(q);
        if (RoundsSafely(quick)) return quick.hi;
    }
    return SinKernel(r).hi;
}

template <Way kWay>
double SettledCos(DD r, const QuickParts& q) {
    if constexpr (kWay == Way::kQuickFirst) {
        const DD quick = QuickCos(q);
        if (RoundsSafely(quick)) return quick.hi;
    }
    return CosKernel(r).hi;
}

// sin r (wantCos false) or cos r.
template <Way kWay>
double SinOrCos(DD r, bool wantCos) {
    const QuickParts q = QuickPartsOf(r);
    return wantCos ? SettledCos<kWay>(r, q) : SettledSin<kWay>(r, q);
}

// Below this, sin x rounds to x and cos x to 1.
constexpr double kTiny = 0x1p-27;

// atan(j/16) for j = 0..16.
using trig_tables::kAtanOfSixteenths;

// atan t for 0 <= t <= 1: atan t = atan c + atan u with c the nearest sixteenth and
// u = (t - c) / (1 + t c), |u| <= 1/32; atan u = u + u x (-1/3 + x/5 - ...), x = u^2.
DD AtanKernel(DD t) {
    const int j = int(t.hi * 16.0 + 0.5);
    const double c = j / 16.0;
    const DD u = Div(Add(t, DD{-c, 0.0}), Add(DD{1.0, 0.0}, Mul(t, c)));
    const DD x = Mul(u, u);
    return Add(kAtanOfSixteenths[j], Add(u, Mul(Mul(u, x), Series(kAtanTerms, 5, x))));
}

// The quick way, tried first, for 0 < a <= b: t = a / b and u carried to about 106
// bits by exact remainders, then atan u = u + u^3 (-1/3 + u^2/5 - ...) in doubles:
// the cubic term is below 2^-16 of u, so the sum is within about 2^-64 of the result.
DD AtanQuick(double a, double b) {
    const double th = a / b;
    const DD back = TwoProd(th, b);
    const double tl = ((a - back.hi) - back.lo) / b;  // a - back.hi is exact
    const int j = int(th * 16.0 + 0.5);
    const double c = j / 16.0;
    const double numHi = th - c;  // exact: the two are within a factor 2 (or c is 0)
    const DD tc = TwoProd(th, c);
    const DD one = TwoSum(1.0, tc.hi);
    const DD den = FastTwoSum(one.hi, one.lo + (tc.lo + tl * c));
    const double uh = numHi / den.hi;
    const DD uBack = TwoProd(uh, den.hi);
    const double ul = (((numHi - uBack.hi) - uBack.lo) + tl - uh * den.lo) / den.hi;
    const double x = uh * uh;
    double p = kAtanTerms[5].hi;
    for (int k = 4; k >= 0; --k) p = kAtanTerms[k].hi + x * p;
    const DD& atanC = kAtanOfSixteenths[j];
    const DD s = TwoSum(atanC.hi, uh);
    return FastTwoSum(s.hi, s.lo + (atanC.lo + ((ul - ul * x) + uh * x * p)));
}

// pi/2 - angle, pi - angle: no cancellation, since the angle is at most pi/2.
DD Supplement(DD whole, DD angle) {
    const DD s = TwoSum(whole.hi, -angle.hi);
    return FastTwoSum(s.hi, s.lo + (whole.lo - angle.lo));
}

// atan2 of positive a <= b (scaled), turned to the octant: steep when |y| > |x|.
template <Way kWay>
double AngleOfRatio(double a, double b, bool steep, bool xNegative) {
    if constexpr (kWay == Way::kQuickFirst) {
        DD quick = AtanQuick(a, b);
        if (steep) quick = Supplement(kPiOver2, quick);
        if (xNegative) quick = Supplement(kPi, quick);
        if (RoundsSafely(quick)) return quick.hi;
    }
    DD angle = AtanKernel(Div(DD{a, 0.0}, b));
    if (steep) angle = Add(kPiOver2, Neg(angle));
    if (xNegative) angle = Add(kPi, Neg(angle));
    return angle.hi;
}

bool SignBit(double x) { return (BitCast<std::uint64_t>(x) >> 63) != 0; }

// The quarter turn (mod 4) of |x| and the rest r, for |x| at least kTiny.
int QuadrantOf(double ax, DD& r) {
    r = {ax, 0.0};
    return ax <= kPiOver4Hi ? 0 : Reduce(ax, r);
}

// sin and cos of x from those of r and the quarter turn.
double SinFrom(double x, int quadrant, double sinR, double cosR) {
    const double v = (quadrant & 1) != 0 ? cosR : sinR;
    const double turned = quadrant >= 2 ? -v : v;
    return x < 0.0 ? -turned : turned;
}

double CosFrom(int quadrant, double sinR, double cosR) {
    const double v = (quadrant & 1) != 0 ? sinR : cosR;
    return quadrant == 1 || quadrant == 2 ? -v : v;
}

template <Way kWay>
double SinOf(double x) {
    if (std::isnan(x) || std::isinf(x)) return NaN();
    const double ax = x < 0.0 ? -x : x;
    if (ax < kTiny) return x;
    DD r;
    const int quadrant = QuadrantOf(ax, r);
    const double v = SinOrCos<kWay>(r, (quadrant & 1) != 0);
    return SinFrom(x, quadrant, v, v);
}

template <Way kWay>
double CosOf(double x) {
    if (std::isnan(x) || std::isinf(x)) return NaN();
    const double ax = x < 0.0 ? -x : x;
    if (ax < kTiny) return 1.0;
    DD r;
    const int quadrant = QuadrantOf(ax, r);
    const double v = SinOrCos<kWay>(r, (quadrant & 1) == 0);
    return CosFrom(quadrant, v, v);
}

template <Way kWay>
void SinCosOf(double x, double& s, double& c) {
    if (std::isnan(x) || std::isinf(x)) {
        s = c = NaN();
        return;
    }
    const double ax = x < 0.0 ? -x : x;
    if (ax < kTiny) {
        s = x;
        c = 1.0;
        return;
    }
    DD r;
    const int quadrant = QuadrantOf(ax, r);
    const QuickParts q = QuickPartsOf(r);
    const double sinR = SettledSin<kWay>(r, q);
    const double cosR = SettledCos<kWay>(r, q);
    s = SinFrom(x, quadrant, sinR, cosR);
    c = CosFrom(quadrant, sinR, cosR);
}

template <Way kWay>
double Atan2Of(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return NaN();
    const bool yNegative = SignBit(y);
    const double ay = yNegative ? -y : y;
    const double ax = x < 0.0 ? -x : x;
    const bool xNegative = SignBit(x);
    double v;
    if (ay == 0.0) {
        v = xNegative ? kPi.hi : 0.0;
    } else if (std::isinf(ay)) {
        v = std::isinf(x) ? (xNegative ? trig_tables::kThreePiOver4Hi : kPiOver4Hi) : kPiOver2.hi;
    } else if (ax == 0.0) {
        v = kPiOver2.hi;
    } else if (std::isinf(x)) {
        v = xNegative ? kPi.hi : 0.0;
    } else {
        // The angle from the smaller over the larger, a ratio in [0, 1].
        const bool steep = ay > ax;
        double a = steep ? ax : ay;
        double b = steep ? ay : ax;
        if (a / b < 0x1p-60) {
            // atan t rounds as t does here, and pi - t, pi/2 -+ t as pi and pi/2.
            if (steep)
                v = kPiOver2.hi;
            else
                v = xNegative ? kPi.hi : ay / ax;
        } else {
            // Scaled by a power of two (exact) so the products below stay in range.
            if (b >= 0x1p512) {
                a *= 0x1p-600;
                b *= 0x1p-600;
            } else if (b < 0x1p-512) {
                a *= 0x1p600;
                b *= 0x1p600;
            }
            v = AngleOfRatio<kWay>(a, b, steep, xNegative);
        }
    }
    return yNegative ? -v : v;
}

}  // namespace

double Sin(double x) { return SinOf<Way::kQuickFirst>(x); }
double Cos(double x) { return CosOf<Way::kQuickFirst>(x); }
void SinCos(double x, double& s, double& c) { SinCosOf<Way::kQuickFirst>(x, s, c); }
double Atan2(double y, double x) { return Atan2Of<Way::kQuickFirst>(y, x); }

namespace trig_slow {
double Sin(double x) { return SinOf<Way::kSlowOnly>(x); }
double Cos(double x) { return CosOf<Way::kSlowOnly>(x); }
void SinCos(double x, double& s, double& c) { SinCosOf<Way::kSlowOnly>(x, s, c); }
double Atan2(double y, double x) { return Atan2Of<Way::kSlowOnly>(y, x); }
}  // namespace trig_slow
