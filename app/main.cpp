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
    const QString problem = displayProblem(commandLine.platform(), commandLine.display());
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "quadratik: %s\n", problem.toLocal8Bit().constData());
        return 1;
    }
    Application application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quadratik.Quadratik"));
    return application.run([] { return new TForm1; });
}
