// SPDX-License-Identifier: MIT
// Linux: the toolkit's own line on a broken X connection in German (see
// hostsystem.h).
#include "platform/hostsystem.h"

#include <QApplication>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *x11Connection = nullptr;
QtMessageHandler previousMessageHandler = nullptr;
bool lossReported = false;
// What the program ends with when its X connection breaks, as the toolkit
// ends it.
constexpr int LostConnectionExitCode = 1;

void sayLostConnection()
{
    if (!lossReported)
        std::fprintf(stderr, "quadratik: die Verbindung zur X-Anzeige ist abgebrochen.\n");
    std::fflush(stderr);
    lossReported = true;
}

// Once the X connection has broken, whatever the toolkit says is about
// that (in English) on its way to ending the program with exit code 1:
// one German line is said in its place, the rest is dropped.
void reportLostConnection(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (x11Connection && xcb_connection_has_error(x11Connection) != 0) {
        sayLostConnection();
        return;
    }
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

// The toolkit also talks to the X server through Xlib, over the same
// connection; when Xlib is the first to find it broken, its own handler
// would print its English "XIO: fatal IO error" lines and end the program.
// This one says the German line instead and ends it with the same code.
int endOnLostXlibConnection(Display *)
{
    sayLostConnection();
    std::exit(LostConnectionExitCode);
}

} // namespace

void adaptToHostSystem(QApplication &application)
{
    if (auto *x11 = application.nativeInterface<QNativeInterface::QX11Application>()) {
        x11Connection = x11->connection();
        previousMessageHandler = qInstallMessageHandler(reportLostConnection);
        if (x11->display())
            XSetIOErrorHandler(endOnLostXlibConnection);
    }
}

std::optional<QPalette> highContrastPalette()
{
    return std::nullopt;
}
