// SPDX-License-Identifier: MIT
// What the start-up pieces share on every system; the floating-point set-up
// and the reading of the user's decimal mark are the system's own
// (environment_linux.cpp, environment_windows.cpp).
#include "solver/environment.h"

#include "solver/numbertext.h"

namespace solver {

void LoadDecimalMark()
{
    SetDecimalMark(DecimalMarkFromLocale());
}

} // namespace solver
