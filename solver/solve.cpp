// SPDX-License-Identifier: MIT
#include "solver/solve.h"

#include "solver/numbertext.h"

namespace solver {

namespace {

// Normalize on the coefficients, and the texts of what it stored.
Quotients normalized(Variables &v, std::int32_t a, std::int32_t b, std::int32_t c)
{
    v.a = a;
    v.b = b;
    v.c = c;
    Normalize(v);
    // Two significant digits padded to four places: a = 4 and b = 13 give p = 3.25, whose text is
    // 3.3000 while pValue keeps 3.25.
    return {FormatFixed(v.p, FixedP2D4), FormatFixed(v.q, FixedP2D4), v.p, v.q};
}

} // namespace

Quotients Preview(std::int32_t a, std::int32_t b, std::int32_t c)
{
    Variables v;
    return normalized(v, a, b, c);
}

Solution Solve(std::int32_t a, std::int32_t b, std::int32_t c)
{
    Solution solution;
    // An alias, so each step below writes into the solution that is returned.
    Variables &v = solution.variables;
    solution.integerPath = a == 1;
    if (solution.integerPath) {
        v.pInt = b;
        v.qInt = c;
        DiscriminantInt(v);
    } else {
        solution.pq = normalized(v, a, b, c);
        DiscriminantPQ(v);
    }

    // Needs the discriminant that one of the branches above has just left in v.
    solution.nonNegative = DiscriminantNonNegative(v);
    solution.sign = solution.nonNegative ? "positiv" : "negativ";
    if (!solution.nonNegative)
        return solution;

    if (solution.integerPath)
        RootsInt(v);
    else
        RootsPQ(v);
    // For a = 2, b = 5, c = 2 the root is 0.75, x1 is -0.50 and x2 is -2.00.
    solution.root = FormatFixed(v.root, FixedP4D2);
    solution.x1 = FormatFixed(v.x1, FixedP4D2);
    solution.x2 = FormatFixed(v.x2, FixedP4D2);
    return solution;
}

} // namespace solver
