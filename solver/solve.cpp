// SPDX-License-Identifier: MIT
#include "solver/solve.h"

#include "solver/arithmetic.h"
#include "solver/numbertext.h"

namespace solver {

Quotients Preview(std::int32_t aValue, std::int32_t bValue, std::int32_t cValue)
{
    a = aValue;
    b = bValue;
    c = cValue;
    Normalize();
    return {FormatFixed(p, FixedP2D4), FormatFixed(q, FixedP2D4)};
}

Solution Solve(std::int32_t aValue, std::int32_t bValue, std::int32_t cValue)
{
    Solution solution;
    solution.integerPath = aValue == 1;
    if (solution.integerPath) {
        pInt = bValue;
        qInt = cValue;
        DiscriminantInt();
    } else {
        solution.pq = Preview(aValue, bValue, cValue);
        DiscriminantPQ();
    }

    solution.nonNegative = DiscriminantNonNegative();
    solution.sign = solution.nonNegative ? "positiv" : "negativ";
    if (!solution.nonNegative)
        return solution;

    if (solution.integerPath)
        RootsInt();
    else
        RootsPQ();
    solution.root = FormatFixed(root, FixedP4D2);
    solution.x1 = FormatFixed(x1, FixedP4D2);
    solution.x2 = FormatFixed(x2, FixedP4D2);
    return solution;
}

} // namespace solver
