// SPDX-License-Identifier: MIT
#include "solver/environment.h"

#include "solver/numbertext.h"

#include <cfenv>

#if defined(_WIN32)
#include <float.h>
#include <windows.h>
#else
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#endif
#endif

namespace solver {

void SetUpFloatingPoint()
{
    std::fesetround(FE_TONEAREST);
#if defined(_WIN32) && (defined(__x86_64__) || defined(__i386__))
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
#elif defined(__x86_64__) || defined(__i386__)
    fpu_control_t word = _FPU_EXTENDED | _FPU_RC_NEAREST | _FPU_MASK_IM | _FPU_MASK_DM
        | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
    _FPU_SETCW(word);
#endif
}

char DecimalMarkFromLocale()
{
    constexpr char fallback = '.';
#if defined(_WIN32)
    // LOCALE_SDECIMAL holds up to three characters; only a first character
    // that is one byte in UTF-8 can be the mark.
    wchar_t symbol[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, int(sizeof symbol / sizeof *symbol)) <= 0)
        return fallback;
    return symbol[0] > 0 && symbol[0] < 0x80 ? char(symbol[0]) : fallback;
#else
    // A private locale object: the process-wide locale (which Qt and the C
    // library's printf share) is left alone.
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t(nullptr));
    if (numeric == locale_t(nullptr))
        return fallback;
    const char *radix = nl_langinfo_l(RADIXCHAR, numeric);
    const char mark = (radix && std::strlen(radix) == 1) ? radix[0] : fallback;
    freelocale(numeric);
    return mark;
#endif
}

void LoadDecimalMark()
{
    DecimalMark = DecimalMarkFromLocale();
}

} // namespace solver
