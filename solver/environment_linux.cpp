// SPDX-License-Identifier: MIT
// The start-up pieces on Linux: the x87 control word through glibc, the
// decimal mark from the environment's numeric locale.
#include "solver/environment.h"

#include <cfenv>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

namespace solver {

void SetUpFloatingPoint()
{
    std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
    fpu_control_t word = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM
        | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(word);
#endif
}

char DecimalMarkFromLocale()
{
    constexpr char fallback = '.';
    // A private locale object: the process-wide locale (which Qt and the C
    // library's printf share) is left alone.
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t(nullptr));
    if (numeric == locale_t(nullptr))
        return fallback;
    const char *radix = nl_langinfo_l(RADIXCHAR, numeric);
    const char mark = (radix && std::strlen(radix) == 1) ? radix[0] : fallback;
    freelocale(numeric);
    return mark;
}

} // namespace solver
