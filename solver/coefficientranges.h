// SPDX-License-Identifier: MIT
#pragma once

// The whole numbers the three steppers can set. a stays above 0, so the
// equation is always quadratic. Beside the solver and without the toolkit, so
// that the window, the developer tools and the solver's tests that sweep every
// triple share the ranges.
namespace coefficients {

inline constexpr int MinA = 1;
inline constexpr int MaxA = 100;
inline constexpr int MinB = 0;
inline constexpr int MaxB = 100;
inline constexpr int MinC = 0;
inline constexpr int MaxC = 100;

// How many values each stepper can take, and so how many triples (a, b, c)
// there are: the lines of solver-table, the triples the tests sweep.
inline constexpr int CountA = MaxA - MinA + 1;
inline constexpr int CountB = MaxB - MinB + 1;
inline constexpr int CountC = MaxC - MinC + 1;
inline constexpr int TripleCount = CountA * CountB * CountC;

} // namespace coefficients
