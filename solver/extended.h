// SPDX-License-Identifier: MIT
#pragma once

// The extended format the arithmetic carries its intermediates in: a 64-bit
// significand, each +, -, *, / and square root rounded to nearest with ties
// to even, exact widening from integers and doubles, correctly rounded
// narrowing to double, and signed zeros kept.
//
// Which implementation stands behind it is decided once, when the build is
// configured (QUADRATIK_EXTENDED_MPFR, set by solver/CMakeLists.txt):
// - 0: long double, where it is that very format (x86 with GCC, Clang or
//   MinGW: the x87 80-bit format). The floating-point unit must be in
//   extended precision with rounding to nearest (SetUpFloatingPoint).
// - 1: SoftExtended, MPFR at a fixed precision of 64 bits, for every other
//   target; it does not depend on the floating-point unit's state.
// Code written on Extended, SquareRoot and static_cast<double> gives the
// same bits with either.

#if !defined(QUADRATIK_EXTENDED_MPFR)
#error "QUADRATIK_EXTENDED_MPFR is set by the build: link the solver library"
#endif

#if QUADRATIK_EXTENDED_MPFR
#include "solver/softextended.h"
#else
#include <cmath>
#endif

namespace solver {

#if QUADRATIK_EXTENDED_MPFR
using Extended = SoftExtended;
#else
using Extended = long double;

inline long double SquareRoot(long double value)
{
    return std::sqrt(value);
}
#endif

} // namespace solver
