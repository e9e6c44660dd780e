// SPDX-License-Identifier: MIT
// The display check on Windows: a program started there always has the
// user's desktop to draw on, so there is nothing to check before the
// toolkit starts and nothing to hold open. The screen's size is the main
// monitor's, in its own pixels (the manifest declares the program aware
// of each monitor's DPI, so the system does not scale the figures).
#include "app/startup/displaycheck.h"

#include <windows.h>

DisplayCheck::DisplayCheck(const QByteArray &, const QByteArray &)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    if (width > 0 && height > 0)
        m_screenSize = QSize(width, height);
}

DisplayCheck::~DisplayCheck() = default;

void DisplayCheck::release() {}
