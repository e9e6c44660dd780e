// SPDX-License-Identifier: MIT
#include "tools/solvertable.h"

#include <charconv>
#include <cstring>

namespace solvertable {

// Row is an aggregate, so the solution fills its base part and a, b and c follow in declared
// order.
Row Solve(std::int32_t a, std::int32_t b, std::int32_t c)
{
    return Row{solver::Solve(a, b, c), a, b, c};
}

void AppendLine(const Row &row, std::string &out)
{
    // The longest value, -2147483648, takes 11 characters; to_chars writes no terminating zero, so
    // its end pointer gives the length.
    char number[16];
    for (const std::int32_t coefficient : {row.a, row.b, row.c}) {
        out.append(number, std::to_chars(number, number + sizeof number, coefficient).ptr);
        out += '\t';
    }
    out += row.sign;
    for (const std::string *text : {&row.root, &row.x1, &row.x2, &row.pq.p, &row.pq.q}) {
        out += '\t';
        out += *text;
    }
    out += '\n';
}

namespace {

void appendBits(double value, bool written, std::string &out)
{
    // The tab goes out before the check, so a value that was not stored still keeps its column.
    out += '\t';
    if (!written)
        return;
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char hex[16];
    const auto end = std::to_chars(hex, hex + sizeof hex, bits, 16).ptr;
    // to_chars drops leading zeros: 0.0 yields the one digit 0, so 15 zeros go in front to make
    // 16.
    out.append(std::size_t(hex + sizeof hex - end), '0');
    out.append(hex, end);
}

} // namespace

void AppendLineWithBits(const Row &row, std::string &out)
{
    AppendLine(row, out);
    out.pop_back(); // the newline
    const solver::Variables &stored = row.variables;
    appendBits(stored.p, !row.integerPath, out);
    appendBits(stored.q, !row.integerPath, out);
    appendBits(stored.disc, true, out);
    appendBits(stored.root, row.nonNegative, out);
    appendBits(stored.x1, row.nonNegative, out);
    appendBits(stored.x2, row.nonNegative, out);
    out += '\n';
}

} // namespace solvertable
