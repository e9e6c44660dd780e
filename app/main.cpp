// SPDX-License-Identifier: MIT
#include "platform/application.h"
#include "platform/decimalmark.h"
#include "platform/floatingpoint.h"
#include "window/form1.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    installFatalMessageHandler();
    setUpFloatingPoint();
    loadDecimalMark();
    if (!displayAvailable()) {
        std::fputs("quadratik: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt).\n", stderr);
        return 1;
    }
    Application application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUADRATIK_APP_ID));
    return application.run([] { return new TForm1; });
}
