// SPDX-License-Identifier: MIT
#include "solver/numbertext.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace {

// A text that ParseInt must accept, with the number it stands for. The name also serves as the
// test's name, so it has to be unique and free of blanks and punctuation.
struct AcceptedRow
{
    const char *name;
    const char *text;
    std::int32_t value;

    friend std::ostream &operator<<(std::ostream &out, const AcceptedRow &row) { return out << row.name; }
};

class ParseIntAccepts : public ::testing::TestWithParam<AcceptedRow>
{
};

TEST_P(ParseIntAccepts, Text)
{
    // There is no try block here: if ParseInt throws, GoogleTest reports the exception as a
    // failure of this row.
    EXPECT_EQ(solver::ParseInt(GetParam().text), GetParam().value);
}

// Signs apply to hexadecimal texts too, so -$10 is -16. The sign also counts for the range:
// -0x80000000 is the smallest value and accepted, although $80000000 without the sign is among the
// rejected texts.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntAccepts,
    ::testing::Values(AcceptedRow{"Zero", "0", 0}, AcceptedRow{"One", "1", 1},
                      AcceptedRow{"Hundred", "100", 100}, AcceptedRow{"LeadingBlanks", "   42", 42},
                      AcceptedRow{"PlusSign", "+7", 7}, AcceptedRow{"MinusSign", "-7", -7},
                      AcceptedRow{"BlanksBeforeSign", "  -12", -12},
                      AcceptedRow{"LeadingZeros", "0000000000000000000000042", 42},
                      AcceptedRow{"Largest", "2147483647", std::numeric_limits<std::int32_t>::max()},
                      AcceptedRow{"Smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
                      AcceptedRow{"DollarHex", "$1F", 31}, AcceptedRow{"LowerCaseHex", "0x1f", 31},
                      AcceptedRow{"UpperCaseHexPrefix", "0XFF", 255}, AcceptedRow{"NegativeHex", "-$10", -16},
                      AcceptedRow{"LargestHex", "$7FFFFFFF", std::numeric_limits<std::int32_t>::max()},
                      AcceptedRow{"SmallestHex", "-0x80000000", std::numeric_limits<std::int32_t>::min()}),
    [](const ::testing::TestParamInfo<AcceptedRow> &info) { return std::string(info.param.name); });

struct RejectedRow
{
    const char *name;
    // A std::string rather than a pointer, so that the test can join it directly into the expected
    // message.
    std::string text;

    friend std::ostream &operator<<(std::ostream &out, const RejectedRow &row) { return out << row.name; }
};

class ParseIntRejects : public ::testing::TestWithParam<RejectedRow>
{
};

// The message quotes the whole text as given, blanks and all.
TEST_P(ParseIntRejects, TextWithMessage)
{
    const std::string &text = GetParam().text;
    try {
        solver::ParseInt(text);
        // Reached only when nothing was thrown. An exception of a type other than EConvertError
        // passes the handler and fails the test as well.
        ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const solver::EConvertError &error) {
        // Compared byte for byte, so wording, quotes and the encoding of the umlaut all have to
        // match.
        EXPECT_EQ(std::string(error.what()), "'" + text + "' ist kein gültiger Integerwert");
    }
}

// The range rows sit one step outside the limits on both sides. $FFFFFFFF fits 32 bits but must
// not wrap round to -1. Blanks are allowed only in front, so "1 " and "- 1" fail.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntRejects,
    ::testing::Values(RejectedRow{"Empty", ""}, RejectedRow{"OnlyBlanks", "   "},
                      RejectedRow{"TrailingBlank", "1 "}, RejectedRow{"BlankAfterSign", "- 1"},
                      RejectedRow{"OnlySign", "-"}, RejectedRow{"TwoSigns", "+-1"},
                      RejectedRow{"LeadingTab", "\t1"}, RejectedRow{"DecimalComma", "1,0"},
                      RejectedRow{"DecimalPoint", "1.0"}, RejectedRow{"Exponent", "1E2"},
                      RejectedRow{"Letters", "abc"}, RejectedRow{"HexDigitsWithoutPrefix", "1F"},
                      RejectedRow{"DollarAlone", "$"}, RejectedRow{"HexPrefixAlone", "0x"},
                      RejectedRow{"BadHexDigit", "$1G"}, RejectedRow{"AboveLargest", "2147483648"},
                      RejectedRow{"BelowSmallest", "-2147483649"},
                      RejectedRow{"FarAboveLargest", "99999999999999999999999"},
                      RejectedRow{"HexAboveLargest", "$80000000"}, RejectedRow{"HexDoesNotWrap", "$FFFFFFFF"},
                      RejectedRow{"Umlaut", "1ä"}, RejectedRow{"FullWidthDigit", "\xEF\xBC\x91"}),
    [](const ::testing::TestParamInfo<RejectedRow> &info) { return std::string(info.param.name); });

TEST(FormatInt, WritesPlainDecimalDigits)
{
    EXPECT_EQ(solver::FormatInt(0), "0");
    EXPECT_EQ(solver::FormatInt(100), "100");
    EXPECT_EQ(solver::FormatInt(-7), "-7");
    EXPECT_EQ(solver::FormatInt(1234567), "1234567");
    // The smallest value has no positive counterpart in 32 bits, so negating it before writing the
    // digits would overflow.
    EXPECT_EQ(solver::FormatInt(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

TEST(FormatInt, RoundTripsThroughParseIntForEveryPosition)
{
    // Both ends are included, so the loop covers one, two and three digits.
    for (std::int32_t position = 0; position <= 100; ++position)
        EXPECT_EQ(solver::ParseInt(solver::FormatInt(position)), position);
}

} // namespace
