// SPDX-License-Identifier: MIT
// The digits of the number texts from the C++ library's std::to_chars.
#include "solver/significantdigits.h"

#include <charconv>
#include <cstring>

namespace solver {

int SignificantDigits(long double magnitude, char *out)
{
    // "d.ddddddddddddddddde+XX": 18 digits and the exponent of the first.
    char text[48];
    std::to_chars_result written;
    // Every value the program formats is a widened double; the double
    // conversion gives the same digits several times faster.
    const double narrow = static_cast<double>(magnitude);
    if (static_cast<long double>(narrow) == magnitude)
        written = std::to_chars(text, text + sizeof text, narrow, std::chars_format::scientific,
                                SignificantDigitCount - 1);
    else
        written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                                SignificantDigitCount - 1);
    out[0] = text[0];
    std::memcpy(out + 1, text + 2, SignificantDigitCount - 1);
    int exponent = 0;
    const char *exponentText = text + SignificantDigitCount + 2; // after "e"
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, written.ptr, exponent);
    return exponent + 1;
}

} // namespace solver
