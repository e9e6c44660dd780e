// SPDX-License-Identifier: MIT
// Memory of the program while the message box of a negative discriminant
// is shown again and again: the real window solves a = b = c = 1, the box
// is closed with its OK button, Wiederholen resets, N times. Prints the
// resident memory after a warm-up and after the N boxes, and the growth per
// box, which should stay near zero. Run it on a real X display (the icons
// the toolkit would put on dialog buttons exist only there), for example:
//   xvfb-run -a build/bench/bench_messagebox_memory 2500
#include "window/form1.h"

#include "platform/application.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int WarmUpBoxes = 50;
constexpr int DefaultBoxes = 2500;

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    const int boxes = argc > 1 ? std::atoi(argv[1]) : DefaultBoxes;
    Application app(argc, argv);
    TForm1 form;
    form.show();
    auto *solve = form.findChild<QPushButton *>(QStringLiteral("BitBtn1"));
    auto *repeat = form.findChild<QPushButton *>(QStringLiteral("BitBtn2"));

    // Closes each box from inside its own loop, as a user pressing OK.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, &form, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    closer.start();

    auto showBoxes = [&](int count) {
        for (int i = 0; i < count; ++i) {
            solve->click();
            repeat->click();
        }
        QCoreApplication::processEvents();
    };
    showBoxes(WarmUpBoxes);
    const long before = residentKilobytes();
    showBoxes(boxes);
    const long after = residentKilobytes();

    std::printf("platform          %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("message boxes     %d (after %d for warm-up)\n", boxes, WarmUpBoxes);
    std::printf("VmRSS before      %ld kB\n", before);
    std::printf("VmRSS after       %ld kB\n", after);
    std::printf("growth per box    %.1f bytes\n", boxes > 0 ? (after - before) * 1024.0 / boxes : 0.0);
    return 0;
}
