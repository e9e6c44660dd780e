// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Conversions between numbers and the texts the window shows.
// Texts are UTF-8 std::strings; numbers use the hyphen-minus for negatives,
// no plus sign and no grouping of thousands.
namespace solver {

// The decimal separator placed by FormatFixed: one byte, '.' until it is
// set; '\0' means no separator at all. Texts made before a change keep the
// separator they were made with.
char DecimalMark();
void SetDecimalMark(char mark);

// A display setting for FormatFixed: at most `precision` significant digits,
// exactly `digits` places after the separator.
struct FixedSetting
{
    int precision;
    int digits;
};
inline constexpr FixedSetting FixedP2D4{2, 4};
inline constexpr FixedSetting FixedP4D2{4, 2};

// The decimal digits of the value, "-" before a negative one.
std::string FormatInt(std::int32_t value);

// The fixed-point text: "-" for a negative rounded value, the integer part,
// then DecimalMark() (left out when it is '\0') and exactly `digits` places.
// Precision is clamped into 2..18 and digits into 0..18. The value's exact
// decimal expansion is first rounded to 18 significant digits (ties to
// even); those are then cut to min(precision, places up to the last shown
// decimal) digits, where the first dropped digit alone decides and "5" to
// "9" round up. A value that rounds to zero is written without a sign.
// A value with more integer digits than precision is written as
// d[<mark>ddd]E<exponent>; infinities give "INF"/"-INF", NaN "NAN".
std::string FormatFixed(long double value, int precision, int digits);
inline std::string FormatFixed(long double value, FixedSetting setting)
{
    return FormatFixed(value, setting.precision, setting.digits);
}

} // namespace solver
