// SPDX-License-Identifier: MIT
#include "platform/application.h"
#include "solver/environment.h"
#include "window/form1.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    installFatalMessageHandler();
    solver::SetUpFloatingPoint();
    solver::LoadDecimalMark();
    if (!displayAvailable()) {
        std::fputs("quadratik: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt).\n", stderr);
        return 1;
    }
    Application application(argc, argv);
    QObject::connect(&application, &Application::localeChanged, &solver::LoadDecimalMark);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quadratik.Quadratik"));
    return application.run([] { return new TForm1; });
}
