// SPDX-License-Identifier: MIT
#pragma once

// The two pieces of process state the solver's results depend on, set up
// once at start-up: the floating-point unit and the decimal mark of the
// number texts.
namespace solver {

// Puts the floating-point unit into the state the arithmetic is written
// for: rounding to nearest and, on x86, the x87 unit in 64-bit significand
// (extended) precision. Floating-point exceptions stay masked: an unmasked
// one would end the process with a signal instead of reaching an error box.
void SetUpFloatingPoint();

// The decimal separator of the user's number format when it is exactly one
// byte, otherwise '.'. On Linux it is the numeric locale of the environment
// (LC_ALL, LC_NUMERIC or LANG); on Windows the first character of the
// user's default locale's decimal symbol.
char DecimalMarkFromLocale();

// Reads it and makes it the separator of every later number text.
void LoadDecimalMark();

} // namespace solver
