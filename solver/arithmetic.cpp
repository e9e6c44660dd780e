// SPDX-License-Identifier: MIT
#include "solver/arithmetic.h"

#include <cmath>
#include <limits>

// The results are defined by a sequence of roundings to a 64-bit significand
// followed by roundings to double; a long double of any other width would
// give different digits on screen.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the solver needs long double to be the 80-bit extended format "
              "(64-bit significand), as g++ provides on x86");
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

using Extended = long double;

// Rounding to double is a store into one of the variables; keeping the
// narrowing in one place makes each store visible in the code below.
double store(Extended value)
{
    return static_cast<double>(value);
}

void roots(Extended half)
{
    root = store(std::sqrt(Extended(disc)));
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
    const Extended half = Extended(pValue) / 2.0L;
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
    const Extended half = Extended(pInt) / 2.0L;
    disc = store(half * half - Extended(qInt));
}

void RootsPQ()
{
    roots(Extended(p) / 2.0L);
}

void RootsInt()
{
    roots(Extended(pInt) / 2.0L);
}

bool DiscriminantNonNegative()
{
    return disc >= 0.0;
}

} // namespace solver
