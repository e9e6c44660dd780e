// SPDX-License-Identifier: MIT
#include "tests/solver/decimalreference.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace reference {

namespace {

// A non-negative integer in base 10^9, least significant limb first.
class BigDecimal
{
public:
    explicit BigDecimal(std::uint64_t value)
    {
        while (value != 0) {
            limbs.push_back(std::uint32_t(value % Base));
            value /= Base;
        }
    }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs) {
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = std::uint32_t(product % Base);
            carry = product / Base;
        }
        while (carry != 0) {
            limbs.push_back(std::uint32_t(carry % Base));
            carry /= Base;
        }
    }

    std::string text() const
    {
        std::string result = std::to_string(limbs.back());
        for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            result += std::string(9 - part.size(), '0') + part;
        }
        return result;
    }

private:
    static constexpr std::uint64_t Base = 1000000000;
    std::vector<std::uint32_t> limbs;
};

} // namespace

ExactDecimal Expand(double magnitude)
{
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    // magnitude = mantissa * 2^(binaryExponent - 64), mantissa an integer.
    const auto mantissa = std::uint64_t(std::ldexp(fraction, 64));
    int exponent = binaryExponent - 64;
    BigDecimal number(mantissa);
    int decimalShift = 0;
    for (; exponent > 0; --exponent)
        number.multiply(2);
    for (; exponent < 0; ++exponent) {
        // x * 2^-1 = (x * 5) * 10^-1
        number.multiply(5);
        --decimalShift;
    }
    ExactDecimal result;
    result.digits = number.text();
    result.pointPosition = int(result.digits.size()) + decimalShift;
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    return result;
}

ExactDecimal RoundToEighteen(const ExactDecimal &exact)
{
    if (exact.digits.size() <= 18)
        return exact;
    ExactDecimal result{exact.digits.substr(0, 18), exact.pointPosition};
    const char first = exact.digits[18];
    const bool restZero = exact.digits.find_first_not_of('0', 19) == std::string::npos;
    const bool lastOdd = (result.digits[17] - '0') % 2 == 1;
    const bool up = first > '5' || (first == '5' && (!restZero || lastOdd));
    if (up) {
        int i = 17;
        while (i >= 0 && result.digits[i] == '9')
            result.digits[i--] = '0';
        if (i < 0) {
            result.digits.insert(result.digits.begin(), '1');
            result.digits.pop_back();
            ++result.pointPosition;
        } else {
            ++result.digits[i];
        }
    }
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    return result;
}

std::string FormatFixed(const ExactDecimal &eighteen, bool negative, int precision, int digits, char mark)
{
    precision = std::clamp(precision, 2, 18);

    // place -> digit, where the digit stands for digit * 10^place.
    std::map<int, int, std::greater<>> places;
    for (int i = 0; i < int(eighteen.digits.size()); ++i)
        places[eighteen.pointPosition - 1 - i] = eighteen.digits[i] - '0';

    if (!places.empty()) {
        // The lowest kept place: the last one shown, or the precision-th
        // significant one if that comes earlier.
        const int highest = places.begin()->first;
        const int lowest = std::max(-digits, highest - precision + 1);
        const auto dropped = places.find(lowest - 1);
        const bool up = dropped != places.end() && dropped->second >= 5;
        places.erase(places.upper_bound(lowest), places.end());
        if (up) {
            int place = lowest;
            while (places[place] == 9)
                places[place++] = 0;
            ++places[place];
        }
        std::erase_if(places, [](const auto &entry) { return entry.second == 0; });
    }

    std::string text = negative && !places.empty() ? "-" : "";
    const int highest = places.empty() ? 0 : places.begin()->first;
    const int integerDigits = highest + 1;
    const auto digitAt = [&](int place) {
        const auto found = places.find(place);
        return char('0' + (found == places.end() ? 0 : found->second));
    };

    if (integerDigits > precision) {
        text += digitAt(highest);
        const int lowestNonZero = places.rbegin()->first;
        if (lowestNonZero < highest) {
            if (mark != '\0')
                text += mark;
            for (int place = highest - 1; place >= lowestNonZero; --place)
                text += digitAt(place);
        }
        return text + "E" + std::to_string(highest);
    }

    for (int place = std::max(highest, 0); place >= 0; --place)
        text += digitAt(place);
    if (digits > 0 && mark != '\0')
        text += mark;
    for (int place = -1; place >= -digits; --place)
        text += digitAt(place);
    return text;
}

std::string FormatFixed(double value, int precision, int digits, char mark)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    const ExactDecimal eighteen = value == 0 ? ExactDecimal{} : RoundToEighteen(Expand(std::fabs(value)));
    return FormatFixed(eighteen, std::signbit(value), precision, digits, mark);
}

} // namespace reference
