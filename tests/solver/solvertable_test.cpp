// SPDX-License-Identifier: MIT
#include "tools/solvertable.h"

#include "solver/numbertext.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Checks the lines of the solver's table and the order in which its coefficient triples are
// visited. Each row's triple is solved, appended as text to an empty string and compared as a
// whole line, tabs and newline included. The comma must be set before a line is built, as the
// numbers in it take the shared decimal mark; afterwards the mark is set to the point.
class TableLines : public ::testing::Test
{
protected:
    void SetUp() override { solver::SetDecimalMark(','); }
    void TearDown() override { solver::SetDecimalMark('.'); }

    static std::string line(int a, int b, int c)
    {
        std::string text;
        solvertable::AppendLine(solvertable::Solve(a, b, c), text);
        return text;
    }
};

struct LineRow
{
    // Used as the test name's suffix, so it must be unique in the table.
    const char *name;
    int a, b, c;
    // Nine tab-separated fields; those that do not apply stay empty but keep their tabs, so
    // columns never shift.
    const char *line;

    friend std::ostream &operator<<(std::ostream &out, const LineRow &row) { return out << row.name; }
};

class TableLine : public TableLines, public ::testing::WithParamInterface<LineRow>
{
};

TEST_P(TableLine, ShowsWhatTheWindowShows)
{
    const LineRow &row = GetParam();
    EXPECT_EQ(line(row.a, row.b, row.c), row.line);
}

// For 2, 5, 2 the quotients are 2.5 and 1, the root is sqrt(1.25² - 1) = 0.75, and the solutions
// are -1.25 ± 0.75. With a = 1 the two quotient fields are empty; with a negative discriminant the
// root and both solutions are. In 9, 6, 1 the discriminant is mathematically zero, so a rounding
// error below zero would flip the line to negativ. 3/40 is stored just below 0.075 and shows
// -0,07, 1/40 just above 0.025 and shows -0,03.
INSTANTIATE_TEST_SUITE_P(
    Triples, TableLine,
    ::testing::Values(
        LineRow{"StartStateIsNegative", 1, 1, 1, "1\t1\t1\tnegativ\t\t\t\t\t\n"},
        LineRow{"IntegerDoubleRoot", 1, 2, 1, "1\t2\t1\tpositiv\t0,00\t-1,00\t-1,00\t\t\n"},
        LineRow{"IntegerZeroesLoseSign", 1, 0, 0, "1\t0\t0\tpositiv\t0,00\t0,00\t0,00\t\t\n"},
        LineRow{"FiveSix", 1, 5, 6, "1\t5\t6\tpositiv\t0,50\t-2,00\t-3,00\t\t\n"},
        LineRow{"Extremes", 1, 100, 0, "1\t100\t0\tpositiv\t50,00\t0,00\t-100,00\t\t\n"},
        LineRow{"HundredOne", 1, 100, 1, "1\t100\t1\tpositiv\t49,99\t-0,01\t-99,99\t\t\n"},
        LineRow{"SixFour", 1, 6, 4, "1\t6\t4\tpositiv\t2,24\t-0,76\t-5,24\t\t\n"},
        LineRow{"ThreeOne", 1, 3, 1, "1\t3\t1\tpositiv\t1,12\t-0,38\t-2,62\t\t\n"},
        LineRow{"DoublePath", 2, 5, 2, "2\t5\t2\tpositiv\t0,75\t-0,50\t-2,00\t2,5000\t1,0000\n"},
        LineRow{"DoublePathNegative", 2, 1, 1, "2\t1\t1\tnegativ\t\t\t\t0,5000\t0,5000\n"},
        LineRow{"NineSixOneIsADoubleRoot", 9, 6, 1, "9\t6\t1\tpositiv\t0,00\t-0,33\t-0,33\t0,6700\t0,1100\n"},
        LineRow{"EightOneZero", 8, 1, 0, "8\t1\t0\tpositiv\t0,06\t0,00\t-0,13\t0,1300\t0,0000\n"},
        LineRow{"FortyThreeZero", 40, 3, 0, "40\t3\t0\tpositiv\t0,04\t0,00\t-0,07\t0,0750\t0,0000\n"},
        LineRow{"FortyOneZero", 40, 1, 0, "40\t1\t0\tpositiv\t0,01\t0,00\t-0,03\t0,0250\t0,0000\n"},
        LineRow{"HundredOneZero", 100, 1, 0, "100\t1\t0\tpositiv\t0,01\t0,00\t-0,01\t0,0100\t0,0000\n"},
        // The root lies just below 0.155; exact decimal digits show 0,15.
        LineRow{"HundredThirtyOneZero", 100, 31, 0,
                "100\t31\t0\tpositiv\t0,15\t0,00\t-0,31\t0,3100\t0,0000\n"},
        LineRow{"LargestCoefficients", 100, 100, 100, "100\t100\t100\tnegativ\t\t\t\t1,0000\t1,0000\n"}),
    [](const ::testing::TestParamInfo<LineRow> &info) { return std::string(info.param.name); });

TEST(TableOrder, RunsAOutermostThenBThenC)
{
    std::vector<std::tuple<int, int, int>> triples;
    solvertable::ForEachTriple([&](int a, int b, int c) { triples.emplace_back(a, b, c); });
    using namespace coefficients;
    // Must be an ASSERT: with too few triples the indexing below would run past the end of the
    // vector.
    ASSERT_EQ(triples.size(), std::size_t(TripleCount));
    EXPECT_EQ(triples[0], std::make_tuple(MinA, MinB, MinC));
    EXPECT_EQ(triples[1], std::make_tuple(MinA, MinB, MinC + 1));
    EXPECT_EQ(triples[CountC], std::make_tuple(MinA, MinB + 1, MinC));
    // One step of a passes over every pair of b and c, hence the product of both counts as index.
    EXPECT_EQ(triples[CountB * CountC], std::make_tuple(MinA + 1, MinB, MinC));
    EXPECT_EQ(triples.back(), std::make_tuple(MaxA, MaxB, MaxC));
}

} // namespace
