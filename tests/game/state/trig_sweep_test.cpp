// Sweeps of the game's sine, cosine and arc tangent (tests/support/trig_sweeps.h),
// beyond trig_test.cpp's table of awkward cases.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "state/trig.h"
#include "tests/support/trig_sweeps.h"

namespace {

// Runs check on every argument of every sweep; check returns "" for a pass, else
// what went wrong. A sweep stops after a few faults: one is enough to see what broke.
template <typename Sweeps, typename Check>
void CheckEvery(Sweeps sweeps, Check check) {
    constexpr int kFaultsShown = 5;
    for (const auto& sweep : sweeps) {
        SCOPED_TRACE(sweep.what);
        int faults = 0;
        for (int k = 0; k < sweep.count && faults < kFaultsShown; ++k) {
            const std::string fault = check(sweep, k);
            if (fault.empty()) continue;
            ++faults;
            ADD_FAILURE() << fault;
        }
    }
}

template <typename Check>
void CheckEveryPair(Check check) {
    CheckEvery(PairSweeps(), [&check](const PairSweep& sweep, int k) {
        double y = 0.0, x = 0.0;
        sweep.yx(k, sweep.count, y, x);
        std::ostringstream fault;
        fault << std::hexfloat << "Atan2(" << y << ", " << x << ") = " << Atan2(y, x) << ": ";
        return check(y, x, fault) ? std::string() : fault.str();
    });
}

// The quick table step is tried first and kept only when its rounding is certain;
// otherwise the slow kernels decide. So the results must be exactly those of the
// slow kernels alone, everywhere: a quick step that keeps a value it should not
// (a wrong error bound, a wrong table entry) differs here.
TEST(TrigSweepTest, QuickStepNeverChangesAResult) {
    CheckEvery(AngleSweeps(), [](const AngleSweep& sweep, int k) {
        const double x = sweep.x(k, sweep.count);
        double s = 0.0, c = 0.0, slowS = 0.0, slowC = 0.0;
        SinCos(x, s, c);
        trig_slow::SinCos(x, slowS, slowC);
        const double slowSin = trig_slow::Sin(x), slowCos = trig_slow::Cos(x);
        if (SameBitsOf(Sin(x), slowSin) && SameBitsOf(Cos(x), slowCos) && SameBitsOf(s, slowSin) &&
            SameBitsOf(c, slowCos) && SameBitsOf(slowS, slowSin) && SameBitsOf(slowC, slowCos))
            return std::string();
        std::ostringstream fault;
        fault << std::hexfloat << "x = " << x << ": Sin, Cos " << Sin(x) << ", " << Cos(x)
              << "; SinCos " << s << ", " << c << "; slow " << slowSin << ", " << slowCos;
        return fault.str();
    });
    CheckEveryPair([](double y, double x, std::ostringstream& fault) {
        fault << "slow " << trig_slow::Atan2(y, x);
        return SameBitsOf(Atan2(y, x), trig_slow::Atan2(y, x));
    });
}

// How far a result lies from a reference, in units of the double spacing on the
// reference's side of it.
long double UlpsFrom(double result, long double reference) {
    const double toward = std::nextafter(result, reference < result ? -INFINITY : INFINITY);
    const long double spacing = std::fabs((long double)toward - (long double)result);
    return std::fabs((long double)result - reference) / spacing;
}

bool InScalingRange(double v) { return std::fabs(v) >= 0x1p-400 && std::fabs(v) <= 0x1p400; }

// Against the C library's atan2l: on x86-64 its 64-bit result is within about one of
// its own units, 2^-11 of a double's, so a correctly rounded double lies within
// 0.5 + 2^-10 of a double's unit from it. A wrong octant, a lost bit in the ratio
// or a rounding the wrong way by more than that fails. Atan2 is odd in y and a
// function of y / x alone, so those two hold bit for bit.
TEST(TrigSweepTest, ArcTangentSweepsAreCorrectlyRounded) {
    if (std::numeric_limits<long double>::digits < 64)
        GTEST_SKIP() << "needs a long double of 64 bits or more for its reference";
    constexpr long double kTolerance = 0.5L + 0x1p-10L;
    CheckEveryPair([](double y, double x, std::ostringstream& fault) {
        const double angle = Atan2(y, x);
        const long double reference = std::atan2((long double)y, (long double)x);
        if (UlpsFrom(angle, reference) > kTolerance) {
            fault << "atan2l gives " << reference;
            return false;
        }
        if (!SameBitsOf(Atan2(-y, x), -angle)) {
            fault << "Atan2(-y, x) = " << Atan2(-y, x);
            return false;
        }
        if (!InScalingRange(y) || !InScalingRange(x)) return true;
        const double up = Atan2(y * 0x1p600, x * 0x1p600), down = Atan2(y * 0x1p-600, x * 0x1p-600);
        fault << "scaled by 2^+-600: " << up << ", " << down;
        return SameBitsOf(up, angle) && SameBitsOf(down, angle);
    });
}

}  // namespace
