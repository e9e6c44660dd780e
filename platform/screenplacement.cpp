// SPDX-License-Identifier: MIT
#include "platform/screenplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// One direction: the start of a span of `length` that begins at `start`,
// moved the least that puts it inside [low, low + room); low when it is
// longer than the room.
int placeSpan(int start, int length, int low, int room)
{
    if (length >= room)
        return low;
    return qBound(low, start, low + room - length);
}

} // namespace

QPoint placeInside(const QRect &frame, const QRect &available)
{
    return {placeSpan(frame.left(), frame.width(), available.left(), available.width()),
            placeSpan(frame.top(), frame.height(), available.top(), available.height())};
}

void placeOnScreen(QWidget *window, const QPoint &designed)
{
    QScreen *screen = QGuiApplication::screenAt(designed);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QPoint place = designed;
    if (screen) {
        // The frame the window manager adds is known only once the window
        // is shown; until then the window's own size is what must fit.
        const QRect frame(designed, window->frameGeometry().size());
        place = placeInside(frame, screen->availableGeometry());
    }
    window->move(place);
}
