// SPDX-License-Identifier: MIT
// Any double, any precision from -5 to 25, any digits from 0 to 18 and each
// separator: FormatFixed must give the same text as the reference below,
// which works on the double's exact decimal expansion. The reference is
// deliberately slow and plain: a big integer in base 10^9 produces every
// decimal digit, and the display rounding is done on those digits by place.
#include "solver/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// 0.digits x 10^exponent; no digits for zero.
struct Decimal
{
    std::string digits;
    int exponent = 0;
};

// Little-endian limbs of 10^9.
using BigNumber = std::vector<std::uint32_t>;
constexpr std::uint64_t kLimb = 1000000000;

void multiply(BigNumber &number, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (auto &limb : number) {
        const std::uint64_t product = std::uint64_t(limb) * factor + carry;
        limb = std::uint32_t(product % kLimb);
        carry = product / kLimb;
    }
    while (carry != 0) {
        number.push_back(std::uint32_t(carry % kLimb));
        carry /= kLimb;
    }
}

std::string toDigits(const BigNumber &number)
{
    std::string text = std::to_string(number.back());
    for (auto limb = number.rbegin() + 1; limb != number.rend(); ++limb) {
        char part[10];
        std::snprintf(part, sizeof part, "%09u", unsigned(*limb));
        text += part;
    }
    return text;
}

// |value| = mantissa x 2^power exactly; for power < 0 that is
// mantissa x 5^-power / 10^-power, an integer with the point moved.
Decimal exactExpansion(double magnitude)
{
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int field = int((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    int power = -1074;
    if (field != 0) {
        mantissa |= std::uint64_t(1) << 52;
        power = field - 1075;
    }
    BigNumber number{std::uint32_t(mantissa % kLimb), std::uint32_t(mantissa / kLimb % kLimb),
                     std::uint32_t(mantissa / kLimb / kLimb)};
    while (number.size() > 1 && number.back() == 0)
        number.pop_back();
    for (int left = power; left > 0; left -= std::min(left, 29))
        multiply(number, std::uint32_t(1) << std::min(left, 29));
    for (int left = -power; left > 0; left -= std::min(left, 13)) {
        std::uint32_t factor = 1;
        for (int i = 0; i < std::min(left, 13); ++i)
            factor *= 5;
        multiply(number, factor);
    }
    Decimal result;
    result.digits = toDigits(number);
    result.exponent = int(result.digits.size()) - std::max(0, -power);
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    return result;
}

// Adds one unit in the last place of a digit string; all nines become "1"
// and move the point one place to the right.
void roundUp(Decimal &number)
{
    auto at = number.digits.find_last_not_of('9');
    if (at == std::string::npos) {
        number.digits = "1";
        ++number.exponent;
        return;
    }
    ++number.digits[at];
    number.digits.erase(at + 1);
}

// To nearest, ties to even, at 18 significant digits.
Decimal roundToEighteen(Decimal number)
{
    if (number.digits.size() <= 18)
        return number;
    const char next = number.digits[18];
    const bool beyondHalf = number.digits.find_first_not_of('0', 19) != std::string::npos;
    const bool lastOdd = (number.digits[17] - '0') % 2 == 1;
    const bool up = next > '5' || (next == '5' && (beyondHalf || lastOdd));
    number.digits.erase(18);
    if (up)
        roundUp(number);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    return number;
}

// Keeps the significant digits down to the last shown place, at most
// `precision` of them; the first dropped digit alone decides, 5 rounds up.
Decimal roundForDisplay(Decimal number, int precision, int digits)
{
    const int kept = std::min(number.exponent + digits, precision);
    if (number.exponent + digits < 0 || kept >= int(number.digits.size()))
        return number.exponent + digits < 0 ? Decimal{} : number;
    const bool up = number.digits[std::size_t(kept)] >= '5';
    number.digits.erase(std::size_t(kept));
    if (up)
        roundUp(number);
    number.digits.erase(std::min(number.digits.size(), number.digits.find_last_not_of('0') + 1));
    if (number.digits.empty())
        number.exponent = 0;
    return number;
}

// The digit at a decimal place: place 1 is the first before the point,
// place 0 the first after it, -1 the second after it, and so on.
char digitAtPlace(const Decimal &number, int place)
{
    const int index = number.exponent - place;
    return index >= 0 && index < int(number.digits.size()) ? number.digits[std::size_t(index)] : '0';
}

std::string referenceText(double value, int precision, int digits, char mark)
{
    if (std::isnan(value))
        return "NAN";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value))
        return sign + "INF";
    precision = std::clamp(precision, 2, 18);

    Decimal shown;
    if (value != 0)
        shown = roundForDisplay(roundToEighteen(exactExpansion(std::fabs(value))), precision, digits);
    std::string text = shown.digits.empty() ? "" : sign;
    const std::string separator = mark == '\0' ? "" : std::string(1, mark);

    if (shown.exponent > precision) {
        text += shown.digits[0];
        if (shown.digits.size() > 1)
            text += separator + shown.digits.substr(1);
        return text + "E" + std::to_string(shown.exponent - 1);
    }
    if (shown.exponent <= 0)
        text += '0';
    for (int place = shown.exponent; place >= 1; --place)
        text += digitAtPlace(shown, place);
    if (digits > 0)
        text += separator;
    for (int place = 0; place > -digits; --place)
        text += digitAtPlace(shown, place);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    double value;
    if (size < sizeof value + 3)
        return 0;
    std::memcpy(&value, data, sizeof value);
    const int precision = -5 + data[8] % 31;
    const int digits = data[9] % 19;
    const char mark = ",.\0"[data[10] % 3];

    solver::DecimalMark = mark;
    const std::string actual = solver::FormatFixed(value, precision, digits);
    const std::string expected = referenceText(value, precision, digits, mark);
    if (actual != expected) {
        std::fprintf(stderr, "FormatFixed(%a = %.25g, %d, %d) with mark %d: \"%s\", expected \"%s\"\n",
                     value, value, precision, digits, mark, actual.c_str(), expected.c_str());
        std::abort();
    }
    return 0;
}
