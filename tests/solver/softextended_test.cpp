// SPDX-License-Identifier: MIT
// The MPFR path of the extended format against the x87 unit: the five
// operations of the arithmetic (+, -, *, /, square root) and the narrowing
// to double must give the same bits on both, for over a million seeded
// operand pairs: random 64-bit significands, exact ties and the values next
// to them, quotients and roots close to a tie, signed zeros, and the
// magnitudes the solver meets.
//
// Range covered: operands and results between 2^-140 and 2^140 in
// magnitude, and zero. The extended format's subnormals and its overflow lie
// far outside it; the solver's values (zero, or between 2^-80 and 2^14) lie
// well inside.

#include "solver/softextended.h"

#include "solver/environment.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>

namespace {

using solver::SoftExtended;

// An extended value given exactly as the sum of two doubles (the upper 53
// and the lower 11 bits of its significand), so both implementations can be
// handed the very same number through their public interface.
struct Value
{
    double high;
    double low;
};

Value split(long double value)
{
    const double high = static_cast<double>(value);
    if (!std::isfinite(high))
        return {high, 0.0};
    return {high, static_cast<double>(value - static_cast<long double>(high))};
}

Value split(const SoftExtended &value)
{
    const double high = static_cast<double>(value);
    if (!std::isfinite(high))
        return {high, 0.0};
    return {high, static_cast<double>(value - SoftExtended(high))};
}

long double hardware(const Value &value)
{
    return static_cast<long double>(value.high) + static_cast<long double>(value.low);
}

SoftExtended software(const Value &value)
{
    return SoftExtended(value.high) + SoftExtended(value.low);
}

std::uint64_t bitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

bool sameBits(const Value &left, const Value &right)
{
    return bitsOf(left.high) == bitsOf(right.high) && bitsOf(left.low) == bitsOf(right.low);
}

std::string describe(long double value)
{
    std::ostringstream text;
    text << std::hexfloat << value;
    return text.str();
}

// The extended value significand * 2^(exponent - 63), negated on request.
long double extended(std::uint64_t significand, int exponent, bool negative = false)
{
    const long double value = std::ldexp(static_cast<long double>(significand), exponent - 63);
    return negative ? -value : value;
}

// Runs every operation on x and y with both implementations and counts
// disagreements, reporting the first few.
class Comparison
{
public:
    void check(long double x, long double y)
    {
        const Value xs = split(x);
        const Value ys = split(y);
        // The operands themselves must survive the hand-over exactly.
        ASSERT_EQ(hardware(xs), x) << describe(x);
        ASSERT_EQ(hardware(ys), y) << describe(y);
        const long double hx = hardware(xs);
        const long double hy = hardware(ys);
        const SoftExtended sx = software(xs);
        const SoftExtended sy = software(ys);

        compare("+", x, y, split(hx + hy), split(sx + sy));
        compare("-", x, y, split(hx - hy), split(sx - sy));
        compare("*", x, y, split(hx * hy), split(sx * sy));
        if (y != 0)
            compare("/", x, y, split(hx / hy), split(sx / sy));
        if (x >= 0) // -0 included: its root is -0
            compare("sqrt", x, y, split(std::sqrt(hx)), split(solver::SquareRoot(sx)));
        compare("negate", x, y, split(-hx), split(-sx));
        ++pairs;
    }

    long pairs = 0;
    long failures = 0;

private:
    void compare(const char *operation, long double x, long double y, const Value &expected,
                 const Value &actual)
    {
        if (sameBits(expected, actual))
            return;
        if (++failures <= 10)
            ADD_FAILURE() << operation << " of " << describe(x) << " and " << describe(y) << ": x87 gives "
                          << std::hexfloat << expected.high << " + " << expected.low << ", MPFR "
                          << actual.high << " + " << actual.low;
    }
};

class SoftExtendedAgainstX87 : public ::testing::Test
{
protected:
    void SetUp() override { solver::SetUpFloatingPoint(); }

    static constexpr std::uint64_t TopBit = std::uint64_t(1) << 63;
    std::mt19937_64 random{20240611};

    std::uint64_t significand() { return random() | TopBit; }
    int exponent(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool coin() { return random() & 1; }
    // An odd integer of exactly `bits` bits.
    std::uint64_t oddOfWidth(int bits)
    {
        const std::uint64_t top = std::uint64_t(1) << (bits - 1);
        return (random() & (top - 1)) | top | 1;
    }
};

constexpr long PairsPerKind = 1 << 17; // eight kinds: 1,048,576 pairs

TEST_F(SoftExtendedAgainstX87, AgreeOnEveryOperation)
{
    Comparison comparison;
    for (long i = 0; i < PairsPerKind && !HasFatalFailure(); ++i) {
        // Random values whose exponents overlap, so sums round.
        comparison.check(extended(significand(), exponent(-66, 66), coin()),
                         extended(significand(), exponent(-66, 66), coin()));

        // Sums that land exactly halfway between two extended neighbours,
        // and the sums one step of the smaller operand away from that.
        {
            const int e = exponent(-60, 60);
            const long double x = extended(significand(), e, false);
            // x lies in [2^e, 2^(e+1)), its last bit is worth 2^(e-63).
            const std::uint64_t odd = oddOfWidth(exponent(1, 8));
            const long double y = std::ldexp(static_cast<long double>(odd), e - 64);
            comparison.check(x, coin() ? y : -y);
            const long double nudge = std::ldexp(1.0L, e - 64 - 20);
            comparison.check(x, y + nudge);
            comparison.check(x, y - nudge);
        }

        // Products of odd integers that are exact ties for the extended
        // format (65 bits) or for the narrowing to double (54 bits), scaled.
        {
            const int widthX = exponent(2, 63);
            const int target = coin() ? 65 : 54;
            const int widthY = std::max(1, std::min(64, target + 1 - widthX));
            const std::uint64_t x = oddOfWidth(widthX);
            const std::uint64_t y = oddOfWidth(widthY);
            comparison.check(std::ldexp(static_cast<long double>(x), exponent(-40, 0)),
                             std::ldexp(static_cast<long double>(y), exponent(-40, 0)));
            comparison.check(std::ldexp(static_cast<long double>(x + 2), exponent(-40, 0)),
                             std::ldexp(static_cast<long double>(y), exponent(-40, 0)));
        }

        // Quotients and square roots within an ulp or two of a tie: the
        // dividend is y times (t + half an ulp of t), the radicand (t + half
        // an ulp)^2, each rounded once or twice on the way.
        {
            const long double t = extended(significand(), exponent(-30, 30));
            const long double halfUlp = std::ldexp(std::fabs(t), -64);
            const long double y = extended(significand(), exponent(-30, 30), coin());
            comparison.check(y * t + y * halfUlp, y);
            comparison.check(t * t + 2.0L * t * halfUlp, y);
        }

        // Values whose narrowing to double is a tie (the lower 11 bits of the
        // significand are 10000000000) or one step beside it.
        {
            const std::uint64_t upper = significand() & ~std::uint64_t(0x7FF);
            const std::uint64_t lower[] = {0x400, 0x3FF, 0x401};
            const int e = exponent(-80, 14);
            comparison.check(extended(upper | lower[i % 3], e, coin()), 0.0L);
        }

        // The solver's own operands: whole coefficients, their quotients and
        // halves, and the squares it subtracts from.
        {
            const int a = exponent(1, 100);
            const int b = exponent(0, 100);
            const int c = exponent(0, 100);
            const long double p = static_cast<double>(static_cast<long double>(b) / a);
            const long double q = static_cast<double>(static_cast<long double>(c) / a);
            const long double half = p / 2.0L;
            comparison.check(b, a);
            comparison.check(half * half, q);
            comparison.check(static_cast<double>(half * half - q), half);
        }
    }
    EXPECT_EQ(comparison.failures, 0);
    EXPECT_GE(comparison.pairs, 1000000);
}

// Zeros of both signs through every operation, with each other and with
// ordinary numbers: +0 + -0 = +0, -0 - +0 = -0, -0 * 5 = -0, sqrt(-0) = -0.
TEST_F(SoftExtendedAgainstX87, KeepTheSignOfZero)
{
    Comparison comparison;
    const long double values[] = {0.0L, -0.0L, 1.0L, -1.0L, 5.0L, 0x1p-70L, -0x1.8p13L};
    for (const long double x : values)
        for (const long double y : values)
            comparison.check(x, y);
    EXPECT_EQ(comparison.failures, 0);

    EXPECT_TRUE(std::signbit(static_cast<double>(SoftExtended(-0.0) - SoftExtended(0.0))));
    EXPECT_FALSE(std::signbit(static_cast<double>(SoftExtended(-0.0) + SoftExtended(0.0))));
    EXPECT_TRUE(std::signbit(static_cast<double>(-SoftExtended(0))));
    EXPECT_TRUE(std::signbit(static_cast<double>(solver::SquareRoot(SoftExtended(-0.0)))));
}

// Widening is exact: every 32-bit integer and every double keeps its value.
TEST_F(SoftExtendedAgainstX87, WidenExactly)
{
    for (const std::int32_t whole : {0, 1, -1, 100, 2147483647, -2147483647 - 1})
        EXPECT_EQ(static_cast<double>(SoftExtended(whole)), static_cast<double>(whole));
    for (int i = 0; i < 1000; ++i) {
        double value;
        const std::uint64_t bits =
            (random() & ~(std::uint64_t(0x7FF) << 52)) | (std::uint64_t(exponent(1, 2046)) << 52);
        std::memcpy(&value, &bits, sizeof value);
        EXPECT_EQ(bitsOf(static_cast<double>(SoftExtended(value))), bits);
    }
}

} // namespace
