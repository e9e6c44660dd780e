// SPDX-License-Identifier: MIT
#include "platform/look/wholepixelfont.h"

// Works on its own copy, so the caller's font stays unchanged.
QFont wholePixelFont(QFont font)
{
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
