// SPDX-License-Identifier: MIT
// The start-up pieces in WebAssembly: wasm rounds to nearest and has no
// other mode or precision to set; the C library's locale is always "C", so
// the decimal mark is the page's choice (from the browser's language),
// set through the page's solver module (SetDecimalMark).
#include "solver/environment.h"

#include <cfenv>

namespace solver {

void SetUpFloatingPoint()
{
    std::fesetround(FE_TONEAREST);
}

char DecimalMarkFromLocale()
{
    return '.';
}

} // namespace solver
