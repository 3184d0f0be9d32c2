// The game's sine, cosine and arc tangent against GCC's 113-bit quad-precision
// functions (libquadmath) over the sweeps of tests/support/trig_sweeps.h, each run
// kDensity times as densely as the unit sweeps: every result must be the reference
// rounded to double. A reference within 2^-100 of itself of a midpoint between two
// doubles could round either way within its own error, so it is counted, not
// judged; the count is printed and must stay a tiny share. Minutes: label slow.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <cstdio>

#include "state/game_math.h"
#include "state/trig.h"
#include "tests/support/trig_sweeps.h"

namespace {

__extension__ typedef __float128 Quad;

constexpr int kDensity = 40;
constexpr int kFaultsShown = 5;

struct Tally {
    long checked = 0, undecided = 0, faults = 0;
};

// Whether result is the reference rounded to nearest; an undecided reference is
// tallied and passes.
bool MatchesRounded(double result, Quad reference, Tally& tally) {
    ++tally.checked;
    const double rounded = double(reference);
    for (double neighbour :
         {std::nextafter(rounded, -INFINITY), std::nextafter(rounded, INFINITY)}) {
        const Quad midpoint = (Quad(rounded) + Quad(neighbour)) / 2;
        if (fabsq(reference - midpoint) <= fabsq(reference) * Quad(0x1p-100)) {
            ++tally.undecided;
            return true;
        }
    }
    return SameBitsOf(result, rounded);
}

void Report(const char* what, const Tally& tally) {
    std::printf("%-50s %9ld checked, %ld undecided\n", what, tally.checked, tally.undecided);
    EXPECT_LE(tally.undecided * 10000, tally.checked) << what;
}

void CheckAngle(double x, Tally& tally) {
    const bool sinRight = MatchesRounded(Sin(x), sinq(Quad(x)), tally);
    const bool cosRight = MatchesRounded(Cos(x), cosq(Quad(x)), tally);
    if ((sinRight && cosRight) || ++tally.faults > kFaultsShown) return;
    ADD_FAILURE() << std::hexfloat << "x = " << x << ": Sin " << Sin(x) << ", sinq "
                  << double(sinq(Quad(x))) << "; Cos " << Cos(x) << ", cosq "
                  << double(cosq(Quad(x)));
}

TEST(TrigQuadTest, SineAndCosineAreCorrectlyRounded) {
    for (const AngleSweep& sweep : AngleSweeps()) {
        Tally tally;
        const int count = sweep.count * kDensity;
        for (int k = 0; k < count; ++k) CheckAngle(sweep.x(k, count), tally);
        Report(sweep.what, tally);
    }
    // Every angle DegToRad makes: what most of the game's calls pass.
    Tally degrees;
    for (int deg = -359; deg <= 359; ++deg) CheckAngle(DegToRad(deg), degrees);
    Report("DegToRad of every whole degree", degrees);
}

TEST(TrigQuadTest, ArcTangentIsCorrectlyRounded) {
    for (const PairSweep& sweep : PairSweeps()) {
        Tally tally;
        const int count = sweep.count * kDensity;
        for (int k = 0; k < count; ++k) {
            double y = 0.0, x = 0.0;
            sweep.yx(k, count, y, x);
            const Quad reference = atan2q(Quad(y), Quad(x));
            if (MatchesRounded(Atan2(y, x), reference, tally) || ++tally.faults > kFaultsShown)
                continue;
            ADD_FAILURE() << std::hexfloat << "Atan2(" << y << ", " << x << ") = " << Atan2(y, x)
                          << ", atan2q " << double(reference);
        }
        Report(sweep.what, tally);
    }
}

}  // namespace
