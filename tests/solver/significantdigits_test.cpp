// SPDX-License-Identifier: MIT
// The printf digits, which the WebAssembly build's number texts are made
// from, are checked here on every platform: against the exact expansion of
// doubles and, for the wider values a long double can hold, against the
// C++ library's digits where the build has both.
#include "solver/significantdigits.h"

#include "tests/solver/decimalreference.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

struct Digits
{
    std::string digits;
    int exponent;
};

Digits printfDigits(long double magnitude)
{
    char out[solver::SignificantDigitCount];
    const int exponent = solver::PrintfSignificantDigits(magnitude, out);
    return {std::string(out, sizeof out), exponent};
}

// Positive doubles of the kinds that stress a conversion: any bit pattern,
// short dyadic fractions (whose expansions end in 5 and so tie at some
// digit), the neighbours of decimal ties, the extremes, and the solver's own
// quotients.
std::vector<double> sampleMagnitudes()
{
    std::mt19937_64 random(20261216);
    std::vector<double> values;
    for (int i = 0; i < 1000; ++i) {
        const double value = std::fabs(std::bit_cast<double>(random()));
        if (std::isfinite(value) && value != 0)
            values.push_back(value);
    }
    for (int i = 0; i < 500; ++i)
        values.push_back(std::ldexp(double(random() % (1u << 20) + 1), -int(random() % 70)));
    for (int i = 0; i < 500; ++i) {
        // 19 significant digits ending in 5: a tie at the 18th digit, and
        // the doubles on either side of it.
        const double tie =
            (double(random() % 1000000000) * 1e9 + 5e8 + 0.5) * std::pow(10.0, int(random() % 40) - 30);
        values.push_back(tie);
        values.push_back(std::nextafter(tie, 0.0));
        values.push_back(std::nextafter(tie, 1e300));
    }
    for (int a = 1; a <= 100; a += 3)
        for (int b = 1; b <= 100; b += 7)
            values.push_back(double(b) / a);
    for (const double exact : {1.0, 9.5, 0.125, 1e18, 999999999999999999.0, 5e-324, 1.7976931348623157e308})
        values.push_back(exact);
    return values;
}

TEST(PrintfSignificantDigits, AreTheExactExpansionRoundedToEighteen)
{
    int failures = 0;
    for (const double value : sampleMagnitudes()) {
        const reference::ExactDecimal eighteen = reference::RoundToEighteen(reference::Expand(value));
        std::string expected = eighteen.digits;
        expected.resize(solver::SignificantDigitCount, '0');
        const Digits actual = printfDigits(value);
        if ((actual.digits != expected || actual.exponent != eighteen.pointPosition) && ++failures <= 10)
            ADD_FAILURE() << std::hexfloat << value << ": " << actual.digits << " E" << actual.exponent
                          << " instead of " << expected << " E" << eighteen.pointPosition;
    }
    EXPECT_EQ(failures, 0);
}

// The program's C locale follows the user's (the toolkit sets it), so printf
// may put a comma, or a mark of several bytes, between the digits (locale
// names of glibc and of Windows).
TEST(PrintfSignificantDigits, IgnoreTheDecimalMarkOfTheCLocale)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const Digits plain = printfDigits(1.0L / 3);
    int tried = 0;
    for (const char *name : {"de_DE.UTF-8", "ps_AF.UTF-8", "fr_FR.UTF-8", "de-DE", "German_Germany.1252"}) {
        if (!std::setlocale(LC_NUMERIC, name))
            continue;
        ++tried;
        const Digits localised = printfDigits(1.0L / 3);
        EXPECT_EQ(localised.digits, plain.digits) << name;
        EXPECT_EQ(localised.exponent, plain.exponent) << name;
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(plain.digits, "333333333333333333");
    EXPECT_EQ(plain.exponent, 0);
    if (tried == 0)
        GTEST_SKIP() << "no locale with another decimal mark is installed";
}

// Values a long double holds beyond double (none where the two are the
// same format): both ways to the digits must agree on them.
TEST(PrintfSignificantDigits, AgreeWithTheBuildsDigitsOnWideValues)
{
    std::mt19937_64 random(7);
    int failures = 0;
    for (int i = 0; i < 5000; ++i) {
        const long double wide =
            std::ldexp(static_cast<long double>(random() | 1u), int(random() % 200) - 130);
        char library[solver::SignificantDigitCount];
        const int exponent = solver::SignificantDigits(wide, library);
        const Digits actual = printfDigits(wide);
        if ((actual.digits != std::string(library, sizeof library) || actual.exponent != exponent)
            && ++failures <= 10)
            ADD_FAILURE() << std::hexfloat << wide << ": " << actual.digits << " E" << actual.exponent
                          << " instead of " << std::string(library, sizeof library) << " E" << exponent;
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
