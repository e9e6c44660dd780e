// SPDX-License-Identifier: MIT
// Any double, any precision from -5 to 25, any digits from 0 to 18 and each
// separator: FormatFixed must give the same text as the slow reference the
// tests use, which works on the double's exact decimal expansion.
#include "solver/numbertext.h"
#include "tests/solver/decimalreference.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    double value;
    if (size < sizeof value + 3)
        return 0;
    std::memcpy(&value, data, sizeof value);
    const int precision = -5 + data[8] % 31;
    const int digits = data[9] % 19;
    const char mark = ",.\0"[data[10] % 3];

    solver::SetDecimalMark(mark);
    const std::string actual = solver::FormatFixed(value, precision, digits);
    const std::string expected = reference::FormatFixed(value, precision, digits, mark);
    if (actual != expected) {
        std::fprintf(stderr, "FormatFixed(%a = %.25g, %d, %d) with mark %d: \"%s\", expected \"%s\"\n", value,
                     value, precision, digits, mark, actual.c_str(), expected.c_str());
        std::abort();
    }
    return 0;
}
