// SPDX-License-Identifier: MIT
#include "platform/decimalmark.h"

#include "solver/numbertext.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

char decimalMarkFromLocale()
{
    // A private locale object: the process-wide locale (which Qt and the C
    // library's printf share) is left alone.
    locale_t numeric = newlocale(LC_NUMERIC_MASK, "", locale_t(nullptr));
    if (numeric == locale_t(nullptr))
        return '.';
    const char *radix = nl_langinfo_l(RADIXCHAR, numeric);
    const char mark = (radix && std::strlen(radix) == 1) ? radix[0] : '.';
    freelocale(numeric);
    return mark;
}

void loadDecimalMark()
{
    solver::DecimalMark = decimalMarkFromLocale();
}
