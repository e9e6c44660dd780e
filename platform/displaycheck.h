// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Before the application object is built: can the toolkit open a window
// here? The platform is chosen as the toolkit chooses it: the -platform
// option, else QT_QPA_PLATFORM, else the session type (XDG_SESSION_TYPE),
// else X11; a list "wayland;xcb" is tried in its order. An X display
// (the -display option, else DISPLAY) is really connected to; a Wayland
// display (WAYLAND_DISPLAY, else "wayland-0") is the socket of that name;
// other platforms (offscreen, vnc, ...) need no display.
//
// Returns empty when the first platform that can be reached is found,
// otherwise one German line that names the display of the first candidate
// and why it cannot be used.
QString displayProblem(const QByteArray &platformOption, const QByteArray &displayOption);
