// SPDX-License-Identifier: MIT
#include "platform/screenplacement.h"

#include <QTest>

// A window keeps its designed place where it fits and is otherwise moved the
// least distance that brings it wholly onto the screen's available area.
class ScreenPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void placeInside_data();
    void placeInside();
};

void ScreenPlacementTest::placeInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");

    const QRect large(0, 0, 1280, 1024);
    const QRect small(0, 0, 800, 600);
    const QSize window(758, 450);
    QTest::newRow("fits where designed") << QRect({279, 153}, window) << large << QPoint(279, 153);
    // The frame ends at 279 + 758 = 1037, so x moves back to 800 - 758 = 42. Its bottom at 100 +
    // 450 = 550 fits, so y stays.
    QTest::newRow("sticks out on the right only") << QRect({279, 100}, window) << small << QPoint(42, 100);
    QTest::newRow("sticks out right and below") << QRect({279, 153}, window) << small << QPoint(42, 150);
    QTest::newRow("left of the area") << QRect({-50, 20}, window) << large << QPoint(0, 20);
    QTest::newRow("above the area") << QRect({10, -30}, window) << large << QPoint(10, 0);
    QTest::newRow("a taskbar along the top is kept clear")
        << QRect({279, 10}, window) << QRect(0, 40, 1280, 984) << QPoint(279, 40);
    // No position fits 758 pixels into 640. Aligning the right edges would give x = -118, so the
    // left edge wins and the window's start stays visible.
    QTest::newRow("wider than the area: left edge")
        << QRect({279, 100}, window) << QRect(0, 0, 640, 600) << QPoint(0, 100);
    QTest::newRow("taller than the area: top edge")
        << QRect({100, 153}, window) << QRect(0, 0, 1024, 400) << QPoint(100, 0);
    QTest::newRow("larger than the area both ways")
        << QRect({279, 153}, window) << QRect(0, 0, 640, 400) << QPoint(0, 0);
    QTest::newRow("exactly as large as the area")
        << QRect({279, 153}, window) << QRect({0, 0}, window) << QPoint(0, 0);
    // The area ends at 1280 + 800 = 2080, and 2080 - 758 = 1322 is 1280 + 42. An area that doesn't
    // start at 0 shows whether its origin is counted in.
    QTest::newRow("second screen to the right")
        << QRect({1500, 153}, window) << QRect(1280, 0, 800, 600) << QPoint(1280 + 42, 150);
}

void ScreenPlacementTest::placeInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    // The leading :: is needed because this slot has the same name and hides the free function
    // inside the class.
    QCOMPARE(::placeInside(frame, available), place);
}

QTEST_APPLESS_MAIN(ScreenPlacementTest)
#include "tst_screenplacement.moc"
