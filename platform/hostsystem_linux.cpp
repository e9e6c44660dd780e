// SPDX-License-Identifier: MIT
// Linux: the toolkit's own line on a broken X connection in German (see
// hostsystem.h).
#include "platform/hostsystem.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *x11Connection = nullptr;
QtMessageHandler previousMessageHandler = nullptr;
bool lossReported = false;

// Once the X connection has broken, whatever the toolkit says is about
// that (in English) on its way to ending the program with exit code 1:
// one German line is said in its place, the rest is dropped.
void reportLostConnection(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (x11Connection && xcb_connection_has_error(x11Connection) != 0) {
        if (!lossReported)
            std::fprintf(stderr, "quadratik: die Verbindung zur X-Anzeige ist abgebrochen.\n");
        std::fflush(stderr);
        lossReported = true;
        return;
    }
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

} // namespace

void adaptToHostSystem(QApplication &application)
{
    if (auto *x11 = application.nativeInterface<QNativeInterface::QX11Application>()) {
        x11Connection = x11->connection();
        previousMessageHandler = qInstallMessageHandler(reportLostConnection);
    }
}

std::optional<QPalette> highContrastPalette()
{
    return std::nullopt;
}
