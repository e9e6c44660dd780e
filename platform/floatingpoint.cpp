// SPDX-License-Identifier: MIT
#include "platform/floatingpoint.h"

#include <cfenv>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif

void setUpFloatingPoint()
{
    // The x87 control word below does not reach SSE, whose rounding is set here.
    std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
    // This replaces the whole control word, so a mask left out would unmask its exception.
    fpu_control_t word = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM
        | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(word);
#endif
}
