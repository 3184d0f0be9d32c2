// Sine, cosine and arc tangent for everything that reaches the game state. The C
// libraries of the three targets (glibc, musl under WebAssembly, MinGW-w64 on Windows)
// round these differently in the last bit, and one bit changes the game within
// seconds. These return the correctly rounded result (the exact value to about 100
// bits, then rounded once), built from +, -, x, / on doubles and integer work alone,
// so every target, compiler and optimisation level gets the same bits.
#pragma once

double Sin(double x);
double Cos(double x);
// Both of one angle, the same bits as Sin(x) and Cos(x), for the price of about one:
// the angle is reduced once and the table work shared.
void SinCos(double x, double& s, double& c);
// atan2 with the C library's rules for zeros, infinities and NaN.
double Atan2(double y, double x);

// The same four settled by the slow double-double kernels alone, never by the quick
// table step the ones above try first. The quick step must never change a result,
// so tests hold the game's functions to these bit for bit; the game never calls
// them (each costs several calls of the above).
namespace trig_slow {
double Sin(double x);
double Cos(double x);
void SinCos(double x, double& s, double& c);
double Atan2(double y, double x);
}  // namespace trig_slow
