// SPDX-License-Identifier: MIT
#include "tools/solvertable.h"

#include "solver/arithmetic.h"
#include "solver/numbertext.h"

#include <charconv>

namespace solvertable {

Row Solve(std::int32_t a, std::int32_t b, std::int32_t c)
{
    Row row;
    row.a = a;
    row.b = b;
    row.c = c;
    const bool integerPath = a == 1;
    if (integerPath) {
        solver::pInt = b;
        solver::qInt = c;
        solver::DiscriminantInt();
    } else {
        solver::a = a;
        solver::b = b;
        solver::c = c;
        solver::Normalize();
        row.p = solver::FormatFixed(solver::p, solver::FixedP2D4);
        row.q = solver::FormatFixed(solver::q, solver::FixedP2D4);
        solver::DiscriminantPQ();
    }
    row.nonNegative = solver::DiscriminantNonNegative();
    if (!row.nonNegative)
        return row;
    if (integerPath)
        solver::RootsInt();
    else
        solver::RootsPQ();
    row.root = solver::FormatFixed(solver::root, solver::FixedP4D2);
    row.x1 = solver::FormatFixed(solver::x1, solver::FixedP4D2);
    row.x2 = solver::FormatFixed(solver::x2, solver::FixedP4D2);
    return row;
}

const char *SignWord(bool nonNegative)
{
    return nonNegative ? "positiv" : "negativ";
}

void AppendLine(const Row &row, std::string &out)
{
    char number[16];
    for (const std::int32_t coefficient : {row.a, row.b, row.c}) {
        out.append(number, std::to_chars(number, number + sizeof number, coefficient).ptr);
        out += '\t';
    }
    out += SignWord(row.nonNegative);
    for (const std::string *text : {&row.root, &row.x1, &row.x2, &row.p, &row.q}) {
        out += '\t';
        out += *text;
    }
    out += '\n';
}

} // namespace solvertable
