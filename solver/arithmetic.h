// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The coefficients of a*x^2 + b*x + c = 0, the normalised form
// x^2 + p*x + q = 0 and its solution by the p-q formula.
//
// The operations work on one set of the solver's variables, which the
// caller owns (solver/solve.h keeps its own for each solve and hands out
// only what it computed); every value is written before it is read. All
// intermediates are carried in the extended format of solver/extended.h
// (64-bit significand) and rounded to double exactly when they are stored
// into one of the variables, so results are the same to the last bit on
// every processor. Where that format is the x87 unit's, the unit must be in
// extended precision with rounding to nearest, which is the x86-64 start-up
// state and what SetUpFloatingPoint (solver/environment.h) sets again.
namespace solver {

// The solver's variables. A zeroed set is what a solve starts from; a
// value the operations did not compute stays as it was.
struct Variables
{
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = 0;
    double p = 0.0;
    double q = 0.0;
    std::int32_t pInt = 0;
    std::int32_t qInt = 0;
    double disc = 0.0;
    double root = 0.0;
    double x1 = 0.0;
    double x2 = 0.0;
};

// p = b / a and q = c / a, each divided once in extended and stored.
void Normalize(Variables &v);
// disc = (p/2)^2 - q. When b^2 = 4ac (a, b and c as Normalize read them) the
// equation has an exact double root and disc is exactly +0, whatever the
// rounding of p and q would give; every other triple keeps the rounded value.
void DiscriminantPQ(Variables &v);
// disc = (pInt/2)^2 - qInt, exact for the coefficient ranges of the window.
void DiscriminantInt(Variables &v);
// root = sqrt(disc), x1 = -p/2 + root, x2 = -p/2 - root; needs disc >= 0.
// -p/2 is the exact negation of p/2, so p = 0 gives x1 = +0 and x2 = -0.
void RootsPQ(Variables &v);
// The same from pInt.
void RootsInt(Variables &v);
// The sign decision: true for disc >= 0 (either zero included).
bool DiscriminantNonNegative(const Variables &v);

// The rounding sequence of DiscriminantPQ on its own, without the
// double-root rule: store(ext(ext(p/2 * p/2) - q)).
double RoundedDiscriminant(double p, double q);
// True when b^2 = 4ac, decided exactly in 64-bit integers for any 32-bit
// coefficients.
bool HasDoubleRoot(std::int32_t a, std::int32_t b, std::int32_t c);

} // namespace solver
