// SPDX-License-Identifier: MIT
// The events that tell a screen reader what changed: a stepper's new
// position, a label's or a status panel's new text. Qt sends them only
// while its accessibility is active, so this test runs in an accessibility
// session with Qt's bridge switched on; the spy takes the events before
// the bridge does.

#include "window/form1.h"

#include "accessibilityspy.h"
#include "accessiblepress.h"
#include "form/form.h"
#include "platform/accessibility/announcer.h"
#include "platform/controls/autosizelabel.h"
#include "platform/controls/statusbar.h"
#include "platform/controls/updown.h"
#include "solver/environment.h"

#include <QAbstractButton>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <memory>

class AccessibilityEventsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void stepperAnnouncesItsPosition_data();
    void stepperAnnouncesItsPosition();
    void labelAnnouncesNewText();
    void statusPanelAnnouncesNewText();
    void solveAnnouncesTheResults();
    void repeatAnnouncesTheStart();
    void solveByKeyFocusesNothingOnTheWay_data();
    void solveByKeyFocusesNothingOnTheWay();
};

void AccessibilityEventsTest::initTestCase()
{
    solver::LoadDecimalMark(); // the German locale is pinned: a comma
    // The bridge switches accessibility on once it has reached the bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
}

void AccessibilityEventsTest::stepperAnnouncesItsPosition_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expectedPosition");
    QTest::addColumn<int>("valueEvents");

    QTest::newRow("up half pressed") << 5 << "up" << 6 << 1;
    QTest::newRow("down half pressed") << 5 << "down" << 4 << 1;
    QTest::newRow("down half at the minimum") << 1 << "down" << 1 << 0;
    QTest::newRow("up half at the maximum") << 100 << "up" << 100 << 0;
    QTest::newRow("position set from code") << 5 << "set 9" << 9 << 1;
    QTest::newRow("position set to the one it has") << 5 << "set 5" << 5 << 0;
    QTest::newRow("position set beyond the maximum") << 99 << "set 150" << 100 << 1;
}

void AccessibilityEventsTest::stepperAnnouncesItsPosition()
{
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, expectedPosition);
    QFETCH(int, valueEvents);

    UpDown upDown;
    upDown.setMinimum(1);
    upDown.setMaximum(100);
    upDown.setPosition(start);
    upDown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&upDown));

    AccessibilitySpy spy;
    if (action == QLatin1String("up"))
        pressAccessibly(upDown.upButton());
    else if (action == QLatin1String("down"))
        pressAccessibly(upDown.downButton());
    else
        upDown.setPosition(action.mid(4).toInt());

    QCOMPARE(upDown.position(), expectedPosition);
    QCOMPARE(spy.count(&upDown, QAccessible::ValueChanged), valueEvents);
    if (valueEvents > 0)
        QCOMPARE(spy.lastValue(&upDown).toInt(), expectedPosition);
}

void AccessibilityEventsTest::labelAnnouncesNewText()
{
    QWidget parent;
    auto *label = new AutoSizeLabel(&parent);
    label->setText(QStringLiteral("?"));
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    AccessibilitySpy spy;
    label->setText(QStringLiteral("-0,50"));
    QCOMPARE(spy.count(label, QAccessible::NameChanged), 1);

    // Writing the same text again is no news.
    spy.clear();
    label->setText(QStringLiteral("-0,50"));
    QCOMPARE(spy.count(label, QAccessible::NameChanged), 0);
}

void AccessibilityEventsTest::statusPanelAnnouncesNewText()
{
    StatusBar bar;
    bar.setPanelWidths(QStringLiteral("25 30 25"));
    bar.setPanelTexts({QStringLiteral("a ="), QStringLiteral("1"), QString()});
    bar.resize(bar.sizeHint());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    auto *panel = bar.findChild<QLabel *>(QStringLiteral("panel1"));
    QVERIFY(panel);

    AccessibilitySpy spy;
    bar.setPanelText(1, QStringLiteral("17"));
    QCOMPARE(spy.count(panel, QAccessible::NameChanged), 1);
}

void AccessibilityEventsTest::solveAnnouncesTheResults()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto half = [&form](const char *stepper, bool up) {
        auto *upDown = form.findChild<UpDown *>(QLatin1String(stepper));
        return up ? upDown->upButton() : upDown->downButton();
    };

    AccessibilitySpy spy;
    for (int i = 0; i < 4; ++i)
        pressAccessibly(half("UpDown2", true));
    pressAccessibly(half("UpDown3", true));
    pressAccessibly(half("UpDown1", true));
    const struct
    {
        const char *stepper;
        int steps, value;
    } steppers[] = {{"UpDown1", 1, 2}, {"UpDown2", 4, 5}, {"UpDown3", 1, 2}};
    for (const auto &stepper : steppers) {
        auto *upDown = form.findChild<UpDown *>(QLatin1String(stepper.stepper));
        QCOMPARE(spy.count(upDown, QAccessible::ValueChanged), stepper.steps);
        QCOMPARE(spy.lastValue(upDown).toInt(), stepper.value);
    }

    spy.clear();
    pressAccessibly(form.findChild<QAbstractButton *>(QStringLiteral("BitBtn1")));
    // p and q already read 2,5000 and 1,0000 since a was stepped to 2; the
    // box beside the pictures goes from two to four places.
    for (const char *object :
         {"Label12", "Label13", "Label14", "Label15", "Label16", "panel7", "panel9", "panel11", "panel13"}) {
        QVERIFY2(spy.count(form.findChild<QLabel *>(QLatin1String(object)), QAccessible::NameChanged) > 0,
                 object);
    }
}

void AccessibilityEventsTest::repeatAnnouncesTheStart()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *upDown2 = form.findChild<UpDown *>(QStringLiteral("UpDown2"));
    pressAccessibly(upDown2->upButton());
    pressAccessibly(form.findChild<QAbstractButton *>(QStringLiteral("BitBtn1")));

    AccessibilitySpy spy;
    pressAccessibly(form.findChild<QAbstractButton *>(QStringLiteral("BitBtn2")));
    // Back to 1 without a click: the stepper still says so.
    QCOMPARE(spy.count(upDown2, QAccessible::ValueChanged), 1);
    QCOMPARE(spy.lastValue(upDown2).toInt(), 1);
    for (const char *object : {"Label8", "Label10", "Label12", "Label13", "Label14", "panel3", "panel7",
                               "panel9", "panel11", "panel13"}) {
        QVERIFY2(spy.count(form.findChild<QLabel *>(QLatin1String(object)), QAccessible::NameChanged) > 0,
                 object);
    }
}

void AccessibilityEventsTest::solveByKeyFocusesNothingOnTheWay_data()
{
    QTest::addColumn<bool>("fromStepper");
    QTest::newRow("Enter on the focused Lösen") << false;
    QTest::newRow("Enter on a focused stepper") << true;
}

void AccessibilityEventsTest::solveByKeyFocusesNothingOnTheWay()
{
    QFETCH(bool, fromStepper);

    TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *solve = form.findChild<QAbstractButton *>(QStringLiteral("BitBtn1"));
    QTRY_COMPARE(QApplication::focusWidget(), solve);
    auto *stepper = form.findChild<UpDown *>(QStringLiteral("UpDown2"));
    pressAccessibly(stepper->upButton()); // b = 2: one real solution
    QCOMPARE(QApplication::focusWidget(), solve);
    if (fromStepper) {
        QTest::keyClick(form.windowHandle(), Qt::Key_F6);
        QTest::keyClick(form.windowHandle(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), stepper);
    }

    // Disabling the focused control must not hand the focus to a neighbour
    // on the way: a screen reader would announce a control that is then
    // left without the focus.
    QWidget *focused = QApplication::focusWidget();
    AccessibilitySpy spy;
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    QVERIFY(!solve->isEnabled());
    QCOMPARE(QApplication::focusWidget(), nullptr);
    // Qt tells that the focus has left a control with a focus event for
    // that control, which then reads as not focused; no other control may
    // get one.
    for (const AccessibilitySpy::Seen &seen : spy.seen()) {
        if (seen.type == QAccessible::Focus)
            QVERIFY2(seen.object == focused, seen.object ? qPrintable(seen.object->objectName()) : "gone");
    }

    // Instead the results appear as a notification, read out at once.
    auto *announcer = form.findChild<Announcer *>();
    QVERIFY(announcer);
    QCOMPARE(spy.count(announcer, QAccessible::ObjectShow), 1);
    // The sentence is the form core's for the same steps.
    form::Form core;
    core.Step(form::Coefficient::B, 2);
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name),
             QString::fromStdString(core.Solve().announcement));
}

QTEST_MAIN(AccessibilityEventsTest)
#include "tst_accessibilityevents.moc"
