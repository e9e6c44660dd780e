// SPDX-License-Identifier: MIT
#pragma once

// The whole numbers the three steppers can set. a stays above 0, so the
// equation is always quadratic. Plain C++, so that the developer tools that
// sweep every triple share the ranges with the window.
namespace coefficients {

inline constexpr int MinA = 1;
inline constexpr int MaxA = 100;
inline constexpr int MinBC = 0;
inline constexpr int MaxBC = 100;

} // namespace coefficients
