// SPDX-License-Identifier: MIT
#pragma once

#include "solver/coefficientranges.h"
#include "solver/solve.h"

#include <cstdint>
#include <string>

// What one solve in the window computes and shows for a coefficient triple,
// as text, so that the table program, its tests and the benchmark share one
// definition of a table line.
namespace solvertable {

// One line of the table: the coefficients and what the solve shows for
// them, with the doubles it stored (Solution::variables). root, x1 and x2
// are empty for a negative discriminant; p and q are empty for a = 1, which
// takes the integer path.
struct Row : solver::Solution
{
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = 0;
};

// The solve of the solve command (solver::Solve) for a, b and c, its texts
// with the current solver::DecimalMark().
Row Solve(std::int32_t a, std::int32_t b, std::int32_t c);

// Appends a, b, c, the sign word, root, x1, x2, p and q separated by tabs,
// and a newline.
void AppendLine(const Row &row, std::string &out);

// Appends the line of AppendLine with the stored doubles after the texts:
// p, q, disc, root, x1 and x2 as 16 hexadecimal digits of their bit
// patterns, each after a tab, left empty where the solve stored nothing
// (p and q on the integer path, the roots for a negative discriminant).
void AppendLineWithBits(const Row &row, std::string &out);

// Calls f(a, b, c) for every triple of the window's ranges: a outermost,
// then b, then c, each ascending.
template <typename Function>
void ForEachTriple(Function &&f)
{
    using namespace coefficients;
    for (int a = MinA; a <= MaxA; ++a)
        for (int b = MinB; b <= MaxB; ++b)
            for (int c = MinC; c <= MaxC; ++c)
                f(a, b, c);
}

} // namespace solvertable
