// SPDX-License-Identifier: MIT
#include "solver/arithmetic.h"
#include "solver/coefficientranges.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

using Triple = std::tuple<int, int, int>;

// A set of the solver's variables with the coefficients in place.
solver::Variables withCoefficients(int a, int b, int c)
{
    solver::Variables v;
    v.a = a;
    v.b = b;
    v.c = c;
    return v;
}

// The split of the double-root triples under the extended rounding sequence
// alone is a fingerprint of that sequence: evaluating in double, or keeping
// p and q unrounded, lands elsewhere.
TEST(DoubleRootCensus, RoundingSequenceAloneSplitsTheDoubleRootTriples)
{
    int exactZero = 0;
    std::vector<Triple> positive;
    std::vector<Triple> negative;
    for (int a = coefficients::MinA; a <= coefficients::MaxA; ++a)
        for (int b = coefficients::MinB; b <= coefficients::MaxB; ++b)
            for (int c = coefficients::MinC; c <= coefficients::MaxC; ++c) {
                // Decided in whole numbers, so no rounding takes part in choosing the triples: 9,
                // 6, 1 passes with 36 = 36.
                if (b * b != 4 * a * c)
                    continue;
                solver::Variables v = withCoefficients(a, b, c);
                // Derives p and q from the coefficients, so it has to run before they are read.
                solver::Normalize(v);
                const double rounded = solver::RoundedDiscriminant(v.p, v.q);
                if (rounded == 0.0)
                    ++exactZero;
                else if (rounded > 0.0)
                    positive.emplace_back(a, b, c);
                else
                    negative.emplace_back(a, b, c);
            }
    // The three groups add up to 260 + 22 + 44 = 326, the number of double roots that the next
    // test counts over the same ranges.
    EXPECT_EQ(exactZero, 260);
    EXPECT_EQ(positive.size(), 22u);
    EXPECT_EQ(negative.size(), 44u);

    // The counts alone would miss triples that trade places between the groups, so some are held
    // by name.
    for (const Triple &named : {Triple{9, 6, 1}, Triple{18, 12, 2}, Triple{25, 30, 9}, Triple{36, 12, 1},
                                Triple{49, 14, 1}, Triple{81, 18, 1}, Triple{100, 60, 9}})
        EXPECT_NE(std::find(negative.begin(), negative.end(), named), negative.end())
            << std::get<0>(named) << ", " << std::get<1>(named) << ", " << std::get<2>(named);
    for (const Triple &named : {Triple{25, 10, 1}, Triple{100, 20, 1}})
        EXPECT_NE(std::find(positive.begin(), positive.end(), named), positive.end())
            << std::get<0>(named) << ", " << std::get<1>(named) << ", " << std::get<2>(named);
}

// Every triple as the solve command runs it: the 326 double roots are
// "positiv" with a discriminant of exactly +0, and no other triple's sign
// decision differs from the sign of b^2 - 4ac or from the rounding sequence.
TEST(DoubleRootCensus, SolveDecidesEveryTripleBySignOfBSquaredMinusFourAC)
{
    int doubleRoots = 0;
    int wrongSigns = 0;
    int changedValues = 0;
    for (int a = coefficients::MinA; a <= coefficients::MaxA; ++a)
        for (int b = coefficients::MinB; b <= coefficients::MaxB; ++b)
            for (int c = coefficients::MinC; c <= coefficients::MaxC; ++c) {
                // The discriminant as the path gives it without special treatment of double roots;
                // both branches set it before it is compared.
                double unchanged;
                solver::Variables v;
                if (a == 1) {
                    v.pInt = b;
                    v.qInt = c;
                    solver::DiscriminantInt(v);
                    // Quarters of whole numbers this small are exact in a double, so b = 5 and c =
                    // 6 give exactly 6.25 - 6 = 0.25.
                    unchanged = double(b) * b / 4.0 - c;
                } else {
                    v = withCoefficients(a, b, c);
                    solver::Normalize(v);
                    solver::DiscriminantPQ(v);
                    unchanged = solver::RoundedDiscriminant(v.p, v.q);
                }
                const long long exact = (long long)b * b - 4LL * a * c;
                if (exact == 0) {
                    ++doubleRoots;
                    // Compares bits because -0.0 == 0.0 holds, while only +0 has all bits clear.
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(v.disc), 0u)
                        << a << ", " << b << ", " << c << ": " << v.disc;
                    EXPECT_TRUE(solver::DiscriminantNonNegative(v));
                    // Double roots skip the comparison with unchanged, since the two may differ
                    // here: rounding alone puts 9, 6, 1 below zero, yet the solve must give +0.
                    continue;
                }
                // The counter moves only for a wrong sign, as && stops before it otherwise. It
                // goes on counting after the tenth, so the total is complete while the messages
                // stay few.
                if (solver::DiscriminantNonNegative(v) != (exact > 0) && ++wrongSigns <= 10)
                    ADD_FAILURE() << a << ", " << b << ", " << c << ": disc " << v.disc;
                // Compared by bits, so a difference in the last place or in the sign of a zero
                // shows too.
                if (std::bit_cast<std::uint64_t>(v.disc) != std::bit_cast<std::uint64_t>(unchanged)
                    && ++changedValues <= 10)
                    ADD_FAILURE() << a << ", " << b << ", " << c << ": disc " << v.disc << " instead of "
                                  << unchanged;
            }
    EXPECT_EQ(doubleRoots, 326);
    EXPECT_EQ(wrongSigns, 0);
    EXPECT_EQ(changedValues, 0);
}

// With disc = +0 the roots coincide at the stored -p/2.
TEST(DoubleRootCensus, DoubleRootsHaveZeroRootAndEqualRoots)
{
    // a = 1 takes the integer path; the double path starts at 2.
    for (int a = 2; a <= coefficients::MaxA; ++a)
        for (int b = coefficients::MinB; b <= coefficients::MaxB; b += 2)
            for (int c = coefficients::MinC; c <= coefficients::MaxC; ++c) {
                // b advances by 2 because an odd b has an odd square, which never equals 4ac; this
                // needs MinB to be even.
                if (b * b != 4 * a * c)
                    continue;
                solver::Variables v = withCoefficients(a, b, c);
                solver::Normalize(v);
                solver::DiscriminantPQ(v);
                // Comes last because the roots build on p and on the discriminant set by the two
                // calls before it.
                solver::RootsPQ(v);
                const double expected = -(v.p / 2);
                SCOPED_TRACE(::testing::Message() << a << ", " << b << ", " << c);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(v.root), 0u);
                // Here c is 0 as well and -p/2 is -0: adding the zero root gives +0, subtracting
                // it leaves -0. EXPECT_EQ on the doubles would take both for equal, so the bits
                // are compared.
                if (b == 0) {
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(v.x1), std::bit_cast<std::uint64_t>(0.0));
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(v.x2), std::bit_cast<std::uint64_t>(-0.0));
                } else {
                    EXPECT_EQ(v.x1, expected);
                    EXPECT_EQ(v.x2, expected);
                }
            }
}

} // namespace
