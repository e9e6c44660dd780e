// SPDX-License-Identifier: MIT
#include "platform/decimalmark.h"
#include "platform/floatingpoint.h"
#include "solver/numbertext.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace {

#if defined(__x86_64__) || defined(__i386__)

// Starts each test from a deliberately wrong x87 state (double precision,
// rounding toward zero) and puts the original control word back afterwards.
class FloatingPointSetUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _FPU_GETCW(saved);
        fpu_control_t wrong = (saved & ~(_FPU_EXTENDED | _FPU_RC_ZERO)) | _FPU_DOUBLE | _FPU_RC_ZERO;
        _FPU_SETCW(wrong);
        savedRounding = std::fegetround();
        std::fesetround(FE_UPWARD);
    }
    void TearDown() override
    {
        _FPU_SETCW(saved);
        std::fesetround(savedRounding);
    }

    static fpu_control_t controlWord()
    {
        fpu_control_t word;
        _FPU_GETCW(word);
        return word;
    }

private:
    fpu_control_t saved = 0;
    int savedRounding = FE_TONEAREST;
};

TEST_F(FloatingPointSetUp, SelectsExtendedPrecisionAndRoundingToNearest)
{
    ASSERT_NE(controlWord() & _FPU_EXTENDED, _FPU_EXTENDED) << "the fixture did not change the precision";
    setUpFloatingPoint();
    EXPECT_EQ(controlWord() & _FPU_EXTENDED, _FPU_EXTENDED);
    EXPECT_EQ(controlWord() & _FPU_RC_ZERO, _FPU_RC_NEAREST);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

// The control word is what decides, but the arithmetic is what the solver
// relies on: 1 + 2^-63 exists only with a 64-bit significand, and 1 + 2^-64
// is a tie that rounding to nearest sends to the even neighbour 1.
TEST_F(FloatingPointSetUp, ExtendedArithmeticBehavesAsTheSolverExpects)
{
    setUpFloatingPoint();
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-63L;
    EXPECT_NE(one + tiny, one);
    volatile long double tie = 0x1p-64L;
    EXPECT_EQ(one + tie, one);
    volatile long double third = one / 3.0L;
    EXPECT_EQ(static_cast<double>(third), 1.0 / 3.0);
}

#endif

// Pins LC_ALL for one test and restores the environment afterwards.
class LocalePinned : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const char *value = std::getenv("LC_ALL"))
            saved = value;
        savedMark = solver::DecimalMark;
    }
    void TearDown() override
    {
        if (saved)
            setenv("LC_ALL", saved->c_str(), 1);
        else
            unsetenv("LC_ALL");
        solver::DecimalMark = savedMark;
    }

    static char markFor(const char *locale)
    {
        setenv("LC_ALL", locale, 1);
        return decimalMarkFromLocale();
    }

private:
    std::optional<std::string> saved;
    char savedMark = '.';
};

struct LocaleRow
{
    const char *name;
    const char *locale;
    char mark;

    friend std::ostream &operator<<(std::ostream &out, const LocaleRow &row) { return out << row.name; }
};

class DecimalMarkFromLocale : public LocalePinned, public ::testing::WithParamInterface<LocaleRow>
{};

TEST_P(DecimalMarkFromLocale, IsTheOneByteSeparatorOrFullStop)
{
    EXPECT_EQ(markFor(GetParam().locale), GetParam().mark);
}

// ps_AF writes its decimal separator as a two-byte UTF-8 character.
INSTANTIATE_TEST_SUITE_P(
    Locales, DecimalMarkFromLocale,
    ::testing::Values(LocaleRow{"German", "de_DE.UTF-8", ','}, LocaleRow{"C", "C", '.'},
                      LocaleRow{"AmericanEnglish", "en_US.UTF-8", '.'}, LocaleRow{"French", "fr_FR.UTF-8", ','},
                      LocaleRow{"MultiByteSeparator", "ps_AF.UTF-8", '.'},
                      LocaleRow{"UnknownLocale", "xx_NOWHERE.UTF-8", '.'}),
    [](const ::testing::TestParamInfo<LocaleRow> &info) { return std::string(info.param.name); });

TEST_F(LocalePinned, LoadDecimalMarkChangesTheNumberTexts)
{
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    loadDecimalMark();
    EXPECT_EQ(solver::FormatFixed(2.5, solver::FixedP4D2), "2,50");
    setenv("LC_ALL", "C", 1);
    loadDecimalMark();
    EXPECT_EQ(solver::FormatFixed(2.5, solver::FixedP4D2), "2.50");
}

} // namespace
