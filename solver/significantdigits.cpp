// SPDX-License-Identifier: MIT
#include "solver/significantdigits.h"

#include <charconv>
#include <cstdio>

namespace solver {

int PrintfSignificantDigits(long double magnitude, char *out)
{
    // "d<mark>ddddddddddddddddde+XX", the mark one or more bytes of the C
    // locale (Qt's program sets it from the user's environment).
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%.*Le", SignificantDigitCount - 1, magnitude);
    const char *const end = text + (length > 0 && length < int(sizeof text) ? length : 0);
    int count = 0;
    const char *at = text;
    for (; at != end && *at != 'e' && count < SignificantDigitCount; ++at)
        if (*at >= '0' && *at <= '9')
            out[count++] = *at;
    while (at != end && *at != 'e')
        ++at;
    int exponent = 0;
    if (at != end) {
        ++at;
        if (at != end && *at == '+')
            ++at;
        std::from_chars(at, end, exponent);
    }
    return exponent + 1;
}

} // namespace solver
