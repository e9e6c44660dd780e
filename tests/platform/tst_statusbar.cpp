// SPDX-License-Identifier: MIT
#include "platform/controls/statusbar.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSizeGrip>
#include <QTest>

namespace {

// The first fifteen widths add up to 675 and all sixteen to 725. The expected positions below are
// derived from these numbers, so a change here has to be carried through to them.
const QString WindowWidths = QStringLiteral("25 30 25 30 25 30 100 50 30 50 30 50 80 70 50 50");

} // namespace

// The bar as the window has it: 16 panels, 19 pixels high, in a parent that
// sets a font of its own.
class StatusBarTest : public QObject
{
    Q_OBJECT

private slots:
    void panelsEndAtTheSumOfTheirWidths_data();
    void panelsEndAtTheSumOfTheirWidths();
    void lastPanelReachesTheEnd_data();
    void lastPanelReachesTheEnd();
    void propertiesInEitherOrder_data();
    void propertiesInEitherOrder();
    void panelTextIsReadableAndShown();
    void longTextIsCutAtThePanelEdge();
    void keepsTheSystemFont();
    void sizeGripSitsAtTheRightEnd();
    void sizeGripHiddenWhileMaximized();

private:
    // The window owns the bar and deletes it when the fixture goes out of scope. The window has to
    // be declared first, because members are initialised in declaration order and the bar takes
    // its address.
    struct Fixture
    {
        QWidget window;
        StatusBar *bar = new StatusBar(&window);
        explicit Fixture(int barWidth = 742)
        {
            // The bar's top at 393 plus its height of 19 gives 412, so it ends on the window's
            // bottom edge.
            window.resize(barWidth, 412);
            bar->setPanelWidths(WindowWidths);
            bar->setGeometry(0, 393, barWidth, 19);
            window.show();
        }
        QLabel *panel(int index) const
        {
            // The labels are found by object name, "panel0" to "panel15". An index without a panel
            // gives null, and the callers use the result unchecked.
            return bar->findChild<QLabel *>(QStringLiteral("panel%1").arg(index));
        }
    };
};

void StatusBarTest::panelsEndAtTheSumOfTheirWidths_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");

    // These are the running sums of the first fifteen widths: 25, 25 + 30 = 55, 55 + 25 = 80 and
    // so on. The sixteenth is left out because it stretches to the bar's end and has a test of its
    // own.
    const int rights[] = {25, 55, 80, 110, 135, 165, 265, 315, 345, 395, 425, 475, 555, 625, 675};
    int left = 0;
    for (int i = 0; i < 15; ++i) {
        QTest::addRow("panel %d", i) << i << left << rights[i];
        left = rights[i];
    }
}

void StatusBarTest::panelsEndAtTheSumOfTheirWidths()
{
    QFETCH(int, index);
    QFETCH(int, left);
    QFETCH(int, right);

    Fixture f;
    QCOMPARE(f.bar->panelCount(), 16);
    const QRect rect = f.bar->panelRect(index);
    QCOMPARE(rect.left(), left);
    // QRect::right() is left + width - 1, so the sum is used to get the edge where the next panel
    // begins.
    QCOMPARE(rect.left() + rect.width(), right);
    QVERIFY(rect.bottom() == f.bar->height() - 1);
    // The label that shows the panel covers exactly that rectangle.
    QCOMPARE(f.panel(index)->geometry(), rect);
}

void StatusBarTest::lastPanelReachesTheEnd_data()
{
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<int>("lastWidth");

    // The last panel starts at 675 and takes what remains: 742 - 675 = 67, 1000 - 675 = 325 and
    // 700 - 675 = 25. The last case is less than its nominal 50, so that width is no minimum.
    QTest::newRow("the window's own width") << 742 << 67;
    QTest::newRow("a wider window") << 1000 << 325;
    QTest::newRow("narrower than the panels' sum") << 700 << 25;
}

void StatusBarTest::lastPanelReachesTheEnd()
{
    QFETCH(int, barWidth);
    QFETCH(int, lastWidth);

    Fixture f(barWidth);
    const QRect last = f.bar->panelRect(15);
    QCOMPARE(last.left(), 675);
    QCOMPARE(last.width(), lastWidth);
    QCOMPARE(f.panel(15)->geometry(), last);

    // Widening the bar afterwards widens the last panel with it.
    f.bar->resize(barWidth + 40, 19);
    // The label is read straight after resize() with no turn of the event loop, so the panels have
    // to be laid out again within that call.
    QCOMPARE(f.panel(15)->width(), lastWidth + 40);
}

void StatusBarTest::propertiesInEitherOrder_data()
{
    QTest::addColumn<bool>("textsFirst");
    QTest::newRow("widths before texts") << false;
    QTest::newRow("texts before widths") << true;
}

void StatusBarTest::propertiesInEitherOrder()
{
    QFETCH(bool, textsFirst);

    // Some entries are empty on purpose. They must keep their places in the list, or later texts
    // would slide into the wrong panels.
    QStringList texts{
        "a =",  "1", "b =",           "1",         "c =", "1", "Wurzelausdruck", "?", "x1 =", "",
        "x2 =", "",  "Diskriminante", "unbekannt", "",    ""};
    QWidget window;
    auto *bar = new StatusBar(&window);
    if (textsFirst)
        bar->setPanelTexts(texts);
    bar->setPanelWidths(WindowWidths);
    if (!textsFirst)
        bar->setPanelTexts(texts);

    // Both orders have to end in the same state, so texts that arrive before the widths must not
    // be lost when the panels are set up.
    QCOMPARE(bar->panelCount(), 16);
    QCOMPARE(bar->panelWidthsText(), WindowWidths);
    QCOMPARE(bar->panelTexts(), texts);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(bar->findChild<QLabel *>(QStringLiteral("panel%1").arg(i))->text(), texts.at(i));
}

void StatusBarTest::panelTextIsReadableAndShown()
{
    Fixture f;
    f.bar->setPanelText(13, QStringLiteral("positiv"));

    // One change has to be visible in three places: the single-panel getter, the label itself and
    // the list of texts.
    QCOMPARE(f.bar->panelText(13), QStringLiteral("positiv"));
    QCOMPARE(f.panel(13)->text(), QStringLiteral("positiv"));
    QCOMPARE(f.bar->panelTexts().at(13), QStringLiteral("positiv"));
    // A screen reader gets the text through the panel's own interface.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(f.panel(13));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("positiv"));
}

void StatusBarTest::longTextIsCutAtThePanelEdge()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // The area compared below reaches across panels 1 and 2, so the baseline is taken with panel 1
    // empty. After that only panel 0 changes, and a differing pixel must come from its text.
    f.bar->setPanelText(1, QString());
    const QImage empty = f.bar->grab().toImage();
    f.bar->setPanelText(0, QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    const QImage cut = f.bar->grab().toImage();

    // The text is kept whole (neither elided nor wrapped) ...
    QCOMPARE(f.panel(0)->text(), QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    // ... yet nothing of it shows on panel 0's right frame line or beyond.
    const qreal ratio = cut.devicePixelRatio();
    // Panel 0 covers x = 0 to 24, with its frame line at 24, and panel 2 ends before 80. The
    // grabbed image is in device pixels, so both limits are scaled: at ratio 2 they are 48 and
    // 160.
    const int from = int(24 * ratio);
    const int to = int(80 * ratio);
    for (int y = 0; y < cut.height(); ++y) {
        for (int x = from; x < to; ++x) {
            if (cut.pixel(x, y) != empty.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("text ink at %1,%2").arg(x).arg(y)));
        }
    }
    // Within the panel the text does show.
    bool inked = false;
    // Without this check a bar that drew no text at all would pass. One changed pixel left of the
    // frame line is enough, and both loops stop there.
    for (int y = 0; y < cut.height() && !inked; ++y)
        for (int x = 0; x < from && !inked; ++x)
            inked = cut.pixel(x, y) != empty.pixel(x, y);
    QVERIFY(inked);
}

void StatusBarTest::keepsTheSystemFont()
{
    QFont formFont(QStringLiteral("Liberation Serif"));
    formFont.setPixelSize(30);
    Fixture f;
    f.window.setFont(formFont);
    // A font sized in points reports -1 as its pixel size, and one sized in pixels reports -1 as
    // its point size. Comparing both catches the 30 pixel font of the parent whichever way the
    // system font is specified.
    QCOMPARE(f.bar->font().pixelSize(), QApplication::font("QStatusBar").pixelSize());
    QCOMPARE(f.bar->font().pointSizeF(), QApplication::font("QStatusBar").pointSizeF());
    QCOMPARE(f.panel(3)->font().family(), QApplication::font("QStatusBar").family());
}

void StatusBarTest::sizeGripSitsAtTheRightEnd()
{
    Fixture f;
    auto *grip = f.bar->findChild<QSizeGrip *>();
    QVERIFY(grip);
    // QRect::right() and bottom() name the last pixel inside the rectangle, hence the - 1.
    QCOMPARE(grip->geometry().right(), f.bar->width() - 1);
    QCOMPARE(grip->geometry().bottom(), f.bar->height() - 1);
}

void StatusBarTest::sizeGripHiddenWhileMaximized()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    auto *grip = f.bar->findChild<QSizeGrip *>();
    // The corner is remembered before the window is maximized, so that the three grabs cover the
    // same rectangle of the bar and can be compared.
    const QRect corner = grip->geometry();
    auto cornerShown = [&] { return f.bar->grab(corner).toImage(); };
    const QImage withGrip = cornerShown();

    f.window.showMaximized();
    // The window system may apply the new state later, so the state and the grip are polled while
    // events are processed.
    QTRY_VERIFY(f.window.windowState() & Qt::WindowMaximized);
    QTRY_VERIFY(!grip->isVisible());
    // Nothing but the last panel where the grip was.
    QVERIFY(cornerShown() != withGrip);

    f.window.showNormal();
    QTRY_VERIFY(grip->isVisible());
    // Restoring has to bring back the same pixels, not merely a grip that reports itself visible.
    QCOMPARE(cornerShown(), withGrip);
}

QTEST_MAIN(StatusBarTest)
#include "tst_statusbar.moc"
