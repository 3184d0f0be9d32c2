// The game's sine, cosine and arc tangent give the correctly rounded result on every
// target, so the expected values below are the exact ones rounded once (worked out
// to thousands of bits), compared bit for bit: a wrong last bit, a lost sign of zero
// or a wrong quadrant fails. The table holds the arguments where such functions go
// wrong: the edges of each reduction path, near multiples of pi/2, huge angles,
// signed zeros, infinities and values the game really meets.
#include "state/trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "state/bit_cast.h"
#include "state/game_math.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

::testing::AssertionResult SameBits(double expected, double actual) {
    if (BitCast<std::uint64_t>(expected) == BitCast<std::uint64_t>(actual))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected " << std::hexfloat << expected << ", got " << actual;
}

struct SinCosCase {
    double x, sin, cos;
    const char* what;
};

constexpr SinCosCase kSinCosCases[] = {
    {0.0, 0.0, 0x1.0000000000000p+0, "zero"},
    {-0.0, -0.0, 0x1.0000000000000p+0, "minus zero"},
    {0x0.0000000000001p-1022, 0x0.0000000000001p-1022, 0x1.0000000000000p+0, "smallest subnormal"},
    {-0x1.0000000000000p-30, -0x1.0000000000000p-30, 0x1.0000000000000p+0,
     "tiny, below the series"},
    {0x1.0000000000000p-27, 0x1.0000000000000p-27, 0x1.0000000000000p+0,
     "first argument past the tiny cut"},
    {-0x1.9101c0da1da7bp+2, 0x1.1df0b2b89dd2cp-6, 0x1.ffec097f5af8ap-1, "DegToRad(-359)"},
    {0x1.921fb54442d18p-1, 0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcdp-1,
     "pi/4, the last unreduced argument"},
    {0x1.921fb54442d19p-1, 0x1.6a09e667f3bcdp-1, 0x1.6a09e667f3bccp-1, "just past pi/4"},
    {0x1.921fb54442d18p+0, 0x1.0000000000000p+0, 0x1.1a62633145c07p-54, "pi/2, DegToRad(90)"},
    {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53, -0x1.0000000000000p+0, "pi"},
    {0x1.2d97c7f3321d2p+2, -0x1.0000000000000p+0, -0x1.a79394c9e8a0ap-53, "3pi/2"},
    {0x1.921fb54442d18p+2, -0x1.1a62633145c07p-52, 0x1.0000000000000p+0, "2pi"},
    {0x1.3a28c59d5433bp+7, 0x1.1b19140c0c0d5p-50, 0x1.0000000000000p+0, "100 quarter turns"},
    {0x1.3a28c59d5433cp+7, 0x1.08d8c8a060607p-45, 0x1.0000000000000p+0,
     "next after 100 quarter turns"},
    {0x1.2a3f7ced91687p+8, 0x1.9d801cb7f2288p-3, -0x1.f5749992ab71fp-1,
     "the largest angle the game meets"},
    {0x1.fffffffffffffp+18, 0x1.57481ec7171cap-3, 0x1.f8c1986cbbf43p-1,
     "last argument of the piecewise reduction"},
    {0x1.0000000000000p+19, 0x1.57481ec90fde3p-3, 0x1.f8c1986ca67fap-1,
     "first of the long reduction"},
    {-0x1.e848000000000p+19, 0x1.6664b2568d867p-2, 0x1.df9df9906d32cp-1, "a million, negative"},
    {0x1.0f0cf064dd592p+73, -0x1.b453ab76bf397p-1, 0x1.0be2cef01c8f4p-1, "1e22"},
    {0x1.fffffffffffffp+1023, 0x1.452fc98b34e97p-8, -0x1.fffe62ecfab75p-1, "largest double"},
    {0x1.6ac5b262ca1ffp+849, 0x1.0000000000000p+0, -0x1.14ae72e6ba22fp-61,
     "hardest case for the reduction"},
};

TEST(TrigTest, SineAndCosineAreCorrectlyRounded) {
    for (const SinCosCase& c : kSinCosCases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(SameBits(c.sin, Sin(c.x)));
        EXPECT_TRUE(SameBits(c.cos, Cos(c.x)));
        // Odd and even, also through the reduction.
        EXPECT_TRUE(SameBits(-c.sin, Sin(-c.x)));
        EXPECT_TRUE(SameBits(c.cos, Cos(-c.x)));
    }
}

// Doubles in the order of the number line, so neighbours differ by one.
std::int64_t NumberLinePlace(double x) {
    const auto bits = BitCast<std::int64_t>(x);
    return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

::testing::AssertionResult WithinOneUlp(double expected, double actual) {
    const std::int64_t a = NumberLinePlace(expected), b = NumberLinePlace(actual);
    if ((a > b ? a - b : b - a) <= 1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected " << std::hexfloat << expected << ", got " << actual;
}

// The whole-degree angles are most of what the game passes: every one of them,
// against the C library, which is within one ulp of the exact value there too. A
// wrong sign, quadrant or sine for cosine is far more than that.
TEST(TrigTest, WholeDegreesAgreeWithTheCLibrary) {
    for (int deg = -359; deg <= 359; ++deg) {
        SCOPED_TRACE(deg);
        const double x = DegToRad(deg);
        EXPECT_TRUE(WithinOneUlp(std::sin(x), Sin(x)));
        EXPECT_TRUE(WithinOneUlp(std::cos(x), Cos(x)));
    }
}

// SinCos shares the reduction and the quick table step between the two results but
// settles each on its own; a slip in what it shares or in the quadrant's sign shows
// as a bit that differs from Sin or Cos.
::testing::AssertionResult SinCosMatches(double x) {
    double s = 0.0, c = 0.0;
    SinCos(x, s, c);
    if (SameBits(Sin(x), s) && SameBits(Cos(x), c)) return ::testing::AssertionSuccess();
    std::ostringstream what;
    what << std::hexfloat << "SinCos(" << x << ") gives " << s << ", " << c << "; Sin and Cos give "
         << Sin(x) << ", " << Cos(x);
    return ::testing::AssertionFailure() << what.str();
}

TEST(TrigTest, SinCosGivesTheBitsOfSinAndCos) {
    for (const SinCosCase& c : kSinCosCases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(SinCosMatches(c.x));
        EXPECT_TRUE(SinCosMatches(-c.x));
    }
    double s = 0.0, c = 0.0;
    for (double x : {kNaN, -kNaN, kInf, -kInf}) {
        SinCos(x, s, c);
        EXPECT_TRUE(std::isnan(s) && std::isnan(c));
    }
    // Every quadrant and every sixty-fourth step several times over, in steps that
    // are not a fraction of pi, so both the quick way and the slow kernels settle;
    // then random bit patterns over every exponent, tiny to huge, NaN included.
    int failures = 0;
    const auto check = [&failures](double x) {
        const ::testing::AssertionResult same = SinCosMatches(x);
        EXPECT_TRUE(same);
        if (!same) ++failures;
    };
    for (int k = -200000; k <= 200000 && failures < 10; ++k) check(k * 0x1.0p-12 + 0x1.3p-20);
    std::uint64_t bits = 0x9e3779b97f4a7c15u;
    for (int k = 0; k < 100000 && failures < 10; ++k) {
        bits = bits * 6364136223846793005u + 1442695040888963407u;
        check(BitCast<double>(bits));
    }
}

TEST(TrigTest, NanAndInfinityGiveNan) {
    for (double x : {kNaN, -kNaN, kInf, -kInf}) {
        EXPECT_TRUE(std::isnan(Sin(x)));
        EXPECT_TRUE(std::isnan(Cos(x)));
    }
    EXPECT_TRUE(std::isnan(Atan2(kNaN, 1.0)));
    EXPECT_TRUE(std::isnan(Atan2(1.0, kNaN)));
    EXPECT_TRUE(std::isnan(Atan2(kInf, kNaN)));
}

struct Atan2Case {
    double y, x, angle;
    const char* what;
};

constexpr Atan2Case kAtan2Cases[] = {
    {0.0, 0.0, 0.0, "+0, +0"},
    {-0.0, 0.0, -0.0, "-0, +0"},
    {0.0, -0.0, 0x1.921fb54442d18p+1, "+0, -0"},
    {-0.0, -0.0, -0x1.921fb54442d18p+1, "-0, -0"},
    {0.0, -0x1.0000000000000p+0, 0x1.921fb54442d18p+1, "+0, negative"},
    {-0.0, -0x1.0000000000000p+0, -0x1.921fb54442d18p+1, "-0, negative"},
    {0x1.0000000000000p+0, 0.0, 0x1.921fb54442d18p+0, "positive, +0"},
    {-0x1.0000000000000p+0, -0.0, -0x1.921fb54442d18p+0, "negative, -0"},
    {kInf, kInf, 0x1.921fb54442d18p-1, "inf, inf"},
    {-kInf, -kInf, -0x1.2d97c7f3321d2p+1, "-inf, -inf"},
    {kInf, 0x1.0000000000000p+0, 0x1.921fb54442d18p+0, "inf, finite"},
    {0x1.0000000000000p+0, kInf, 0.0, "finite, inf"},
    {-0x1.0000000000000p+0, -kInf, -0x1.921fb54442d18p+1, "-finite, -inf"},
    {0x1.0000000000000p+0, 0x1.0000000000000p+0, 0x1.921fb54442d18p-1, "diagonal"},
    {-0x1.0000000000000p+0, -0x1.0000000000000p+0, -0x1.2d97c7f3321d2p+1,
     "diagonal, third quadrant"},
    {0x1.8000000000000p+1, -0x1.0000000000000p+2, 0x1.3fc176b7a8560p+1, "second quadrant"},
    {0x1.56e1fc2f8f359p-997, 0x1.7e43c8800759cp+996, 0.0, "ratio below 2^-60"},
    {-0x1.56e1fc2f8f359p-997, -0x1.7e43c8800759cp+996, -0x1.921fb54442d18p+1,
     "ratio below 2^-60, x negative"},
    {0x1.7e43c8800759cp+996, 0x1.56e1fc2f8f359p-997, 0x1.921fb54442d18p+0, "steep"},
    {0x0.012688b70e62bp-1022, 0x0.03739a252b281p-1022, 0x1.4978fa3269ee1p-2, "subnormals"},
    {0x1.1ccf385ebc8a0p+1023, -0x1.ab36d48e1acf0p+1023, 0x1.46dc09ec29433p+1, "near overflow"},
    {0x1.62e00a82f2580p+1, -0x1.057a515070208p+4, 0x1.7c9d15c201becp+1,
     "a game argument glibc rounds the other way"},
    {0x1.c200000000000p+8, -0x1.1400000000000p+4, 0x1.9beeb124fca63p+0, "far below the craft"},
};

TEST(TrigTest, ArcTangentIsCorrectlyRoundedWithTheLibraryRulesForEdges) {
    for (const Atan2Case& c : kAtan2Cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(SameBits(c.angle, Atan2(c.y, c.x)));
    }
}

}  // namespace
