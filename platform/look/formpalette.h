// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

// The palette every window of the program is drawn with: the classic light
// one (classicpalette.h), or the system's colours where the user has asked
// for them with a high-contrast mode (hostsystem.h).
QPalette formPalette();

// Gives the application, and each window that sets a palette of its own,
// the form palette anew: called when the system's colours or its
// high-contrast mode change.
void refreshFormPalettes();
