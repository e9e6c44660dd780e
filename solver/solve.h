// SPDX-License-Identifier: MIT
#pragma once

#include "solver/arithmetic.h"

#include <cstdint>
#include <string>

// One solve from the coefficients to the texts the window shows: the one
// place that runs the operations of solver/arithmetic.h in their order and
// turns their results into texts (solver/numbertext.h, with the current
// DecimalMark()). Each call works on a set of variables of its own and
// returns everything it computed; nothing of it is left behind for a later
// call or another caller to read.
namespace solver {

// p = b/a and q = c/a as Normalize stored them, and their texts with
// FixedP2D4, as the "p =" and "q =" lines show them.
struct Quotients
{
    std::string p;
    std::string q;
    double pValue = 0.0;
    double qValue = 0.0;
};

// What one solve shows, and the variables it computed that from.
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
    // are computed.
    std::string root;
    std::string x1;
    std::string x2;
    // The doubles the texts are made from, bit for bit. What the path did
    // not compute (p and q on the integer path; root, x1 and x2 for a
    // negative discriminant) stays 0.
    Variables variables;
};

// The preview of p and q: a, b and c normalised, and the texts of p and q.
Quotients Preview(std::int32_t a, std::int32_t b, std::int32_t c);

// The solve: for a = 1 the integer path (pInt = b, qInt = c,
// DiscriminantInt), otherwise the preview's Normalize and DiscriminantPQ;
// then the sign decision and, for disc >= 0, RootsInt or RootsPQ by the
// path.
Solution Solve(std::int32_t a, std::int32_t b, std::int32_t c);

} // namespace solver
