// Prints state/trig_tables.h: every constant of the game's sine, cosine and arc
// tangent (state/trig.cpp), worked out in exact fixed point to 2560 bits and rounded
// to nearest, ties to even: a double is the nearest double to its value, a
// double-double {hi, lo} holds the nearest double hi and the nearest double to the
// rest. The unit test check_trig_tables holds the committed header to this output
// byte for byte.
//   quivaline-trig-tables > state/trig_tables.h
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tools/trig_tables/big_fixed.h"

namespace {

// BigFixed cannot be negative, so the sign travels beside it and is applied only once the
// magnitude has been rounded.
struct Signed {
    bool negative;
    BigFixed magnitude;
};

// The nearest double to a, and that double exactly.
double Nearest(const BigFixed& a, BigFixed& exact) {
    // The top bit must be 53 or higher for a non-zero value, because cut - 1 is used below as a
    // bit position in a BigFixed.
    const int top = TopBit(a);
    if (top < 0) {
        exact = BigFixed();
        return 0.0;
    }
    const int cut = top - 52;  // the lowest bit a double keeps
    exact = TruncateBelow(a, cut);
    std::uint64_t mantissa = 0;
    for (int k = top; k >= cut; --k) mantissa = (mantissa << 1) | std::uint64_t(BitAt(a, k));
    // The first dropped bit tells whether the rest is at least half a unit of the last kept bit;
    // aboveHalf tells whether it is strictly more. A rest of exactly half rounds up only when the
    // mantissa is odd.
    const bool half = BitAt(a, cut - 1) != 0;
    const bool aboveHalf = Compare(Sub(a, exact), PowerOfTwoBit(cut - 1)) > 0;
    if (half && (aboveHalf || (mantissa & 1) != 0)) {
        // The mantissa may become 2^53, which a double still holds exactly. exact has to move with
        // it, because Split takes the remainder from exact.
        ++mantissa;
        exact = Add(exact, PowerOfTwoBit(cut));
    }
    // Bit kFracBits is the units bit. For the value 1, top is 2560 and cut 2508, so the mantissa
    // 2^52 is scaled by 2^-52 back to 1.
    return std::ldexp(double(mantissa), cut - BigFixed::kFracBits);
}

double NearestDouble(const Signed& v) {
    BigFixed exact;
    const double d = Nearest(v.magnitude, exact);
    return v.negative ? -d : d;
}

struct DoubleDouble {
    double hi, lo;
};

// Rounds once for hi, then rounds what hi missed for lo, which gives about twice the precision of
// one double.
DoubleDouble Split(const Signed& v) {
    BigFixed exact;
    const double hi = Nearest(v.magnitude, exact);
    // hi may have been rounded up past the value, and then lo has to pull it back. For a negative
    // value with such a hi the two signs cancel and lo is positive.
    const bool restNegative = Compare(exact, v.magnitude) > 0;
    const BigFixed rest = restNegative ? Sub(exact, v.magnitude) : Sub(v.magnitude, exact);
    BigFixed unused;
    const double lo = Nearest(rest, unused);
    // An exact hi leaves lo +0.0, whatever the sign of the value.
    return {v.negative ? -hi : hi, v.negative != restNegative && lo != 0.0 ? -lo : lo};
}

// A double as C++ writes it in hexadecimal, all 13 digits of the fraction shown.
std::string Hex(double d) {
    // Zero has no leading 1 bit, so the 0x1. form below cannot express it.
    if (d == 0.0) return std::signbit(d) ? "-0.0" : "0.0";
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(d), &exponent);  // in [1/2, 1)
    // Scaled by 2^53 the fraction is an integer with bit 52 set, and the mask drops that bit since
    // "0x1." already shows it. The exponent falls by one to match: 0.75 has fraction 0.75 and
    // exponent 0, and prints as 0x1.8000000000000p-1.
    const auto bits = std::uint64_t(std::ldexp(fraction, 53)) & ((std::uint64_t(1) << 52) - 1);
    char text[64];
    std::snprintf(text, sizeof text, "%s0x1.%013" PRIx64 "p%+d", d < 0.0 ? "-" : "", bits,
                  exponent - 1);
    return text;
}

std::string Pair(const DoubleDouble& v) { return "{" + Hex(v.hi) + ", " + Hex(v.lo) + "}"; }

Signed Positive(const BigFixed& a) { return {false, a}; }

void PrintScalar(const char* name, double v, const char* why) {
    std::printf("// %s\nconstexpr double %s = %s;\n", why, name, Hex(v).c_str());
}

void PrintPair(const char* name, const DoubleDouble& v) {
    std::printf("constexpr DD %s = %s;\n", name, Pair(v).c_str());
}

// terms[k - 1] = sign(k) / divisor(k) for k = 1..count.
template <typename Divide>
void PrintTerms(const char* name, const char* why, int count, Divide divide) {
    std::printf("\n// %s\nconstexpr DD %s[] = {\n", why, name);
    // Odd k gives the negative terms, so the sine table begins with -1/3!. The term for k = 0 is
    // not in the table.
    for (int k = 1; k <= count; ++k)
        std::printf("    %s,\n", Pair(Split({k % 2 == 1, divide(k)})).c_str());
    std::printf("};\n");
}

// Divides step by step because the factorials needed, up to 30!, do not fit the 32-bit divisor of
// DivSmall.
BigFixed InverseFactorial(int n) {
    BigFixed v = FromInteger(1);
    for (int k = 2; k <= n; ++k) v = DivSmall(v, std::uint32_t(k));
    return v;
}

}  // namespace

int main() {
    // Machin's formula, pi = 16 atan(1/5) - 4 atan(1/239). The first part is about 3.158 and the
    // second about 0.017, so the difference is positive as Sub requires.
    const BigFixed pi = Sub(MulSmall(AtanOfRatio(1, 5), 16), MulSmall(AtanOfRatio(1, 239), 4));
    const BigFixed piOver2 = DivSmall(pi, 2);
    const BigFixed twoOverPi = Div(FromInteger(2), pi);

    // struct DD has to be printed before the constants, since nearly every table below is declared
    // with it.
    std::printf(
        "// Written by tools/trig_tables (quivaline-trig-tables > state/trig_tables.h), which\n"
        "// works every value out in exact fixed point and rounds it to nearest. The unit\n"
        "// test check_trig_tables holds this file to the tool's output byte for byte:\n"
        "// change the tool, never this file. Read by state/trig.cpp alone.\n"
        "// clang-format off\n"
        "#pragma once\n\n"
        "#include <cstdint>\n\n"
        "namespace trig_tables {\n\n"
        "// A value as the unevaluated sum hi + lo: hi the nearest double to it, lo the\n"
        "// nearest double to the rest.\n"
        "struct DD {\n    double hi, lo;\n};\n\n");

    PrintPair("kPiOver2", Split(Positive(piOver2)));
    PrintPair("kPi", Split(Positive(pi)));
    PrintScalar("kPiOver4Hi", NearestDouble(Positive(DivSmall(pi, 4))), "pi/4");
    PrintScalar("kThreePiOver4Hi", NearestDouble(Positive(DivSmall(MulSmall(pi, 3), 4))), "3pi/4");
    PrintScalar("kTwoOverPi", NearestDouble(Positive(twoOverPi)), "2/pi");

    std::printf(
        "\n// pi/2 in pieces of 33 bits, each the leading 33 bits of what the ones before\n"
        "// leave, so n * piece is exact for n below 2^20; the last piece the nearest\n"
        "// double to the rest.\n");
    BigFixed rest = piOver2;
    for (int piece = 1; piece <= 4; ++piece) {
        BigFixed exact;
        double v = 0.0;
        if (piece < 4) {
            // Keeps the bits from top to top - 32, 33 in all, so NearestDouble has nothing to
            // round. A factor below 2^20 adds at most 20 bits, which makes the 53 a double holds.
            exact = TruncateBelow(rest, TopBit(rest) - 32);
            v = NearestDouble(Positive(exact));
        } else {
            v = Nearest(rest, exact);
        }
        std::printf("constexpr double kPiOver2Piece%d = %s;\n", piece, Hex(v).c_str());
        // The next piece starts at the highest bit still set in the rest, so zero bits between two
        // pieces cost no precision.
        rest = Sub(rest, exact);
    }

    std::printf(
        "\n// The bits of 2/pi, 32 to a word, the first word right after the binary point:\n"
        "// enough for the largest double.\n"
        "constexpr std::uint32_t kTwoOverPiBits[] = {");
    constexpr int kTwoOverPiWords = 40;
    // Words are stored lowest first, so the one right after the binary point is words[79] and the
    // output walks down to words[40], 1280 bits in total.
    for (int i = 0; i < kTwoOverPiWords; ++i)
        std::printf("%s0x%08" PRIx32 ",", i % 8 == 0 ? "\n    " : " ",
                    twoOverPi.words[BigFixed::kFracWords - 1 - i]);
    std::printf("\n};\n");

    PrintTerms("kSinTerms", "(-1)^k / (2k+1)!, k = 1..13", 13,
               [](int k) { return InverseFactorial(2 * k + 1); });
    PrintTerms("kCosTerms", "(-1)^k / (2k)!, k = 1..15", 15,
               [](int k) { return InverseFactorial(2 * k); });
    PrintTerms("kAtanTerms", "(-1)^k / (2k+1), k = 1..11", 11,
               [](int k) { return DivSmall(FromInteger(1), std::uint32_t(2 * k + 1)); });

    std::printf(
        "\nstruct SinCosAt {\n    DD sin, cos;\n};\n\n"
        "// sin a and cos a for a = k/64, k = 0..51.\n"
        "constexpr SinCosAt kSinCosOfSixtyFourths[] = {\n");
    // The last point, 51/64 = 0.797, lies just above pi/4 = 0.785. For k = 0 the sine is exactly
    // zero and the cosine exactly 1, so both low parts print as 0.0.
    for (std::uint32_t k = 0; k <= 51; ++k)
        std::printf("    {%s, %s},\n", Pair(Split(Positive(SinOfRatio(k, 64)))).c_str(),
                    Pair(Split(Positive(CosOfRatio(k, 64)))).c_str());
    std::printf("};\n\n// atan(j/16) for j = 0..16.\nconstexpr DD kAtanOfSixteenths[] = {\n");
    // j = 16 is p = q, the slowest case for AtanOfRatio: its factor y is 256 / 512, so a term is
    // less than half the one before.
    for (std::uint32_t j = 0; j <= 16; ++j)
        std::printf("    %s,\n", Pair(Split(Positive(AtanOfRatio(j, 16)))).c_str());
    std::printf("};\n\n}  // namespace trig_tables\n// clang-format on\n");
    return 0;
}
