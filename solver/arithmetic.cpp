// SPDX-License-Identifier: MIT
#include "solver/arithmetic.h"

#include "solver/extended.h"

#include <limits>

// The results are defined by a sequence of roundings to a 64-bit significand
// (solver/extended.h) followed by roundings to double.
static_assert(std::numeric_limits<double>::digits == 53 && std::numeric_limits<double>::is_iec559,
              "the solver needs double to be IEEE 754 binary64");

namespace solver {

namespace {

// Rounding to double is a store into one of the variables; keeping the
// narrowing in one place makes each store visible in the code below.
double store(const Extended &value)
{
    return static_cast<double>(value);
}

const Extended Two(2.0);

void roots(Variables &v, const Extended &half)
{
    v.root = store(SquareRoot(Extended(v.disc)));
    const Extended negatedHalf = -half;
    v.x1 = store(negatedHalf + Extended(v.root));
    v.x2 = store(negatedHalf - Extended(v.root));
}

} // namespace

void Normalize(Variables &v)
{
    v.p = store(Extended(v.b) / Extended(v.a));
    v.q = store(Extended(v.c) / Extended(v.a));
}

double RoundedDiscriminant(double pValue, double qValue)
{
    const Extended half = Extended(pValue) / Two;
    const Extended square = half * half;
    return store(square - Extended(qValue));
}

bool HasDoubleRoot(std::int32_t aValue, std::int32_t bValue, std::int32_t cValue)
{
    // b^2 <= 2^62 and |a*c| <= 2^62 fit, while 4*a*c might not: compare
    // b^2 / 4 with a*c instead, which needs b even.
    const std::int64_t bSquared = std::int64_t(bValue) * bValue;
    const std::int64_t ac = std::int64_t(aValue) * cValue;
    return bSquared % 4 == 0 && bSquared / 4 == ac;
}

void DiscriminantPQ(Variables &v)
{
    // Rounding p and q can leave an exact double root a hair below zero,
    // which would report "no real solution" for an equation that has one.
    v.disc = HasDoubleRoot(v.a, v.b, v.c) ? 0.0 : RoundedDiscriminant(v.p, v.q);
}

void DiscriminantInt(Variables &v)
{
    const Extended half = Extended(v.pInt) / Two;
    v.disc = store(half * half - Extended(v.qInt));
}

void RootsPQ(Variables &v)
{
    roots(v, Extended(v.p) / Two);
}

void RootsInt(Variables &v)
{
    roots(v, Extended(v.pInt) / Two);
}

bool DiscriminantNonNegative(const Variables &v)
{
    return v.disc >= 0.0;
}

} // namespace solver
