#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Conversions between numbers and the texts the window shows.
// Texts are UTF-8 std::strings; numbers use the hyphen-minus for negatives,
// no plus sign and no grouping of thousands.
namespace solver {

// The decimal separator placed by FormatFixed: one byte, '.' by default;
// '\0' means no separator at all.
extern char DecimalMark;

// Raised by ParseInt for a text that is not a whole number.
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A display setting for FormatFixed: at most `precision` significant digits,
// exactly `digits` places after the separator.
struct FixedSetting
{
    int precision;
    int digits;
};
inline constexpr FixedSetting FixedP2D4{2, 4};
inline constexpr FixedSetting FixedP4D2{4, 2};

// The value as 0.d1d2...dn x 10^exponent after rounding for display.
struct DecimalDigits
{
    std::int16_t exponent = 0; // 32767 infinity, -32768 NaN
    bool negative = false;
    std::string digitString;   // no leading or trailing '0'; empty for zero
};

std::string FormatInt(std::int32_t value);
// Optional leading blanks, an optional sign and decimal digits; anything
// else throws EConvertError("'<text>' ist kein gültiger Integerwert").
std::int32_t ParseInt(std::string_view text);

DecimalDigits ToDecimalDigits(long double value, int precision, int digits);
std::string FormatFixed(long double value, int precision, int digits);
inline std::string FormatFixed(long double value, FixedSetting setting)
{
    return FormatFixed(value, setting.precision, setting.digits);
}

// Byte-for-byte equality: nothing is trimmed, folded or read as a number.
bool TextEquals(std::string_view left, std::string_view right);

} // namespace solver
