// SPDX-License-Identifier: MIT
#include "solver/environment.h"
#include "solver/numbertext.h"

#include <cfenv>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

#if defined(__x86_64__) || defined(__i386__)

// The x87 control word itself: precision control in bits 8 and 9,
// rounding control in bits 10 and 11.
using ControlWord = unsigned short;
constexpr ControlWord PrecisionBits = 0x0300;
constexpr ControlWord ExtendedPrecision = 0x0300;
constexpr ControlWord DoublePrecision = 0x0200;
constexpr ControlWord RoundingBits = 0x0C00;
constexpr ControlWord RoundToNearest = 0x0000;
constexpr ControlWord RoundTowardZero = 0x0C00;

ControlWord controlWord()
{
    ControlWord word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}
void setControlWord(ControlWord word)
{
    __asm__ volatile("fldcw %0" : : "m"(word));
}
bool isExtendedPrecision(ControlWord word)
{
    return (word & PrecisionBits) == ExtendedPrecision;
}
bool roundsToNearest(ControlWord word)
{
    return (word & RoundingBits) == RoundToNearest;
}
ControlWord wrongControlWord(ControlWord word)
{
    return ControlWord((word & ~(PrecisionBits | RoundingBits)) | DoublePrecision | RoundTowardZero);
}

// Starts each test from a deliberately wrong x87 state (double precision,
// rounding toward zero) and puts the original control word back afterwards.
class FloatingPointSetUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = controlWord();
        setControlWord(wrongControlWord(saved));
        savedRounding = std::fegetround();
        std::fesetround(FE_UPWARD);
    }
    void TearDown() override
    {
        setControlWord(saved);
        std::fesetround(savedRounding);
    }

private:
    ControlWord saved = 0;
    int savedRounding = FE_TONEAREST;
};

TEST_F(FloatingPointSetUp, SelectsExtendedPrecisionAndRoundingToNearest)
{
    ASSERT_FALSE(isExtendedPrecision(controlWord())) << "the fixture did not change the precision";
    solver::SetUpFloatingPoint();
    EXPECT_TRUE(isExtendedPrecision(controlWord()));
    EXPECT_TRUE(roundsToNearest(controlWord()));
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

// The control word is what decides, but the arithmetic is what the solver
// relies on: 1 + 2^-63 exists only with a 64-bit significand, and 1 + 2^-64
// is a tie that rounding to nearest sends to the even neighbour 1.
TEST_F(FloatingPointSetUp, ExtendedArithmeticBehavesAsTheSolverExpects)
{
    solver::SetUpFloatingPoint();
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-63L;
    EXPECT_NE(one + tiny, one);
    volatile long double tie = 0x1p-64L;
    EXPECT_EQ(one + tie, one);
    volatile long double third = one / 3.0L;
    EXPECT_EQ(static_cast<double>(third), 1.0 / 3.0);
}

#endif

// Restores the decimal mark after a test that loads it.
class MarkKept : public ::testing::Test
{
protected:
    void SetUp() override { savedMark = solver::DecimalMark(); }
    void TearDown() override { solver::SetDecimalMark(savedMark); }

private:
    char savedMark = '.';
};

#if defined(_WIN32)

// Windows reads the user's default locale, which the test cannot switch;
// the run names the mark it expects (under Wine the locale follows LANG).
TEST_F(MarkKept, IsTheUsersDecimalSymbol)
{
    const char *expected = std::getenv("QUADRATIK_EXPECTED_DECIMAL_MARK");
    if (!expected || std::string(expected).size() != 1)
        GTEST_SKIP() << "QUADRATIK_EXPECTED_DECIMAL_MARK names no mark";
    EXPECT_EQ(solver::DecimalMarkFromLocale(), expected[0]);
    solver::LoadDecimalMark();
    EXPECT_EQ(solver::FormatFixed(2.5, solver::FixedP4D2), std::string("2") + expected[0] + "50");
}

#else

// Pins LC_ALL for one test and restores the environment afterwards.
class LocalePinned : public MarkKept
{
protected:
    void SetUp() override
    {
        MarkKept::SetUp();
        if (const char *value = std::getenv("LC_ALL"))
            saved = value;
    }
    void TearDown() override
    {
        if (saved)
            setenv("LC_ALL", saved->c_str(), 1);
        else
            unsetenv("LC_ALL");
        MarkKept::TearDown();
    }

    static char markFor(const char *locale)
    {
        setenv("LC_ALL", locale, 1);
        return solver::DecimalMarkFromLocale();
    }

private:
    std::optional<std::string> saved;
};

struct LocaleRow
{
    const char *name;
    const char *locale;
    char mark;

    friend std::ostream &operator<<(std::ostream &out, const LocaleRow &row) { return out << row.name; }
};

class DecimalMarkFromLocale : public LocalePinned, public ::testing::WithParamInterface<LocaleRow>
{
};

TEST_P(DecimalMarkFromLocale, IsTheOneByteSeparatorOrFullStop)
{
    EXPECT_EQ(markFor(GetParam().locale), GetParam().mark);
}

// ps_AF writes its decimal separator as a two-byte UTF-8 character.
INSTANTIATE_TEST_SUITE_P(Locales, DecimalMarkFromLocale,
                         ::testing::Values(LocaleRow{"German", "de_DE.UTF-8", ','}, LocaleRow{"C", "C", '.'},
                                           LocaleRow{"AmericanEnglish", "en_US.UTF-8", '.'},
                                           LocaleRow{"French", "fr_FR.UTF-8", ','},
                                           LocaleRow{"MultiByteSeparator", "ps_AF.UTF-8", '.'},
                                           LocaleRow{"UnknownLocale", "xx_NOWHERE.UTF-8", '.'}),
                         [](const ::testing::TestParamInfo<LocaleRow> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(LocalePinned, LoadDecimalMarkChangesTheNumberTexts)
{
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    solver::LoadDecimalMark();
    EXPECT_EQ(solver::FormatFixed(2.5, solver::FixedP4D2), "2,50");
    setenv("LC_ALL", "C", 1);
    solver::LoadDecimalMark();
    EXPECT_EQ(solver::FormatFixed(2.5, solver::FixedP4D2), "2.50");
}

#endif

} // namespace
