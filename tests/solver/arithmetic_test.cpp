// SPDX-License-Identifier: MIT
#include "solver/arithmetic.h"

#include "tools/solvertable.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Bit-for-bit comparison, so that +0 and -0 differ and nothing is
// tolerated in the last place.
::testing::AssertionResult SameBits(const char *actualExpr, const char *expectedExpr, double actual,
                                    double expected)
{
    // Comparing with == would take +0 and -0 as equal and a NaN as unequal to itself. Comparing
    // the 64-bit patterns avoids both.
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected))
        return ::testing::AssertionSuccess();
    char text[128];
    // %a prints the exact value in hexadecimal, so a difference in the last bit shows even when
    // the decimal forms look alike.
    std::snprintf(text, sizeof text, "%a (%.21g) vs %a (%.21g)", actual, actual, expected, expected);
    return ::testing::AssertionFailure() << actualExpr << " and " << expectedExpr << " differ: " << text;
}

// A set of the solver's variables for the single operations, every one
// starting as NaN (or -1), so that a result read before it is written shows
// up as a wrong value instead of a stale right one.
class SolverState : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const double poison = std::numeric_limits<double>::quiet_NaN();
        v.a = v.b = v.c = -1;
        v.pInt = v.qInt = -1;
        v.p = v.q = v.disc = poison;
        v.root = v.x1 = v.x2 = poison;
    }

    // What the solve command runs, through the same function the table
    // program uses, with the variables it computed its texts from.
    static solver::Solution solve(std::int32_t a, std::int32_t b, std::int32_t c)
    {
        return solvertable::Solve(a, b, c);
    }

    // Only the tests of single operations use this set. solve() is static and returns variables of
    // its own.
    solver::Variables v;
};

struct RootsRow
{
    const char *name;
    std::int32_t a, b, c;
    // An empty value means that the discriminant is not compared for this row; the roots still
    // are.
    std::optional<double> disc; // where the example gives it
    double root, x1, x2;

    // Lets the test framework print the row's name in messages instead of its raw bytes.
    friend std::ostream &operator<<(std::ostream &out, const RootsRow &row) { return out << row.name; }
};

// The result becomes part of the test's name, so row names must be unique and hold only letters,
// digits and underscores.
std::string rowName(const ::testing::TestParamInfo<RootsRow> &info)
{
    return info.param.name;
}

// The parameter comes in through WithParamInterface because SolverState already derives from
// ::testing::Test. TestWithParam would bring in that base a second time.
class Roots : public SolverState, public ::testing::WithParamInterface<RootsRow>
{
};

// For 1, 5, 6 the half of p is 2.5, the discriminant 6.25 - 6 = 0.25 and its root 0.5, which gives
// -2.5 + 0.5 = -2 and -2.5 - 0.5 = -3. For 1, 0, 0 the same steps give -0 + 0 = +0 and -0 - 0 =
// -0, so the two zeros differ in sign.
TEST_P(Roots, AreTheStoredResultsOfTheRoundingSequence)
{
    const RootsRow &row = GetParam();
    const solver::Solution solution = solve(row.a, row.b, row.c);
    // A fatal check, because the roots compared below have no meaning when the discriminant is
    // negative.
    ASSERT_TRUE(solution.nonNegative);
    const solver::Variables &stored = solution.variables;
    if (row.disc) {
        EXPECT_PRED_FORMAT2(SameBits, stored.disc, *row.disc);
    }
    EXPECT_PRED_FORMAT2(SameBits, stored.root, row.root);
    EXPECT_PRED_FORMAT2(SameBits, stored.x1, row.x1);
    EXPECT_PRED_FORMAT2(SameBits, stored.x2, row.x2);
}

// The decimal literals have enough digits to name the stored doubles.
INSTANTIATE_TEST_SUITE_P(
    Examples, Roots,
    ::testing::Values(RootsRow{"ExactDoubleRootOnIntegerPath", 1, 2, 1, 0.0, 0.0, -1.0, -1.0},
                      RootsRow{"ZeroEquationGivesPlusAndMinusZero", 1, 0, 0, 0.0, 0.0, 0.0, -0.0},
                      RootsRow{"LargestRoots", 1, 100, 0, 2500.0, 50.0, 0.0, -100.0},
                      RootsRow{"FiveAndSix", 1, 5, 6, 0.25, 0.5, -2.0, -3.0},
                      RootsRow{"SixAndFour", 1, 6, 4, 5.0, 2.23606797749978980505, -0.763932022500210194948,
                               -5.23606797749978980505},
                      RootsRow{"ThreeAndOne", 1, 3, 1, 1.25, 1.11803398874989490252, -0.381966011250105097474,
                               -2.61803398874989490252},
                      RootsRow{"HundredAndOne", 1, 100, 1, 2499.0, 49.9899989997999512070,
                               -0.0100010002000487929763, -99.9899989997999512070},
                      RootsRow{"TwoFiveTwo", 2, 5, 2, 0.5625, 0.75, -0.5, -2.0},
                      RootsRow{"EightOneZero", 8, 1, 0, 0.00390625, 0.0625, 0.0, -0.125},
                      RootsRow{"FortyThreeZero", 40, 3, 0, std::nullopt, 0.0374999999999999986122, 0.0,
                               -0.0749999999999999972244},
                      RootsRow{"FortyOneZero", 40, 1, 0, std::nullopt, 0.0125000000000000006938, 0.0,
                               -0.0250000000000000013877},
                      RootsRow{"HundredOneZero", 100, 1, 0, std::nullopt, 0.00500000000000000010408, 0.0,
                               -0.0100000000000000002081},
                      RootsRow{"ZeroOnDoublePathGivesPlusAndMinusZero", 7, 0, 0, 0.0, 0.0, 0.0, -0.0},
                      RootsRow{"NineSixOneIsAnExactDoubleRoot", 9, 6, 1, 0.0, 0.0,
                               -0.333333333333333314829616256247, -0.333333333333333314829616256247}),
    rowName);

TEST_F(SolverState, NormalizeStoresTheQuotientsRoundedOnce)
{
    v.a = 3;
    v.b = 1;
    v.c = 2;
    solver::Normalize(v);
    // p is b / a = 1/3 and q is c / a = 2/3. Neither has an exact double, so the literals name the
    // nearest ones.
    EXPECT_PRED_FORMAT2(SameBits, v.p, 0.333333333333333314829);
    EXPECT_PRED_FORMAT2(SameBits, v.q, 0.666666666666666629659);
    // The coefficients must survive the division: DiscriminantPQ() is later called on the same
    // variables.
    EXPECT_EQ(v.a, 3);
    EXPECT_EQ(v.b, 1);
    EXPECT_EQ(v.c, 2);
}

TEST_F(SolverState, NegativeDiscriminantOnIntegerPathIsExact)
{
    const solver::Solution solution = solve(1, 1, 1);
    EXPECT_FALSE(solution.nonNegative);
    // 1/4 - 1 = -0.75 is a sum of powers of two, so no rounding is involved and the comparison can
    // be exact.
    EXPECT_PRED_FORMAT2(SameBits, solution.variables.disc, -0.75);
}

TEST_F(SolverState, ZeroOfEitherSignCountsAsNonNegative)
{
    // -0.0 compares equal to zero, so a test by value accepts it, while one that looked at the
    // sign bit would reject it.
    for (const double zero : {0.0, -0.0}) {
        v.disc = zero;
        EXPECT_TRUE(solver::DiscriminantNonNegative(v)) << zero;
    }
    // The negative number closest to zero must already count as negative, so the decision has no
    // tolerance.
    v.disc = -std::numeric_limits<double>::denorm_min();
    EXPECT_FALSE(solver::DiscriminantNonNegative(v));
}

// 9x^2 + 6x + 1 has the double root -1/3, but p and q are stored rounded:
// the extended sequence on its own leaves (p/2)^2 - q a hair below zero.
TEST_F(SolverState, RoundingSequenceAloneMissesTheDoubleRootOfNineSixOne)
{
    v.a = 9;
    v.b = 6;
    v.c = 1;
    solver::Normalize(v);
    const double rounded = solver::RoundedDiscriminant(v.p, v.q);
    // The stored p is about 3.7e-17 below 2/3, which makes (p/2)^2 about 1.23e-17 too small. The
    // stored q is about 6.2e-18 below 1/9. What remains is -1.23e-17 + 6.2e-18, or about -6.2e-18,
    // inside the two limits.
    EXPECT_LT(rounded, -6.0e-18);
    EXPECT_GT(rounded, -6.4e-18);

    // The same stored p and q now give exactly +0, so DiscriminantPQ() does more than run the
    // rounding sequence.
    solver::DiscriminantPQ(v);
    EXPECT_PRED_FORMAT2(SameBits, v.disc, 0.0);
}

struct DoubleRootRow
{
    const char *name;
    std::int32_t a, b, c;
    bool expected;

    friend std::ostream &operator<<(std::ostream &out, const DoubleRootRow &row) { return out << row.name; }
};

class DoubleRootDecision : public ::testing::TestWithParam<DoubleRootRow>
{
};

TEST_P(DoubleRootDecision, IsExactForAnyThirtyTwoBitCoefficients)
{
    const DoubleRootRow &row = GetParam();
    // The question is whether b^2 equals 4ac in exact integers, with no p or q involved. For 9, 6,
    // 1 both sides are 36; for 1, 3, 2 they are 9 and 8.
    EXPECT_EQ(solver::HasDoubleRoot(row.a, row.b, row.c), row.expected);
}

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// For the largest even b, (-2^31)^2 = 2^62 and 4 * 2^30 * 2^30 = 2^62, a true match. Lowering c by
// one lowers 4ac by 2^32 and breaks it. With 1, 2, -1 the sides are 4 and -4, equal in size only,
// so the sign has to count.
INSTANTIATE_TEST_SUITE_P(
    Triples, DoubleRootDecision,
    ::testing::Values(DoubleRootRow{"NineSixOne", 9, 6, 1, true}, DoubleRootRow{"AllZero", 1, 0, 0, true},
                      DoubleRootRow{"OddB", 1, 3, 2, false}, DoubleRootRow{"OneTwoTwo", 1, 2, 2, false},
                      DoubleRootRow{"NegativeProduct", -1, 2, -1, true},
                      DoubleRootRow{"NegativeProductWrongSign", 1, 2, -1, false},
                      // 4ac is beyond 64 bits here.
                      DoubleRootRow{"ProductBeyondSixtyFourBits", Int32Max, 2, Int32Max, false},
                      DoubleRootRow{"LargestEvenB", 1 << 30, Int32Min, 1 << 30, true},
                      DoubleRootRow{"LargestEvenBOffByOne", 1 << 30, Int32Min, (1 << 30) - 1, false}),
    [](const ::testing::TestParamInfo<DoubleRootRow> &info) { return std::string(info.param.name); });

} // namespace
