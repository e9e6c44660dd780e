// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// The top-left corner for a window whose outer frame is `frame` so that it
// lies wholly inside `available`, moved as little as possible from where
// `frame` puts it: a frame that fits stays where it is, one that sticks out
// is pushed back across the nearer edge. A window larger than the area in
// a direction is put at the area's left or top edge, so that its top-left
// corner (title bar and system menu) stays reachable.
QPoint placeInside(const QRect &frame, const QRect &available);

// Moves a top-level window to its designed place on the screen that holds
// that place (or the primary screen), or as near to it as lets the window
// lie inside the screen's available area. Without a window manager nothing
// else would bring back a window that opened partly off the screen.
void placeOnScreen(QWidget *window, const QPoint &designed);
