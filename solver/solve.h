// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// One solve from the coefficients to the texts the window shows: the one
// place that runs the operations of solver/arithmetic.h in their order, on
// the solver's variables, and turns their results into texts
// (solver/numbertext.h, with the current DecimalMark()). The window's handlers
// and solver-table only put these texts where they show them.
namespace solver {

// p = b/a and q = c/a with FixedP2D4, as the "p =" and "q =" lines show them.
struct Quotients
{
    std::string p;
    std::string q;
};

// What one solve shows.
struct Solution
{
    // a = 1 takes the exact integer path, which computes no p and q; pq stays
    // empty there.
    bool integerPath = false;
    Quotients pq;
    // The sign decision, disc >= 0 with either zero included, and its word:
    // "positiv" or "negativ".
    bool nonNegative = false;
    std::string sign;
    // With FixedP4D2; empty for a negative discriminant, for which no roots
    // are computed (the variables root, x1 and x2 keep their values).
    std::string root;
    std::string x1;
    std::string x2;
};

// The preview of p and q: a, b and c into the solver's variables, Normalize,
// and the texts of p and q. Leaves pInt, qInt, disc and the roots alone.
Quotients Preview(std::int32_t a, std::int32_t b, std::int32_t c);

// The solve: for a = 1 the integer path (pInt = b, qInt = c,
// DiscriminantInt), otherwise Preview and DiscriminantPQ; then the sign
// decision and, for disc >= 0, RootsInt or RootsPQ by the path.
Solution Solve(std::int32_t a, std::int32_t b, std::int32_t c);

} // namespace solver
