// SPDX-License-Identifier: MIT
// The start-up pieces on Windows (x86-64 and x86): the C runtime's control
// word plus the x87 precision, the decimal mark from the user's regional
// settings.
#include "solver/environment.h"

#include <windows.h>
#include <cfenv>
#include <float.h>

namespace solver {

void SetUpFloatingPoint()
{
    std::fesetround(FE_TONEAREST);
    // The C runtime's control word: rounding to nearest, every exception
    // masked.
    unsigned int current = 0;
    _controlfp_s(&current, _RC_NEAR | _MCW_EM, _MCW_RC | _MCW_EM);
#if defined(__i386__)
    _controlfp_s(&current, _PC_64, _MCW_PC);
#else
    // On x64 the C runtime leaves the x87 precision alone, and Windows
    // starts x64 processes at 53 bits: the precision bits are set directly.
    constexpr unsigned short precisionBits = 0x0300; // 11: 64-bit significand
    unsigned short word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    word |= precisionBits;
    __asm__ volatile("fldcw %0" : : "m"(word));
#endif
}

char DecimalMarkFromLocale()
{
    constexpr char fallback = '.';
    // LOCALE_SDECIMAL holds up to three characters; only a first character
    // that is one byte in UTF-8 can be the mark.
    wchar_t symbol[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol,
                        int(sizeof symbol / sizeof *symbol))
        <= 0)
        return fallback;
    return symbol[0] > 0 && symbol[0] < 0x80 ? char(symbol[0]) : fallback;
}

} // namespace solver
