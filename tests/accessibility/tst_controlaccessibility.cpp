// SPDX-License-Identifier: MIT
// What assistive technology learns from the platform's controls: the
// stepper as a spin box with its position as value and halves to press,
// labels and status panels read by their text.

#include "accessiblepress.h"
#include "platform/controls/autosizelabel.h"
#include "platform/controls/statusbar.h"
#include "platform/controls/updown.h"

#include <QAccessibleInterface>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class ControlAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void stepperIsASpinBox();
    void stepperValueIsReadOnly();
    void pressStepsOnce_data();
    void pressStepsOnce();
    void labelTextIsItsName();
    void statusPanelTextIsItsName();
};

void ControlAccessibilityTest::stepperIsASpinBox()
{
    UpDown upDown;
    upDown.setMinimum(1);
    upDown.setMaximum(100);
    upDown.setPosition(7);

    QAccessibleInterface *iface = accessible(&upDown);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::SpinBox);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("7"));
    QAccessibleValueInterface *value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 7);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 100);
    QCOMPARE(value->minimumStepSize().toInt(), 1);

    // The halves are its children, in the order up, down.
    QCOMPARE(iface->childCount(), 2);
    QCOMPARE(iface->child(0)->object(), upDown.upButton());
    QCOMPARE(iface->child(1)->object(), upDown.downButton());
}

void ControlAccessibilityTest::stepperValueIsReadOnly()
{
    // A position written from outside would skip clicked(), and the window
    // would go on showing the old number.
    UpDown upDown;
    upDown.setPosition(3);
    QSignalSpy clicked(&upDown, &UpDown::clicked);
    accessible(&upDown)->valueInterface()->setCurrentValue(50);
    QCOMPARE(upDown.position(), 3);
    QCOMPARE(clicked.size(), 0);
}

void ControlAccessibilityTest::labelTextIsItsName()
{
    // Why the window's value labels get a description and never a name: a
    // name takes the place of the visible text for assistive technology.
    AutoSizeLabel label;
    label.setText(QStringLiteral("2,5000"));
    label.setAccessibleDescription(QStringLiteral("p"));
    QAccessibleInterface *iface = accessible(&label);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("2,5000"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("p"));

    label.setAccessibleName(QStringLiteral("p"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("p"));
    QVERIFY(!iface->text(QAccessible::Name).contains(QStringLiteral("2,5000")));
}

void ControlAccessibilityTest::pressStepsOnce_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expectedPosition");

    QTest::newRow("up half") << 5 << true << 6;
    QTest::newRow("down half") << 5 << false << 4;
    QTest::newRow("down half at the minimum") << 1 << false << 1;
    QTest::newRow("up half at the maximum") << 100 << true << 100;
}

void ControlAccessibilityTest::pressStepsOnce()
{
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, expectedPosition);

    UpDown upDown;
    upDown.setMinimum(1);
    upDown.setMaximum(100);
    upDown.setPosition(start);
    upDown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&upDown));
    QSignalSpy clicked(&upDown, &UpDown::clicked);

    // The halves repeat while held; a press through accessibility holds
    // one only for its animation and must still be one step.
    pressAccessibly(up ? upDown.upButton() : upDown.downButton());
    QCOMPARE(upDown.position(), expectedPosition);
    QCOMPARE(clicked.size(), expectedPosition == start ? 0 : 1);
    QCOMPARE(accessible(&upDown)->valueInterface()->currentValue().toInt(), expectedPosition);
    QCOMPARE(accessible(&upDown)->text(QAccessible::Value), QString::number(expectedPosition));
}

void ControlAccessibilityTest::statusPanelTextIsItsName()
{
    StatusBar bar;
    bar.setPanelWidths(QStringLiteral("25 30 25"));
    bar.setPanelTexts({QStringLiteral("a ="), QStringLiteral("1"), QString()});
    QCOMPARE(accessible(&bar)->role(), QAccessible::StatusBar);
    auto *panel = bar.findChild<QLabel *>(QStringLiteral("panel1"));
    QVERIFY(panel);
    QAccessibleInterface *iface = accessible(panel);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("1"));
    bar.setPanelText(1, QStringLiteral("17"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("17"));
}

QTEST_MAIN(ControlAccessibilityTest)
#include "tst_controlaccessibility.moc"
