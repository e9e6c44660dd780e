// SPDX-License-Identifier: MIT
#include "solver/numbertext.h"

#include "tests/solver/decimalmarkpinned.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Checks the texts of fixed-point and whole numbers against literal strings. The rows of each
// table are fed to a parameterized fixture, so every row runs as a test of its own that formats
// the stored value and compares the result. The fixtures pin the decimal mark to the comma,
// because the mark is state shared by the whole solver and the expected texts hold only while it
// is set. Whole numbers contain no mark, so their test does without a fixture.
struct QuotientRow
{
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only characters GoogleTest accepts there.
    const char *name;
    // Kept as the quotient expression, not as a rounded decimal, since the error of the stored
    // double decides which way a near tie goes.
    double stored; // b/a as the program stores it
    // Two significant digits, then zeros up to four places: 2/3 becomes 0.67 and shows as 0,6700.
    const char *p2d4;
    const char *p4d2;

    // GoogleTest prints a parameter through this operator; without it a failure would show the raw
    // bytes of the struct.
    friend std::ostream &operator<<(std::ostream &out, const QuotientRow &row) { return out << row.name; }
};

// The pinned fixture already derives from ::testing::Test, so only WithParamInterface is added;
// TestWithParam would bring in a second Test base.
class QuotientTexts : public DecimalMarkPinned, public ::testing::WithParamInterface<QuotientRow>
{
};

// Both settings are checked on the same stored value, which shows whether the digit limit or the
// place limit cuts first. For 100/7 = 14.2857... two digits leave 14,0000, while four digits and
// two places leave 14,29.
TEST_P(QuotientTexts, ShowInBothSettings)
{
    const QuotientRow &row = GetParam();
    EXPECT_EQ(solver::FormatFixed(row.stored, solver::FixedP2D4), row.p2d4);
    EXPECT_EQ(solver::FormatFixed(row.stored, solver::FixedP4D2), row.p4d2);
}

// The eightieths look like ties in decimal but are not stored as such. 3/80 is held slightly below
// 0.0375, so two digits give 0,0370; 1/80 is held slightly above 0.0125 and gives 0,0130. 1/8 is
// exact, a true tie, and goes up to 0,1300.
INSTANTIATE_TEST_SUITE_P(
    Quotients, QuotientTexts,
    ::testing::Values(QuotientRow{"OneHalf", 0.5, "0,5000", "0,50"},
                      QuotientRow{"OneThird", 1.0 / 3, "0,3300", "0,33"},
                      QuotientRow{"TwoThirds", 2.0 / 3, "0,6700", "0,67"},
                      QuotientRow{"FiveNinths", 5.0 / 9, "0,5600", "0,56"},
                      QuotientRow{"OneEighthTieRoundsUp", 0.125, "0,1300", "0,13"},
                      QuotientRow{"OneSixteenth", 0.0625, "0,0630", "0,06"},
                      QuotientRow{"ThreeSixteenths", 0.1875, "0,1900", "0,19"},
                      QuotientRow{"OneThirtySecond", 0.03125, "0,0310", "0,03"},
                      QuotientRow{"ThreeEightiethsStoredBelowTie", 3.0 / 80, "0,0370", "0,04"},
                      QuotientRow{"OneEightiethStoredAboveTie", 1.0 / 80, "0,0130", "0,01"},
                      QuotientRow{"SevenEightieths", 7.0 / 80, "0,0870", "0,09"},
                      QuotientRow{"OneNinetieth", 1.0 / 90, "0,0110", "0,01"},
                      QuotientRow{"OneHundredth", 1.0 / 100, "0,0100", "0,01"},
                      QuotientRow{"FiveQuarters", 1.25, "1,3000", "1,25"},
                      QuotientRow{"HundredNinetyNinths", 100.0 / 99, "1,0000", "1,01"},
                      QuotientRow{"TwelveAndAHalf", 12.5, "13,0000", "12,50"},
                      QuotientRow{"HundredSevenths", 100.0 / 7, "14,0000", "14,29"},
                      QuotientRow{"HundredThirds", 100.0 / 3, "33,0000", "33,33"},
                      QuotientRow{"FortyNineAndAHalf", 49.5, "50,0000", "49,50"},
                      QuotientRow{"Fifty", 50.0, "50,0000", "50,00"},
                      QuotientRow{"Zero", 0.0, "0,0000", "0,00"}),
    [](const ::testing::TestParamInfo<QuotientRow> &info) { return std::string(info.param.name); });

// One call with free precision and places, for the limits that the two named settings do not
// reach.
struct FixedRow
{
    const char *name;
    // A literal without the L suffix is rounded to double first and then widened, so it carries
    // the double's error: 0.1 shows ...006 at 18 digits. Adding or dropping the suffix can change
    // the expected text.
    long double value;
    // Significant digits, not places; values outside 2 to 18 are clamped, so -3 acts as 2 and 40
    // as 18.
    int precision;
    int digits;
    const char *text;

    friend std::ostream &operator<<(std::ostream &out, const FixedRow &row) { return out << row.name; }
};

// Shared by two tables below; their different prefixes keep test names apart even if both tables
// use the same row name.
class FixedTexts : public DecimalMarkPinned, public ::testing::WithParamInterface<FixedRow>
{
};

TEST_P(FixedTexts, Match)
{
    const FixedRow &row = GetParam();
    EXPECT_EQ(solver::FormatFixed(row.value, row.precision, row.digits), row.text);
}

constexpr long double Infinity = std::numeric_limits<long double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Edges, FixedTexts,
    ::testing::Values(FixedRow{"NegativeZeroHasNoSign", -0.0L, 4, 2, "0,00"},
                      FixedRow{"NegativeZeroHasNoSignInP2D4", -0.0L, 2, 4, "0,0000"},
                      FixedRow{"NegativeRoundingToZeroLosesSign", -0.004L, 4, 2, "0,00"},
                      FixedRow{"NegativeHalfCentRoundsAway", -0.005, 4, 2, "-0,01"},
                      FixedRow{"NegativeTieRoundsAwayFromZero", -0.125L, 2, 4, "-0,1300"},
                      FixedRow{"TinyPositiveRootShowsZero", 9.5e-10, 4, 2, "0,00"},
                      FixedRow{"NoDigitsLeavesOutSeparator", 2.5L, 4, 0, "3"},
                      FixedRow{"NoDigitsRoundsBelowOneHalfToZero", 0.49L, 4, 0, "0"},
                      FixedRow{"NoDigitsRoundsOneHalfToOne", 0.5L, 4, 0, "1"},
                      FixedRow{"HundredInP4D2FillsLastPlace", 100.0L, 4, 2, "100,00"},
                      FixedRow{"LargestRootOnScreen", -100.0L, 4, 2, "-100,00"},
                      FixedRow{"AlmostHundredRoundsUpToHundred", 99.996L, 4, 2, "100,00"},
                      FixedRow{"CarryThroughNinesGrowsExponent", 9.9996L, 4, 2, "10,00"},
                      FixedRow{"IntegerPartFilledWithZeros", 1200.0L, 4, 2, "1200,00"},
                      FixedRow{"ScientificForHundred", 100.0L, 2, 4, "1E2"},
                      FixedRow{"ScientificKeepsDigits", 123.0L, 2, 4, "1,2E2"},
                      FixedRow{"ScientificNegative", -123.0L, 2, 4, "-1,2E2"},
                      FixedRow{"ScientificFromRoundingUp", 99.5L, 2, 4, "1E2"},
                      FixedRow{"JustBelowScientific", 99.49L, 2, 4, "99,0000"},
                      FixedRow{"ScientificAtP4D2", 9999.5L, 4, 2, "1E4"},
                      FixedRow{"FixedAtP4D2JustBelow", 9999.4L, 4, 2, "9999,00"},
                      FixedRow{"HalfStaysFixed", -0.5L, 2, 4, "-0,5000"},
                      FixedRow{"LeadingZerosAfterSeparator", 0.000123L, 2, 6, "0,000120"},
                      FixedRow{"ValueBelowLastPlaceRoundsToZero", 0.00004L, 4, 4, "0,0000"},
                      FixedRow{"HalfOfLastPlaceRoundsUp", 0.00005L, 4, 4, "0,0001"},
                      FixedRow{"PrecisionBelowTwoCountsAsTwo", 1.2345L, -3, 4, "1,2000"},
                      FixedRow{"PrecisionAboveEighteenCountsAsEighteen", 0.1, 40, 18, "0,100000000000000006"},
                      FixedRow{"EighteenDigitsOfExactExpansion", 0.1, 18, 18, "0,100000000000000006"},
                      // 52429 * 2^-19 ends in ...625 at 19 digits: ties-to-even keeps the
                      // 18th digit 2 where rounding half up would show 3.
                      FixedRow{"EighteenthDigitTieRoundsToEven", 52429.0L / 524288.0L, 18, 18,
                               "0,100000381469726562"},
                      FixedRow{"LongDoubleKeepsItsOwnDigits", 1.0L / 3.0L, 18, 18, "0,333333333333333333"},
                      FixedRow{"LongDoubleBeyondDoubleRange", 1.5e400L, 2, 4, "1,5E400"},
                      FixedRow{"TinyLongDoubleRoundsToZero", 1e-4000L, 18, 18, "0,000000000000000000"},
                      FixedRow{"PlusInfinity", Infinity, 4, 2, "INF"},
                      FixedRow{"MinusInfinity", -Infinity, 4, 2, "-INF"},
                      FixedRow{"NaNHasNoSign", -std::numeric_limits<long double>::quiet_NaN(), 4, 2, "NAN"}),
    [](const ::testing::TestParamInfo<FixedRow> &info) { return std::string(info.param.name); });

// Changes the mark in mid-test to show that it is read at each call. The fixture's TearDown puts
// back the earlier mark, even if an expectation fails.
TEST_F(DecimalMarkPinned, SeparatorIsTheCurrentDecimalMark)
{
    solver::SetDecimalMark('.');
    EXPECT_EQ(solver::FormatFixed(2.5, solver::FixedP4D2), "2.50");
    EXPECT_EQ(solver::FormatFixed(123.0L, 2, 4), "1.2E2");
    // A null character leaves the separator out but keeps the places, so 2.50 runs together as 250
    // and 1.2E2 as 12E2.
    solver::SetDecimalMark('\0');
    EXPECT_EQ(solver::FormatFixed(2.5, solver::FixedP4D2), "250");
    EXPECT_EQ(solver::FormatFixed(123.0L, 2, 4), "12E2");
    solver::SetDecimalMark(',');
    EXPECT_EQ(solver::FormatFixed(2.5, solver::FixedP4D2), "2,50");
}

// How the value is rounded before it is laid out: trailing zeros of the
// digits, a carry into a new place, the precision cutting before the places.
INSTANTIATE_TEST_SUITE_P(
    RoundedDigits, FixedTexts,
    ::testing::Values(FixedRow{"Fifty", 50.0L, 4, 2, "50,00"}, FixedRow{"OneHalf", 0.5L, 4, 2, "0,50"},
                      FixedRow{"FiveHundredths", -0.05L, 4, 2, "-0,05"}, FixedRow{"Zero", 0.0L, 4, 2, "0,00"},
                      FixedRow{"TrailingZerosFillThePlaces", 1.5L, 18, 18, "1,500000000000000000"},
                      FixedRow{"CarryIntoNewPlace", 0.96L, 2, 1, "1,0"},
                      FixedRow{"OneThirdAtP2D4", 1.0L / 3, 2, 4, "0,3300"}),
    [](const ::testing::TestParamInfo<FixedRow> &info) { return std::string(info.param.name); });

// Covers zero, a negative number and a number long enough to show that no thousands separators are
// inserted.
TEST(FormatInt, WritesPlainDecimalDigits)
{
    EXPECT_EQ(solver::FormatInt(0), "0");
    EXPECT_EQ(solver::FormatInt(100), "100");
    EXPECT_EQ(solver::FormatInt(-7), "-7");
    EXPECT_EQ(solver::FormatInt(1234567), "1234567");
    // The smallest value has no positive counterpart in 32 bits, so a conversion that negated it
    // in that type first would overflow.
    EXPECT_EQ(solver::FormatInt(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

} // namespace
