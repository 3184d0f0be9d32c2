#include "state/trig.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "state/bit_cast.h"

// Everything is worked out in double-double: a value held as the unevaluated sum
// hi + lo of two doubles, about 106 bits, from the exact error-free transformations
// of Knuth and Dekker. They need every operation rounded once, to double: the build's
// -ffp-contract=off keeps a*b+c from becoming one fused operation.
namespace {

struct DD {
    double hi, lo;
};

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

constexpr DD kPiOver2 = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr DD kPi = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr double kPiOver4Hi = 0x1.921fb54442d18p-1;

double NaN() { return std::numeric_limits<double>::quiet_NaN(); }

// ---- Reduction: x = n * pi/2 + r with |r| about pi/4 at most ----

// pi/2 in pieces of 33 bits, so n * piece is exact for n below 2^20, and a last piece
// that holds the rest.
constexpr double kPiOver2Piece1 = 0x1.921fb54400000p+0;
constexpr double kPiOver2Piece2 = 0x1.0b4611a600000p-34;
constexpr double kPiOver2Piece3 = 0x1.3198a2e000000p-69;
constexpr double kPiOver2Piece4 = 0x1.b839a252049c1p-104;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kPiecewiseBelow = 0x1p19;

// The bits of 2/pi, 32 to a word, the first word right after the binary point:
// enough for the largest double.
constexpr std::uint32_t kTwoOverPiBits[] = {
    0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0, 0xdb629599, 0x3c439041, 0xfe5163ab, 0xdebbc561,
    0xb7246e3a, 0x424dd2e0, 0x06492eea, 0x09d1921c, 0xfe1deb1c, 0xb129a73e, 0xe88235f5, 0x2ebb4484,
    0xe99c7026, 0xb45f7e41, 0x3991d639, 0x835339f4, 0x9c845f8b, 0xbdf9283b, 0x1ff897ff, 0xde05980f,
    0xef2f118b, 0x5a0a6d1f, 0x6d367ecf, 0x27cb09b7, 0x4f463f66, 0x9e5fea2d, 0x7527bac7, 0xebe5f17b,
    0x3d0739f7, 0x8a5292ea, 0x6bfb5fb1, 0x1f8d5d08, 0x56033046, 0xfc7b6bab, 0xf0cfbc20, 0x9af4361d};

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

// (-1)^k / (2k+1)!, k = 1..13
constexpr DD kSinTerms[] = {
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {-0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80},
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},
    {-0x1.ae7f3e733b81fp-41, -0x1.1d8656b0ee8cbp-97},
    {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},
    {-0x1.2f49b46814157p-57, -0x1.2650f61dbdcb4p-112},
    {0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120},
    {-0x1.761b41316381ap-75, 0x1.3423c7d91404fp-130},
    {0x1.3f3ccdd165fa9p-84, -0x1.58ddadf344487p-139},
    {-0x1.d1ab1c2dccea3p-94, -0x1.054d0c78aea14p-149},
};

// (-1)^k / (2k)!, k = 1..15
constexpr DD kCosTerms[] = {
    {-0x1p-1, 0.0},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76},
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {-0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92},
    {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},
    {-0x1.6827863b97d97p-53, -0x1.eec01221a8b0bp-107},
    {0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120},
    {-0x1.0ce396db7f853p-70, 0x1.aebcdbd20331cp-124},
    {0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135},
    {-0x1.88e85fc6a4e5ap-89, 0x1.71c37ebd16540p-143},
    {0x1.0a18a2635085dp-98, 0x1.b9e2e28e1aa54p-153},
    {-0x1.3932c5047d60ep-108, -0x1.832b7b530a627p-162},
};

// (-1)^k / (2k+1), k = 1..11
constexpr DD kAtanTerms[] = {
    {-0x1.5555555555555p-2, -0x1.5555555555555p-56}, {0x1.999999999999ap-3, -0x1.999999999999ap-57},
    {-0x1.2492492492492p-3, -0x1.2492492492492p-57}, {0x1.c71c71c71c71cp-4, 0x1.c71c71c71c71cp-58},
    {-0x1.745d1745d1746p-4, 0x1.745d1745d1746p-59},  {0x1.3b13b13b13b14p-4, -0x1.3b13b13b13b14p-58},
    {-0x1.1111111111111p-4, -0x1.1111111111111p-60}, {0x1.e1e1e1e1e1e1ep-5, 0x1.e1e1e1e1e1e1ep-61},
    {-0x1.af286bca1af28p-5, -0x1.af286bca1af28p-59}, {0x1.8618618618618p-5, 0x1.8618618618618p-59},
    {-0x1.642c8590b2164p-5, -0x1.642c8590b2164p-60},
};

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
struct SinCosAt {
    DD sin, cos;
};
constexpr SinCosAt kSinCosOfSixtyFourths[] = {
    {{0x0.0p+0, 0x0.0p+0}, {0x1.0000000000000p+0, 0x0.0p+0}},
    {{0x1.fffaaaaeeeed5p-7, -0x1.2ab639a9f0776p-63}, {0x1.fff000155549fp-1, 0x1.28a28a03a5ef3p-55}},
    {{0x1.ffeaaaeeee86fp-6, -0x1.cd406fb224ae2p-60},
     {0x1.ffc00155527d3p-1, -0x1.3b54492d89b5bp-55}},
    {{0x1.7fdc01032fba9p-5, -0x1.599bdf46e997ap-59},
     {0x1.ff7006bfdf99fp-1, -0x1.8b3b560648d5fp-56}},
    {{0x1.ffaaaeeed4edbp-5, -0x1.2d16d32684b69p-59}, {0x1.ff0015549f4d3p-1, 0x1.328387b99426fp-55}},
    {{0x1.3facb12d1755bp-4, -0x1.921915299468bp-58},
     {0x1.fe7034129ef6fp-1, -0x1.cbf4337c96f97p-57}},
    {{0x1.7f701032550e4p-4, 0x1.afc2d1800501ap-60}, {0x1.fdc06bf7e6b9bp-1, 0x1.31902b535f8dbp-55}},
    {{0x1.bf1b78568391dp-4, 0x1.e91841dea4cc8p-58}, {0x1.fcf0c800e99b1p-1, 0x1.ea3d786d186acp-57}},
    {{0x1.feaaeee86ee36p-4, -0x1.afcb2bcc6f03bp-59}, {0x1.fc015527d5bd3p-1, 0x1.b68f35094efb8p-55}},
    {{0x1.1f0d3d7afceafp-3, -0x1.6ef95099769a5p-57},
     {0x1.faf22263c4bd3p-1, -0x1.52ace133a2769p-58}},
    {{0x1.3eb312c5d66cbp-3, 0x1.47d666b66cb91p-57}, {0x1.f9c340a7cc428p-1, 0x1.c5b6b063b7462p-55}},
    {{0x1.5e44fcfa126f3p-3, -0x1.6f443063f89b6p-57},
     {0x1.f874c2e1eecf6p-1, -0x1.c6514e1332b16p-55}},
    {{0x1.7dc102fbaf2b5p-3, 0x1.5ab50e23c97c3p-59}, {0x1.f706bdf9ece1cp-1, -0x1.698c80c36dcb4p-55}},
    {{0x1.9d252d0cec312p-3, 0x1.9c43d80b1137dp-58}, {0x1.f57948cff6797p-1, 0x1.e3a0d3e03b1d4p-57}},
    {{0x1.bc6f84edc6199p-3, 0x1.9c1a56a7b0cabp-57}, {0x1.f3cc7c3b3d16ep-1, -0x1.21a3ad28a3494p-57}},
    {{0x1.db9e15fb5a5d0p-3, -0x1.32e20d6cc6fc2p-57}, {0x1.f20073086649fp-1, 0x1.b940416c1984bp-56}},
    {{0x1.faaeed4f31577p-3, -0x1.15d88508e32b8p-57}, {0x1.f01549f7deea1p-1, 0x1.d3c1e99e5cafdp-55}},
    {{0x1.0cd00cef36436p-2, -0x1.9fb0a0c93e2b4p-56},
     {0x1.ee0b1fbc0f11cp-1, -0x1.bfd2380bbc3b1p-59}},
    {{0x1.1c37d64c6b876p-2, 0x1.46076fe0dcff4p-56}, {0x1.ebe214f76efa8p-1, -0x1.02f9f12ba543ep-55}},
    {{0x1.2b8ddc43eb49fp-2, 0x1.1553899f2d807p-57}, {0x1.e99a4c3a7cd83p-1, -0x1.2264b1bc53ce8p-55}},
    {{0x1.3ad129769d3d8p-2, 0x1.03d550487839ap-63}, {0x1.e733ea0193d40p-1, -0x1.6428b3546ce13p-55}},
    {{0x1.4a00c9b0f3d20p-2, 0x1.823ba6bb08eadp-56}, {0x1.e4af14b2a449cp-1, -0x1.68ca02e8a6833p-55}},
    {{0x1.591bc9fa2f597p-2, 0x1.7c74bac3fe0cbp-57}, {0x1.e20bf49acd6c1p-1, -0x1.660aec7ef636bp-58}},
    {{0x1.682138a38d7f7p-2, -0x1.d889202444aadp-56},
     {0x1.df4ab3ebd875ep-1, -0x1.e2d8a7e6736c4p-55}},
    {{0x1.7710255764214p-2, -0x1.6ead7314bb6cep-57}, {0x1.dc6b7eb995912p-1, 0x1.4b364776dcd35p-58}},
    {{0x1.85e7a12826949p-2, 0x1.8a40e9b5face0p-56}, {0x1.d96e82f71a9dcp-1, 0x1.ff61bd5d2039dp-55}},
    {{0x1.94a6be9f546c5p-2, -0x1.69ce13e683f58p-56},
     {0x1.d653f073e4040p-1, -0x1.76236434bec37p-55}},
    {{0x1.a34c91cc50ccap-2, -0x1.a310e3b50cecdp-58}, {0x1.d31bf8d8d7c06p-1, 0x1.e60dd3089cbddp-56}},
    {{0x1.b1d8305321617p-2, -0x1.ae242cb99f519p-56}, {0x1.cfc6cfa52ad9fp-1, 0x1.8b5b5508f2a0dp-55}},
    {{0x1.c048b17b140a3p-2, 0x1.19fe6757e9fa7p-57}, {0x1.cc54aa2b2972ep-1, 0x1.4ee162ba83a98p-57}},
    {{0x1.ce9d2e3d4a51fp-2, -0x1.2fc8a12dae298p-57}, {0x1.c8c5bf8ce1a84p-1, 0x1.ab3d1a1590123p-56}},
    {{0x1.dcd4c15329c9ap-2, 0x1.0d4c6e171fd9ap-56}, {0x1.c51a48b8b175ep-1, -0x1.1bbb43b9aa880p-57}},
    {{0x1.eaee8744b05f0p-2, -0x1.789b43c9b027dp-58},
     {0x1.c1528065b7d50p-1, -0x1.892111312e828p-55}},
    {{0x1.f8e99e76abc97p-2, 0x1.9d950af2d00a3p-58}, {0x1.bd6ea310294f5p-1, 0x1.31bbcc88c109dp-56}},
    {{0x1.0362939c69955p-1, -0x1.2d8cd78397b01p-55}, {0x1.b96eeef58840ep-1, 0x1.45a3cc78fade0p-58}},
    {{0x1.0a4021e9e1001p-1, -0x1.6f643a13914f6p-55}, {0x1.b553a410c104ep-1, 0x1.8ff7947027a15p-58}},
    {{0x1.110d0c4b69c3bp-1, 0x1.d918998809981p-55}, {0x1.b11d04162a4c6p-1, 0x1.1dd561efbc0c2p-56}},
    {{0x1.17c8e5f2eedb0p-1, 0x1.35e57102e2488p-57}, {0x1.accb526f69de5p-1, 0x1.8fb6a8dd6b6ccp-55}},
    {{0x1.1e7343236574cp-1, 0x1.22a3fa4f41d5ap-56}, {0x1.a85ed4373e02dp-1, 0x1.9be06385ec792p-57}},
    {{0x1.250bb93788bbbp-1, 0x1.ea3d02457bccep-56}, {0x1.a3d7d0352bdcfp-1, -0x1.68dbaeca19669p-55}},
    {{0x1.2b91dea88421ep-1, -0x1.fa371db216ab0p-55},
     {0x1.9f368ed912f85p-1, -0x1.1d200c5791606p-55}},
    {{0x1.32054b148bc4fp-1, 0x1.f6b42095a135bp-55}, {0x1.9a7b5a36a6514p-1, 0x1.722cfcc9fa7a9p-55}},
    {{0x1.386597456282bp-1, -0x1.10fada93b07a8p-56},
     {0x1.95a67e00cb1fdp-1, -0x1.0befda21f862dp-55}},
    {{0x1.3eb25d36cd53ap-1, -0x1.be570e1570fc0p-58},
     {0x1.90b84784ddaf7p-1, -0x1.0feb10ab93b87p-56}},
    {{0x1.44eb381cf386bp-1, -0x1.3ed6c1e6a5505p-55}, {0x1.8bb105a5dc900p-1, 0x1.863e03e9474c1p-55}},
    {{0x1.4b0fc46aab761p-1, 0x1.0da05738cc59cp-61}, {0x1.869108d77a6c6p-1, 0x1.338ffe2bfe9ddp-56}},
    {{0x1.511f9fd7b351cp-1, -0x1.5c0e861c48831p-55},
     {0x1.8158a31916d5dp-1, -0x1.de8b90b8228dep-57}},
    {{0x1.571a6966d59b3p-1, 0x1.c843b4d0fb197p-58}, {0x1.7c0827f09e54fp-1, -0x1.c73d6d72aee68p-57}},
    {{0x1.5cffc16bf8f0dp-1, 0x1.96cb370eb578ap-55}, {0x1.769fec655211fp-1, -0x1.827d5cf8c68c5p-57}},
    {{0x1.62cf49921ac79p-1, -0x1.edd9855b6241ap-55}, {0x1.712046fa77678p-1, 0x1.425b0a5029c81p-55}},
    {{0x1.6888a4e134b2fp-1, -0x1.6b7d37644d5e6p-55}, {0x1.6b898fa9efb5dp-1, 0x1.15ac786ccf4b2p-56}},
    {{0x1.6e2b77c40bde1p-1, -0x1.0e729857fad53p-56},
     {0x1.65dc1fdeb8cbap-1, -0x1.97c1b47337c77p-58}},
};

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

// sin r and cos r, correctly rounded, each settled on its own from the shared parts.
double SettledSin(DD r, const QuickParts& q) {
    const DD quick = QuickSin(q);
    return RoundsSafely(quick) ? quick.hi : SinKernel(r).hi;
}

double SettledCos(DD r, const QuickParts& q) {
    const DD quick = QuickCos(q);
    return RoundsSafely(quick) ? quick.hi : CosKernel(r).hi;
}

// sin r (wantCos false) or cos r.
double SinOrCos(DD r, bool wantCos) {
    const QuickParts q = QuickPartsOf(r);
    return wantCos ? SettledCos(r, q) : SettledSin(r, q);
}

// Below this, sin x rounds to x and cos x to 1.
constexpr double kTiny = 0x1p-27;

// atan(j/16) for j = 0..16.
constexpr DD kAtanOfSixteenths[] = {
    {0.0, 0.0},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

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
double AngleOfRatio(double a, double b, bool steep, bool xNegative) {
    DD quick = AtanQuick(a, b);
    if (steep) quick = Supplement(kPiOver2, quick);
    if (xNegative) quick = Supplement(kPi, quick);
    if (RoundsSafely(quick)) return quick.hi;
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

}  // namespace

double Sin(double x) {
    if (std::isnan(x) || std::isinf(x)) return NaN();
    const double ax = x < 0.0 ? -x : x;
    if (ax < kTiny) return x;
    DD r;
    const int quadrant = QuadrantOf(ax, r);
    const double v = SinOrCos(r, (quadrant & 1) != 0);
    return SinFrom(x, quadrant, v, v);
}

double Cos(double x) {
    if (std::isnan(x) || std::isinf(x)) return NaN();
    const double ax = x < 0.0 ? -x : x;
    if (ax < kTiny) return 1.0;
    DD r;
    const int quadrant = QuadrantOf(ax, r);
    const double v = SinOrCos(r, (quadrant & 1) == 0);
    return CosFrom(quadrant, v, v);
}

void SinCos(double x, double& s, double& c) {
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
    const double sinR = SettledSin(r, q);
    const double cosR = SettledCos(r, q);
    s = SinFrom(x, quadrant, sinR, cosR);
    c = CosFrom(quadrant, sinR, cosR);
}

double Atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return NaN();
    const bool yNegative = SignBit(y);
    const double ay = yNegative ? -y : y;
    const double ax = x < 0.0 ? -x : x;
    const bool xNegative = SignBit(x);
    double v;
    if (ay == 0.0) {
        v = xNegative ? kPi.hi : 0.0;
    } else if (std::isinf(ay)) {
        v = std::isinf(x) ? (xNegative ? 0x1.2d97c7f3321d2p+1 : kPiOver4Hi) : kPiOver2.hi;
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
            v = AngleOfRatio(a, b, steep, xNegative);
        }
    }
    return yNegative ? -v : v;
}
