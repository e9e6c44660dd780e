// SPDX-License-Identifier: MIT
// Linux needs nothing beyond the toolkit (see hostsystem.h).
#include "platform/hostsystem.h"

void adaptToHostSystem(QApplication &) {}

std::optional<QPalette> highContrastPalette()
{
    return std::nullopt;
}
