// SPDX-License-Identifier: MIT
#include "tests/solver/decimalreference.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace reference {

namespace {

// A non-negative integer in base 10^9, least significant limb first.
class BigDecimal
{
public:
    // Splits the value into limbs by repeated division: 5000000003 becomes the limbs 3 and 5. A
    // zero value would leave no limbs at all, while text() reads the last one, so the value must
    // not be zero.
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
            // A limb below 10^9 times a 32-bit factor, plus the carry, stays below 2^64, so the
            // product cannot overflow.
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = std::uint32_t(product % Base);
            carry = product / Base;
        }
        // The final carry may itself reach Base when the factor is large, so it is split into as
        // many limbs as it needs.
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
            // Lower limbs are padded to nine digits because their leading zeros count: the limbs 3
            // and 5 must give 5000000003, not 53.
            result += std::string(9 - part.size(), '0') + part;
        }
        return result;
    }

private:
    // The largest power of ten that fits a 32-bit limb. The padding width of 9 in text() depends
    // on it.
    static constexpr std::uint64_t Base = 1000000000;
    std::vector<std::uint32_t> limbs;
};

// Digits indexed by their decimal place: digit(place) stands for
// digit * 10^place, and every place outside the ones held is 0. They are
// held for a run of places from top downwards, which grows as digits are
// set beyond it.
class Places
{
public:
    // In 0.digits x 10^pointPosition the first digit stands one place below pointPosition: 0.125
    // has pointPosition 0, so its 1 is at place -1. Without digits every place simply reads as 0.
    explicit Places(const ExactDecimal &number)
        : m_top(number.pointPosition - 1)
    {
        for (const char digit : number.digits)
            m_digits.push_back(digit - '0');
    }

    int digit(int place) const
    {
        // The index is kept signed so that a place above m_top turns out negative and is caught by
        // the range test.
        const int index = m_top - place;
        return index >= 0 && index < int(m_digits.size()) ? m_digits[std::size_t(index)] : 0;
    }

    void set(int place, int digit)
    {
        if (place > m_top) {
            // Zeros go in at the front and m_top moves with them, so the digits already held keep
            // their places. A carry out of the highest digit takes this path.
            m_digits.insert(m_digits.begin(), std::size_t(place - m_top), 0);
            m_top = place;
        }
        const auto index = std::size_t(m_top - place);
        if (index >= m_digits.size())
            m_digits.resize(index + 1, 0);
        m_digits[index] = digit;
    }

    // Every place below this one becomes 0.
    void dropBelow(int place)
    {
        // The clamp empties the run when the place lies above m_top and keeps the resize from
        // adding digits when it lies below the run.
        m_digits.resize(std::size_t(std::clamp(m_top - place + 1, 0, int(m_digits.size()))));
    }

    bool empty() const
    {
        return std::all_of(m_digits.begin(), m_digits.end(), [](int d) { return d == 0; });
    }

    // The highest and the lowest place with a digit other than 0 (not empty).
    int highest() const
    {
        return m_top
            - int(std::find_if(m_digits.begin(), m_digits.end(), [](int d) { return d != 0; })
                  - m_digits.begin());
    }
    int lowest() const
    {
        return m_top
            - int(m_digits.rend()
                  - std::find_if(m_digits.rbegin(), m_digits.rend(), [](int d) { return d != 0; }) - 1);
    }

private:
    int m_top; // the place of m_digits[0]
    std::vector<int> m_digits;
};

} // namespace

// Turns the binary value into an integer with a decimal shift. For 0.125 the mantissa is 2^63 and
// the exponent -66; multiplying by 5^66 gives 125 followed by 63 zeros, which is 66 digits with a
// shift of -66, hence "125" at pointPosition 0.
ExactDecimal Expand(double magnitude)
{
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    // magnitude = mantissa * 2^(binaryExponent - 64), mantissa an integer.
    const auto mantissa = std::uint64_t(std::ldexp(fraction, 64));
    // The fraction lies in [0.5, 1) and has at most 53 significant bits, so scaling it by 2^64
    // lost nothing.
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
    // The length has to be taken before the trailing zeros go, since they count towards the
    // position of the point.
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
    // An exact tie goes up only from an odd 18th digit; any non-zero digit after the 5 makes it
    // more than a tie.
    const bool up = first > '5' || (first == '5' && (!restZero || lastOdd));
    if (up) {
        int i = 17;
        while (i >= 0 && result.digits[i] == '9')
            result.digits[i--] = '0';
        // All eighteen digits were 9 and are now 0: a leading 1 replaces one zero and the point
        // moves up one place.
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

    Places places(eighteen);
    if (!places.empty()) {
        // The lowest kept place: the last one shown, or the precision-th
        // significant one if that comes earlier.
        const int lowest = std::max(-digits, places.highest() - precision + 1);
        // Only one digit is looked at, and before dropBelow removes it. For 0.125 with precision 2
        // and 4 digits, lowest is -2 and the 5 at place -3 rounds up to 0.13.
        const bool up = places.digit(lowest - 1) >= 5;
        places.dropBelow(lowest);
        if (up) {
            int place = lowest;
            // The carry ends at the latest above the highest digit, where places read as 0: 99.5
            // at precision 2 becomes 100.
            while (places.digit(place) == 9)
                places.set(place++, 0);
            places.set(place, places.digit(place) + 1);
        }
    }

    // The sign is chosen after rounding, so -0.004 with two places loses it.
    std::string text = negative && !places.empty() ? "-" : "";
    const int highest = places.empty() ? 0 : places.highest();
    const int integerDigits = highest + 1;

    // Uses the rounded number: 9999.5 at precision 4 has become 10000, whose five integer digits
    // call for "1E4".
    if (integerDigits > precision) {
        text += char('0' + places.digit(highest));
        const int lowestNonZero = places.lowest();
        if (lowestNonZero < highest) {
            if (mark != '\0')
                text += mark;
            for (int place = highest - 1; place >= lowestNonZero; --place)
                text += char('0' + places.digit(place));
        }
        return text + "E" + std::to_string(highest);
    }

    // Starting at place 0 or higher writes the leading 0 of values below 1; integer places cut by
    // the precision come out as 0.
    for (int place = std::max(highest, 0); place >= 0; --place)
        text += char('0' + places.digit(place));
    if (digits > 0 && mark != '\0')
        text += mark;
    for (int place = -1; place >= -digits; --place)
        text += char('0' + places.digit(place));
    return text;
}

std::string FormatFixed(double value, int precision, int digits, char mark)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // Zero has no digits to expand, so it skips Expand and is passed on as an empty number.
    const ExactDecimal eighteen = value == 0 ? ExactDecimal{} : RoundToEighteen(Expand(std::fabs(value)));
    return FormatFixed(eighteen, std::signbit(value), precision, digits, mark);
}

} // namespace reference
