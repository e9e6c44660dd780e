// SPDX-License-Identifier: MIT
#include "solver/numbertext.h"
#include "tests/solver/decimalreference.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Doubles of the kinds that stress the conversion: any bit pattern, any
// magnitude a display could meet, short dyadic fractions (whose expansions
// end in 5 and so tie at some digit), and the neighbours of decimal ties at
// the shown places.
std::vector<double> sampleValues()
{
    std::mt19937_64 random(20240611);
    std::vector<double> values;
    const auto withRandomSign = [&](double value) { return random() % 2 ? -value : value; };

    for (int i = 0; i < 400; ++i) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value))
            values.push_back(value);
    }
    std::uniform_real_distribution<double> decades(-22.0, 22.0);
    for (int i = 0; i < 800; ++i)
        values.push_back(withRandomSign(std::pow(10.0, decades(random))));
    for (int i = 0; i < 500; ++i) {
        const auto numerator = double(random() % (1u << 20) + 1);
        values.push_back(withRandomSign(std::ldexp(numerator, -int(random() % 64))));
    }
    for (int i = 0; i < 500; ++i) {
        const int places = int(random() % 12);
        const double tie = (double(random() % 100000) + 0.5) / std::pow(10.0, places);
        const double value = random() % 3 == 0 ? tie : std::nextafter(tie, random() % 2 ? 0.0 : 1e300);
        values.push_back(withRandomSign(value));
    }
    for (const double exact : {0.0, -0.0, 1.0, 9.5, 99.5, 9999.5, 0.125, 1e18, 999999999999999999.0, 5e-324})
        values.push_back(exact);
    return values;
}

class FormatFixedAgainstReference : public ::testing::Test
{
protected:
    void TearDown() override { solver::SetDecimalMark('.'); }

    // Runs every precision (including values that clamp) and every digits
    // setting for each sample and reports the first mismatches only.
    static void compareAll(char mark)
    {
        solver::SetDecimalMark(mark);
        int failures = 0;
        for (const double value : sampleValues()) {
            const reference::ExactDecimal eighteen = value == 0
                ? reference::ExactDecimal{}
                : reference::RoundToEighteen(reference::Expand(std::fabs(value)));
            for (int precision = -1; precision <= 20; ++precision)
                for (int digits = 0; digits <= 18; ++digits) {
                    const std::string expected =
                        reference::FormatFixed(eighteen, std::signbit(value), precision, digits, mark);
                    const std::string actual = solver::FormatFixed(value, precision, digits);
                    if (actual != expected && ++failures <= 10)
                        ADD_FAILURE() << "FormatFixed(" << std::hexfloat << value << std::defaultfloat
                                      << " = " << value << ", " << precision << ", " << digits << ") gave "
                                      << actual << " instead of " << expected;
                }
        }
        EXPECT_EQ(failures, 0);
    }
};

TEST_F(FormatFixedAgainstReference, CommaAsMark)
{
    compareAll(',');
}

TEST_F(FormatFixedAgainstReference, NoMark)
{
    compareAll('\0');
}

// The 18 digits must be the exact expansion's: a 64-bit significand is not
// enough to tell some values from the decimal tie next to them. With 18
// places and precision 18, every digit of a value from 1 upwards shows
// (from 10^18 on in the scientific form).
TEST(ExactDigits, MatchTheExpansionForEverySample)
{
    int failures = 0;
    for (const double value : sampleValues()) {
        if (value == 0)
            continue;
        const reference::ExactDecimal eighteen =
            reference::RoundToEighteen(reference::Expand(std::fabs(value)));
        if (eighteen.pointPosition <= 0)
            continue;
        solver::SetDecimalMark('.');
        std::string shown = solver::FormatFixed(std::fabs(value), 18, 18);
        shown.erase(std::min(shown.find('E'), shown.size()));
        std::erase(shown, '.');
        shown.erase(0, shown.find_first_not_of('0'));
        shown.erase(shown.find_last_not_of('0') + 1);
        if (shown != eighteen.digits && ++failures <= 10)
            ADD_FAILURE() << std::hexfloat << value << ": " << shown << " instead of " << eighteen.digits;
    }
    EXPECT_EQ(failures, 0);
}

// A reference that itself has a fault would make every comparison above
// worthless; its expansion is checked on values whose digits are known.
TEST(ReferenceExpansion, KnowsItsDigits)
{
    const reference::ExactDecimal tenth = reference::Expand(0.1);
    EXPECT_EQ(tenth.digits, "1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(tenth.pointPosition, 0);
    const reference::ExactDecimal big = reference::Expand(0x1p70);
    EXPECT_EQ(big.digits, "1180591620717411303424");
    EXPECT_EQ(big.pointPosition, 22);
    EXPECT_EQ(reference::RoundToEighteen(reference::Expand(0x1p-27)).digits, "745058059692382812");
    EXPECT_EQ(reference::RoundToEighteen(reference::Expand(0.1)).digits, "100000000000000006");
}

} // namespace
