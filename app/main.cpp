// SPDX-License-Identifier: MIT
#include "platform/application.h"
#include "platform/commandline.h"
#include "platform/decimalmark.h"
#include "platform/displaycheck.h"
#include "platform/floatingpoint.h"
#include "window/form1.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    installFatalMessageHandler();
    setUpFloatingPoint();
    loadDecimalMark();
    const CommandLine commandLine(argc, argv);
    DisplayCheck display(commandLine.platform(), commandLine.display());
    if (!display.problem().isEmpty()) {
        std::fprintf(stderr, "quadratik: %s\n", display.problem().toLocal8Bit().constData());
        return 1;
    }
    Application application(argc, argv);
    display.release();
    QGuiApplication::setDesktopFileName(QStringLiteral(QUADRATIK_APP_ID));
    return application.run([] { return new TForm1; });
}
