// SPDX-License-Identifier: MIT
// The floor for bench/startup: an empty Qt Widgets window of the program's
// size and title, with nothing of ours in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Lösung für quadratische Gleichungen"));
    window.resize(742, 412);
    window.show();
    return application.exec();
}
