// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

// The one light palette every window of the program is drawn with, in every
// role and every colour group, whatever colour scheme the desktop has: the
// classic system colours of a light desktop. Face RGB 240 for windows and
// buttons (the background the pictures are drawn on), black text, white
// edit fields, the four 3-D edge colours of bevels and etched frames, a blue
// selection. Disabled texts are the grey RGB 109, which keeps a contrast of
// 4.5:1 against the face colour of disabled buttons and edit fields.
QPalette classicPalette();
