// SPDX-License-Identifier: MIT
// The digits of the number texts where the C++ library has no std::to_chars
// for floating-point values: the C library's printf gives them.
#include "solver/significantdigits.h"

namespace solver {

int SignificantDigits(long double magnitude, char *out)
{
    return PrintfSignificantDigits(magnitude, out);
}

} // namespace solver
