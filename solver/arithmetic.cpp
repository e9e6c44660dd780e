// SPDX-License-Identifier: MIT
#include "solver/arithmetic.h"

#include "solver/extended.h"

#include <limits>

// The results are defined by a sequence of roundings to a 64-bit significand
// (solver/extended.h) followed by roundings to double.
static_assert(std::numeric_limits<double>::digits == 53 && std::numeric_limits<double>::is_iec559,
              "the solver needs double to be IEEE 754 binary64");

namespace solver {

std::int32_t a = 0;
std::int32_t b = 0;
std::int32_t c = 0;
double p = 0.0;
double q = 0.0;
std::int32_t pInt = 0;
std::int32_t qInt = 0;
double disc = 0.0;
double root = 0.0;
double x1 = 0.0;
double x2 = 0.0;

namespace {

// Rounding to double is a store into one of the variables; keeping the
// narrowing in one place makes each store visible in the code below.
double store(const Extended &value)
{
    return static_cast<double>(value);
}

const Extended Two(2.0);

void roots(const Extended &half)
{
    root = store(SquareRoot(Extended(disc)));
    const Extended negatedHalf = -half;
    x1 = store(negatedHalf + Extended(root));
    x2 = store(negatedHalf - Extended(root));
}

} // namespace

void Normalize()
{
    p = store(Extended(b) / Extended(a));
    q = store(Extended(c) / Extended(a));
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

void DiscriminantPQ()
{
    // Rounding p and q can leave an exact double root a hair below zero,
    // which would report "no real solution" for an equation that has one.
    disc = HasDoubleRoot(a, b, c) ? 0.0 : RoundedDiscriminant(p, q);
}

void DiscriminantInt()
{
    const Extended half = Extended(pInt) / Two;
    disc = store(half * half - Extended(qInt));
}

void RootsPQ()
{
    roots(Extended(p) / Two);
}

void RootsInt()
{
    roots(Extended(pInt) / Two);
}

bool DiscriminantNonNegative()
{
    return disc >= 0.0;
}

} // namespace solver
