// SPDX-License-Identifier: MIT
#pragma once

// The first digits of a number's exact decimal expansion, from which the
// number texts (solver/numbertext.h) are laid out. The C++ library's
// std::to_chars gives them where it converts floating-point values; where it
// does not (libc++ 14, the WebAssembly build's library), the C library's
// printf does. The build chooses one for SignificantDigits; the printf one
// is built everywhere, so that it is tested on every platform.
namespace solver {

inline constexpr int SignificantDigitCount = 18;

// Writes the first SignificantDigitCount significant digits of a finite,
// positive magnitude, exactly rounded with ties to even, into `out` (no
// terminating zero), and returns E with 10^(E-1) <= rounded magnitude < 10^E.
int SignificantDigits(long double magnitude, char *out);

// The same through snprintf("%.*Le"), exact wherever the C library's printf
// is (glibc, musl). Whatever decimal mark the process's C locale puts
// between the digits is skipped.
int PrintfSignificantDigits(long double magnitude, char *out);

} // namespace solver
