// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// A slow, independent model of the fixed-point texts, used to check the
// solver's conversion on many values, by the tests and by the fuzz target. It works on the exact decimal
// expansion of a double (computed with a small big-integer routine) and on
// digits indexed by their decimal place, not on the solver's digit counts.
namespace reference {

// The magnitude of a finite, non-zero double as 0.digits x 10^pointPosition,
// every digit of its exact expansion, without leading or trailing zeros.
struct ExactDecimal
{
    std::string digits;
    int pointPosition = 0;
};
ExactDecimal Expand(double magnitude);

// The expansion rounded to 18 significant digits, ties to even (fewer
// digits stay as they are).
ExactDecimal RoundToEighteen(const ExactDecimal &exact);

// The text of a finite value given by its 18-digit rounding (no digits for
// zero) and its sign, with at most `precision` significant digits (clamped
// into 2..18), exactly `digits` places (0..18) and `mark` as the separator
// ('\0' for none), dropped digits rounded half up.
std::string FormatFixed(const ExactDecimal &eighteen, bool negative, int precision, int digits, char mark);

// The same for any double: "NAN" for NaN, "INF" or "-INF" for the
// infinities, otherwise the text of its 18-digit rounding.
std::string FormatFixed(double value, int precision, int digits, char mark);

} // namespace reference
