#pragma once

#include <cstdint>

// The coefficients of a*x^2 + b*x + c = 0, the normalised form
// x^2 + p*x + q = 0 and its solution by the p-q formula.
//
// The state is module-level and lives for the whole run; every value is
// written before it is read within one user action. All intermediates are
// carried in the 80-bit extended format and rounded to double exactly when
// they are stored into one of these variables, so results are reproducible
// to the last bit.
namespace solver {

extern std::int32_t a;
extern std::int32_t b;
extern std::int32_t c;
extern double p;
extern double q;
extern std::int32_t pInt;
extern std::int32_t qInt;
extern double disc;
extern double root;
extern double x1;
extern double x2;

// p = b / a and q = c / a.
void Normalize();
// disc = (p/2)^2 - q. When b^2 = 4ac the equation has an exact double root
// and disc is exactly 0, whatever the rounding of p and q would give.
void DiscriminantPQ();
// disc = (pInt/2)^2 - qInt, exact for the coefficient ranges of the window.
void DiscriminantInt();
// root = sqrt(disc), x1 = -p/2 + root, x2 = -p/2 - root; needs disc >= 0.
void RootsPQ();
// The same from pInt.
void RootsInt();
// The sign decision: true for disc >= 0 (either zero included).
bool DiscriminantNonNegative();

} // namespace solver
