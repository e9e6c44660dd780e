// SPDX-License-Identifier: MIT
#include "solver/numbertext.h"

#include "solver/significantdigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace solver {

namespace {

// Shared by every number text of the process. With '\0' layOut writes no separator at all.
char decimalMark = '.';

// Markers for RoundedValue::exponent, far outside the decimal exponents a finite long double
// reaches (roughly 4950 either way).
constexpr std::int16_t InfinityExponent = 32767;
constexpr std::int16_t NaNExponent = -32768;

// A value rounded for display as 0.d1d2...dn x 10^exponent, without the
// heap: FormatFixed runs for every number the window shows, and 18 digits
// do not fit into a short-string buffer.
struct RoundedValue
{
    // Places the decimal point: 12.5 is "125" with exponent 2, and 0.05 is "5" with exponent -1.
    int exponent = 0;
    bool negative = false;
    // Length 0 with exponent 0 stands for zero.
    int length = 0;
    char digits[SignificantDigitCount + 1] = {};
};

// Cuts the digits to the requested precision and places, rounding the magnitude half up. Whatever
// rounds to nothing returns the untouched result, so it shows as zero without a minus sign.
RoundedValue roundForDisplay(long double value, int precision, int digits)
{
    RoundedValue result;
    if (std::isnan(value)) {
        result.exponent = NaNExponent;
        return result;
    }
    if (std::isinf(value)) {
        result.exponent = InfinityExponent;
        result.negative = value < 0;
        return result;
    }
    if (value == 0)
        return result;

    // layOut clamps both values the same way; the two must agree, or the digits kept here would
    // not match the places laid out there.
    precision = std::clamp(precision, 2, SignificantDigitCount);
    digits = std::clamp(digits, 0, SignificantDigitCount);

    char *s = result.digits;
    int exponent = SignificantDigits(std::fabs(value), s);
    // Counts the digits down to the last shown place: 12.345 with two places keeps 2 + 2 = 4. At 0
    // no digit is kept, but the first can still round up; below 0 the value is too small even for
    // that.
    int kept = exponent + digits;
    if (kept < 0)
        return result;
    kept = std::min(kept, precision);
    if (kept < SignificantDigitCount && s[kept] >= '5') {
        // The first dropped digit alone decides, so a dropped "5" always
        // rounds the magnitude up.
        int i = kept - 1;
        while (i >= 0 && s[i] == '9')
            --i;
        // No digit was left to take the carry. 9.99 with one place becomes "1" with exponent 2,
        // shown as 10.0; 0.05 with one place becomes 0.1.
        if (i < 0) {
            s[0] = '1';
            kept = 1;
            ++exponent;
        } else {
            ++s[i];
            kept = i + 1; // the carried places became zeros, dropped below
        }
    }
    while (kept > 0 && s[kept - 1] == '0')
        --kept;
    // For example -0.04 with one place, which shows as 0.0.
    if (kept == 0)
        return result;
    result.length = kept;
    result.exponent = exponent;
    result.negative = value < 0;
    return result;
}

// Lays out a rounded value; `out` has room for any result (at most 18
// integer digits, 18 places, sign and separator; or the scientific form).
char *layOut(const RoundedValue &value, int precision, int digits, char *out)
{
    if (value.exponent == NaNExponent)
        return std::copy_n("NAN", 3, out);
    if (value.negative)
        *out++ = '-';
    if (value.exponent == InfinityExponent)
        return std::copy_n("INF", 3, out);

    precision = std::clamp(precision, 2, SignificantDigitCount);
    digits = std::clamp(digits, 0, SignificantDigitCount);
    const char *s = value.digits;
    const int length = value.length;

    // Too many integer digits for the precision, so the scientific form is used: 1234 at precision
    // 2 gives 1.2E3. The exponent drops by one because a digit now stands before the mark.
    if (value.exponent > precision) {
        *out++ = s[0];
        if (length > 1) {
            if (decimalMark != '\0')
                *out++ = decimalMark;
            out = std::copy(s + 1, s + length, out);
        }
        *out++ = 'E';
        return std::to_chars(out, out + 8, value.exponent - 1).ptr;
    }

    int used = 0;
    if (value.exponent <= 0) {
        *out++ = '0';
    } else {
        // Trailing zeros were dropped in rounding and are put back here: 1200 is "12" with
        // exponent 4, so two zeros follow.
        used = std::min(value.exponent, length);
        out = std::copy(s, s + used, out);
        out = std::fill_n(out, value.exponent - used, '0');
    }
    if (digits == 0)
        return out;
    if (decimalMark != '\0')
        *out++ = decimalMark;
    int places = 0;
    if (value.exponent < 0) {
        // Zeros between the mark and the first digit: 0.05 with three places gets one, then the 5,
        // then one zero of padding, giving 0.050.
        places = std::min(-value.exponent, digits);
        out = std::fill_n(out, places, '0');
    }
    // k <= E + digits keeps the digit string inside the shown places.
    const int rest = std::min(length - used, digits - places);
    out = std::copy(s + used, s + used + rest, out);
    return std::fill_n(out, digits - places - rest, '0');
}

} // namespace

char DecimalMark()
{
    return decimalMark;
}

void SetDecimalMark(char mark)
{
    decimalMark = mark;
}

std::string FormatInt(std::int32_t value)
{
    char text[16];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

std::string FormatFixed(long double value, int precision, int digits)
{
    char text[64];
    // Both steps must get the same precision and places. The text is not terminated, so its length
    // comes from the returned end.
    const char *const end = layOut(roundForDisplay(value, precision, digits), precision, digits, text);
    return std::string(text, std::size_t(end - text));
}

} // namespace solver
