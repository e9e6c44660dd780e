// SPDX-License-Identifier: MIT
#include "window/form1.h"

#include "app/startup/commandline.h"
#include "app/startup/displaycheck.h"
#include "app/startup/scalefactor.h"
#include "platform/application.h"
#include "platform/exitdeadline.h"
#include "solver/environment.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// Brings the program up in a fixed order. The arguments are cut down to the kept options, then the
// display and the scale factor are checked, and only after that is the application built and run
// with its window. An unreachable display ends the program with exit code 1, while an unusable
// scale factor is reported and then ignored.
constexpr char ScaleFactorVariable[] = "QT_SCALE_FACTOR";

} // namespace

int main(int argc, char *argv[])
{
    installFatalMessageHandler();
    solver::SetUpFloatingPoint();
    solver::LoadDecimalMark();
    const CommandLine commandLine(argc, argv);
    DisplayCheck display(commandLine.platform(), commandLine.display());
    if (!display.problem().isEmpty()) {
        std::fprintf(stderr, "quadratik: %s\n", display.problem().toLocal8Bit().constData());
        return 1;
    }
    const QString scaleProblem =
        unusableScaleFactor(qgetenv(ScaleFactorVariable), DesignedWindowSize, display.screenSize());
    if (!scaleProblem.isEmpty()) {
        std::fprintf(stderr, "quadratik: %s\n", scaleProblem.toLocal8Bit().constData());
        // Has to come before the application is built, since the toolkit reads the variable then.
        qunsetenv(ScaleFactorVariable);
    }
    // Made before the application, so that it outlasts the application's
    // teardown, which it bounds.
    ExitDeadline exitDeadline;
    Application application(argc, argv);
    // By now the toolkit has its own connection, so an X server keeps a client.
    display.release();
    QObject::connect(&application, &Application::localeChanged, &solver::LoadDecimalMark);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUADRATIK_APP_ID));
    const int exitCode = application.run([] { return new TForm1; });
    exitDeadline.arm(exitCode);
    return exitCode;
}
