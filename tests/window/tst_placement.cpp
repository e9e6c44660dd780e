// SPDX-License-Identifier: MIT
// The window on a screen of 800 x 600 pixels (set up by the test's
// platform configuration): too narrow for the designed place, so the
// window moves left just far enough to lie wholly on the screen.

#include "window/form1.h"

#include <QScreen>
#include <QTest>

class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void windowStaysOnASmallScreen();
};

void PlacementTest::windowStaysOnASmallScreen()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(available, QRect(0, 0, 800, 600));

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // 279 + 742 would end 221 pixels beyond the right edge; the top, 153 +
    // 412 = 565, fits and stays as designed.
    QCOMPARE(form.frameGeometry(), QRect(800 - 742, 153, 742, 412));
    QVERIFY(available.contains(form.frameGeometry()));
}

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
