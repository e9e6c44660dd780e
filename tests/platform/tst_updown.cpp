// SPDX-License-Identifier: MIT
#include "platform/controls/updown.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// The stepper as the window uses it: 17 × 25, shown, with a spy on clicked().
class UpDownTest : public QObject
{
    Q_OBJECT

private slots:
    void halvesFillTheControl();
    void isNoTabStop();
    void clicksStepWithinBounds_data();
    void clicksStepWithinBounds();
    void setPositionEmitsNothing_data();
    void setPositionEmitsNothing();
    void holdingRepeatsOneStepPerSignal_data();
    void holdingRepeatsOneStepPerSignal();
    void disabledStepperIgnoresClicks();
    void keysStepLikeClicks_data();
    void keysStepLikeClicks();
    void clickLeavesTheFocusWhereItWas();
    void focusedStepperShowsAFrame();

private:
    // Declaration order matters: the stepper needs the window as its parent, and the spy needs the
    // stepper. Destruction runs backwards, so the spy goes before the window deletes the stepper.
    struct Fixture
    {
        QWidget window;
        UpDown *upDown = new UpDown(&window);
        QSignalSpy spy{upDown, &UpDown::clicked};
        Fixture(int minimum, int maximum, int position)
        {
            upDown->setGeometry(8, 32, 17, 25);
            // The range is set before the position because setPosition() clamps to it. A start of
            // 98 would not be sure to survive if the maximum were still to come.
            upDown->setMinimum(minimum);
            upDown->setMaximum(maximum);
            upDown->setPosition(position);
            window.resize(100, 100);
            window.show();
        }
        QToolButton *half(UpDown::Button button) const
        {
            // Maps the enum to the real child button, so the tests can send mouse events to the
            // half a user would hit.
            return button == UpDown::Button::Up ? upDown->upButton() : upDown->downButton();
        }
    };
};

void UpDownTest::halvesFillTheControl()
{
    Fixture f(1, 100, 1);
    // The height of 25 is odd: the upper half gets 25 / 2 = 12 rows and the lower one the
    // remaining 13. It starts at y = 12, so there is neither gap nor overlap.
    QCOMPARE(f.upDown->upButton()->geometry(), QRect(0, 0, 17, 12));
    QCOMPARE(f.upDown->downButton()->geometry(), QRect(0, 12, 17, 13));
    QCOMPARE(f.upDown->upButton()->objectName(), QStringLiteral("up"));
    QCOMPARE(f.upDown->downButton()->objectName(), QStringLiteral("down"));
    QCOMPARE(f.upDown->upButton()->arrowType(), Qt::UpArrow);
    QCOMPARE(f.upDown->downButton()->arrowType(), Qt::DownArrow);
}

void UpDownTest::isNoTabStop()
{
    Fixture f(1, 100, 1);
    // The child buttons are checked too, since either of them could take the focus by Tab or click
    // even when the stepper refuses it. NoFocus still allows setFocus() from code, which the
    // keyboard tests rely on.
    QCOMPARE(f.upDown->focusPolicy(), Qt::NoFocus);
    QCOMPARE(f.upDown->upButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(f.upDown->downButton()->focusPolicy(), Qt::NoFocus);
}

void UpDownTest::clicksStepWithinBounds_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("start");
    QTest::addColumn<UpDown::Button>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("position");
    // The number of clicks that really moved the position. A click at a bound emits nothing, so
    // this can be less than the number of clicks.
    QTest::addColumn<int>("emitted");

    using B = UpDown::Button;
    QTest::newRow("up once from the start") << 1 << 1 << B::Up << 1 << 2 << 1;
    QTest::newRow("up four times") << 0 << 1 << B::Up << 4 << 5 << 4;
    QTest::newRow("down once from the start of b") << 0 << 1 << B::Down << 1 << 0 << 1;
    QTest::newRow("down at the minimum of a") << 1 << 1 << B::Down << 1 << 1 << 0;
    // From 2 the first two clicks give 1 and 0. The other three find the minimum and are silent,
    // so five clicks make two signals.
    QTest::newRow("down past the minimum stops there") << 0 << 2 << B::Down << 5 << 0 << 2;
    QTest::newRow("up at the maximum") << 0 << 100 << B::Up << 1 << 100 << 0;
    QTest::newRow("up past the maximum stops there") << 1 << 98 << B::Up << 4 << 100 << 2;
}

void UpDownTest::clicksStepWithinBounds()
{
    QFETCH(int, minimum);
    QFETCH(int, start);
    QFETCH(UpDown::Button, button);
    QFETCH(int, clicks);
    QFETCH(int, position);
    QFETCH(int, emitted);

    Fixture f(minimum, 100, start);
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(f.half(button), Qt::LeftButton);

    QCOMPARE(f.upDown->position(), position);
    QCOMPARE(f.spy.count(), emitted);
    // std::as_const keeps the loop from detaching the spy's shared list. The signal's first
    // argument must name the half that was clicked.
    for (const auto &arguments : std::as_const(f.spy))
        QCOMPARE(arguments.at(0).value<UpDown::Button>(), button);
}

void UpDownTest::setPositionEmitsNothing_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("position");

    QTest::newRow("inside the range") << 42 << 42;
    // With the range 1 to 100, -3 becomes 1 and 250 becomes 100. Clamping is silent as well: a
    // changed value set from code is not a click.
    QTest::newRow("below the minimum is clamped") << -3 << 1;
    QTest::newRow("above the maximum is clamped") << 250 << 100;
}

void UpDownTest::setPositionEmitsNothing()
{
    QFETCH(int, requested);
    QFETCH(int, position);

    Fixture f(1, 100, 7);
    f.upDown->setPosition(requested);
    QCOMPARE(f.upDown->position(), position);
    // The spy was attached before the fixture set range and position, so a signal from any of
    // those setters would be counted here too.
    QCOMPARE(f.spy.count(), 0);
}

void UpDownTest::holdingRepeatsOneStepPerSignal_data()
{
    QTest::addColumn<UpDown::Button>("button");
    QTest::addColumn<int>("start");

    // Both starts leave 90 steps before the bound, so the few repeats waited for don't run into
    // it.
    QTest::newRow("holding up") << UpDown::Button::Up << 10;
    QTest::newRow("holding down") << UpDown::Button::Down << 90;
}

void UpDownTest::holdingRepeatsOneStepPerSignal()
{
    QFETCH(UpDown::Button, button);
    QFETCH(int, start);

    Fixture f(0, 100, start);
    QToolButton *half = f.half(button);
    // Only a press is sent. The button stays down while QTRY_VERIFY runs the event loop, which
    // lets the auto-repeat timer fire.
    QTest::mousePress(half, Qt::LeftButton);
    // At least five rather than exactly five, because further repeats can arrive between two
    // polls.
    QTRY_VERIFY(f.spy.count() >= 5);
    QTest::mouseRelease(half, Qt::LeftButton);

    // The step never grows: the distance travelled is the number of signals.
    const int direction = button == UpDown::Button::Up ? 1 : -1;
    // Starting at 10 and going up, 7 signals must end at 17. A step that grew while the button was
    // held would end further away than the count allows.
    QCOMPARE(f.upDown->position(), start + direction * int(f.spy.count()));
    for (const auto &arguments : std::as_const(f.spy))
        QCOMPARE(arguments.at(0).value<UpDown::Button>(), button);
}

void UpDownTest::disabledStepperIgnoresClicks()
{
    Fixture f(0, 100, 5);
    f.upDown->setEnabled(false);
    // Disabling a widget disables its children, so the buttons need no call of their own.
    QVERIFY(!f.upDown->upButton()->isEnabled());
    QTest::mouseClick(f.upDown->upButton(), Qt::LeftButton);
    QCOMPARE(f.upDown->position(), 5);
    QCOMPARE(f.spy.count(), 0);
}

void UpDownTest::keysStepLikeClicks_data()
{
    QTest::addColumn<int>("key");
    // Arrow keys on the keypad carry Qt::KeypadModifier. A handler that accepted only an empty set
    // of modifiers would miss them.
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("position");
    QTest::addColumn<UpDown::Button>("button");

    using B = UpDown::Button;
    QTest::newRow("Up once") << int(Qt::Key_Up) << false << 1 << 1 << 2 << B::Up;
    QTest::newRow("Down once") << int(Qt::Key_Down) << false << 5 << 1 << 4 << B::Down;
    QTest::newRow("Up on the keypad") << int(Qt::Key_Up) << true << 1 << 1 << 2 << B::Up;
    QTest::newRow("Up held: one step per repeat") << int(Qt::Key_Up) << false << 10 << 6 << 16 << B::Up;
    QTest::newRow("Down at the minimum") << int(Qt::Key_Down) << false << 0 << 1 << 0 << B::Down;
    // Two presses take 98 to 100 and the other three do nothing, so the signal count expected
    // below is 100 - 98 = 2.
    QTest::newRow("Up held past the maximum stops there")
        << int(Qt::Key_Up) << false << 98 << 5 << 100 << B::Up;
}

void UpDownTest::keysStepLikeClicks()
{
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(int, start);
    QFETCH(int, presses);
    QFETCH(int, position);
    QFETCH(UpDown::Button, button);

    Fixture f(0, 100, start);
    // hasFocus() is true only in the active window, so the wait has to come before the focus is
    // set and checked.
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.upDown->setFocus();
    QVERIFY(f.upDown->hasFocus());
    const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
    // A held key: the first press, then auto-repeated presses, one release.
    for (int i = 0; i < presses; ++i) {
        // The last argument marks auto-repeat: false for the first press and true for those after
        // it. Six presses therefore give one fresh press and five repeats, and each must move by
        // one.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), i > 0);
        QApplication::sendEvent(f.upDown, &press);
    }
    // The release must add no step. If it did, both the position and the signal count below would
    // be off.
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(f.upDown, &release);

    QCOMPARE(f.upDown->position(), position);
    QCOMPARE(f.spy.count(), qAbs(position - start));
    for (const auto &arguments : std::as_const(f.spy))
        QCOMPARE(arguments.at(0).value<UpDown::Button>(), button);
}

void UpDownTest::clickLeavesTheFocusWhereItWas()
{
    Fixture f(0, 100, 5);
    auto *button = new QPushButton(QStringLiteral("OK"), &f.window);
    button->setGeometry(40, 32, 50, 25);
    button->show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // The focus is given to another widget first, since otherwise there would be nothing for the
    // click to take away.
    button->setFocus();
    QTest::mouseClick(f.upDown->upButton(), Qt::LeftButton);
    QCOMPARE(f.upDown->position(), 6);
    QVERIFY(button->hasFocus());
    QVERIFY(!f.upDown->hasFocus());
}

void UpDownTest::focusedStepperShowsAFrame()
{
    Fixture f(0, 100, 5);
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // Both grabs show the same position in the same active window, so the focus is the only
    // difference between them.
    const QImage unfocused = f.upDown->grab().toImage();
    f.upDown->setFocus();
    const QImage focused = f.upDown->grab().toImage();
    QVERIFY(focused != unfocused);
    // The frame runs along all four edges: top row, bottom row, both sides.
    auto differs = [&](int x, int y) { return focused.pixel(x, y) != unfocused.pixel(x, y); };
    // The size is taken from the image, so the coordinates are device pixels. The lines examined
    // lie one pixel inside each edge: 1 and h - 2 for the rows, 1 and w - 2 for the columns. One
    // differing pixel per line is enough, which also admits a dotted frame.
    const int w = focused.width(), h = focused.height();
    bool top = false, bottom = false, left = false, right = false;
    for (int x = 0; x < w; ++x) {
        top = top || differs(x, 1);
        bottom = bottom || differs(x, h - 2);
    }
    for (int y = 0; y < h; ++y) {
        left = left || differs(1, y);
        right = right || differs(w - 2, y);
    }
    QVERIFY(top && bottom && left && right);

    f.upDown->clearFocus();
    // Losing the focus must remove the frame completely and leave no stale pixels behind.
    QCOMPARE(f.upDown->grab().toImage(), unfocused);
}

QTEST_MAIN(UpDownTest)
#include "tst_updown.moc"
