// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

struct xcb_connection_t;

// Before the application object is built: can the toolkit open a window
// here? The platform is chosen as the toolkit chooses it: the -platform
// option, else QT_QPA_PLATFORM, else the session type (XDG_SESSION_TYPE),
// else X11; a list "wayland;xcb" is tried in its order. An X display
// (the -display option, else DISPLAY) is really connected to; a Wayland
// display (WAYLAND_DISPLAY, else "wayland-0") is the socket of that name;
// other platforms (offscreen, vnc, ...) need no display. On Windows the
// desktop is always there, and the check finds nothing to report.
//
// problem() is empty when a platform that can be reached is found,
// otherwise one German line that names the display of the first candidate
// and why it cannot be used. The X connection of the check stays open until
// release() (or the end of the check's life): an X server without other
// clients resets itself when its last client leaves, and would refuse the
// toolkit's own connection while it does. screenSize() is the size in
// pixels of the X screen that was reached, or of Windows' main monitor;
// unknown for other platforms.
class DisplayCheck
{
public:
    DisplayCheck(const QByteArray &platformOption, const QByteArray &displayOption);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck &) = delete;
    DisplayCheck &operator=(const DisplayCheck &) = delete;

    QString problem() const { return m_problem; }
    std::optional<QSize> screenSize() const { return m_screenSize; }
    void release();

private:
    QString x11Problem(const QByteArray &displayOption);
    QString platformProblem(const QByteArray &platform, const QByteArray &displayOption);

    QString m_problem;
    std::optional<QSize> m_screenSize;
    xcb_connection_t *m_connection = nullptr;
};
