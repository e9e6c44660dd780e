// SPDX-License-Identifier: MIT
#pragma once

// The whole numbers the three steppers can set. a stays above 0, so the
// equation is always quadratic. Beside the solver and without the toolkit, so
// that the window, the developer tools and the solver's tests that sweep every
// triple share the ranges.
namespace coefficients {

inline constexpr int MinA = 1;
inline constexpr int MaxA = 100;
inline constexpr int MinBC = 0;
inline constexpr int MaxBC = 100;

} // namespace coefficients
