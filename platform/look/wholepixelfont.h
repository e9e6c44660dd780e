// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The font with full hinting, which puts every character on a whole-pixel
// advance: a monospaced text is then exactly characters × cell width, with
// no fraction accumulating along the line. The self-sizing labels measure
// and draw with it, and a window gives it to its other texts so that they
// match the labels beside them.
QFont wholePixelFont(QFont font);
