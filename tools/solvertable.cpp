// SPDX-License-Identifier: MIT
#include "tools/solvertable.h"

#include "solver/arithmetic.h"
#include "solver/numbertext.h"

#include <charconv>
#include <cstring>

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
        row.stored.p = solver::p;
        row.stored.q = solver::q;
    }
    row.stored.disc = solver::disc;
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
    row.stored.root = solver::root;
    row.stored.x1 = solver::x1;
    row.stored.x2 = solver::x2;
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

namespace {

void appendBits(double value, bool written, std::string &out)
{
    out += '\t';
    if (!written)
        return;
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char hex[16];
    const auto end = std::to_chars(hex, hex + sizeof hex, bits, 16).ptr;
    out.append(std::size_t(hex + sizeof hex - end), '0');
    out.append(hex, end);
}

} // namespace

void AppendLineWithBits(const Row &row, std::string &out)
{
    AppendLine(row, out);
    out.pop_back(); // the newline
    const bool pq = row.a != 1;
    appendBits(row.stored.p, pq, out);
    appendBits(row.stored.q, pq, out);
    appendBits(row.stored.disc, true, out);
    appendBits(row.stored.root, row.nonNegative, out);
    appendBits(row.stored.x1, row.nonNegative, out);
    appendBits(row.stored.x2, row.nonNegative, out);
    out += '\n';
}

} // namespace solvertable
