// SPDX-License-Identifier: MIT
// The coefficient steppers with the keyboard alone: F6 between the buttons
// and the steppers, Up and Down to step, Left and Right between the
// steppers, Tab, Shift+Tab and Esc back to the buttons, Enter to solve.

#include "formdriver.h"
#include "platform/decimalmark.h"
#include "platform/updown.h"

#include <QtTest>

using Texts = QMap<QString, QString>;
// Lets the map travel as a column of test data, through addColumn and QFETCH.
Q_DECLARE_METATYPE(Texts)

namespace {

// Turns "Edit1=2; P1=2" into a map from control name to expected text. The separator is a
// semicolon with a space, so the comma in "0,50" stays part of the value. An item is cut at its
// first equals sign, and if a name occurs twice the later value wins.
Texts texts(const char *pairs)
{
    Texts result;
    const QStringList items = QString::fromUtf8(pairs).split(QStringLiteral("; "), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        const int eq = item.indexOf(QLatin1Char('='));
        result[item.left(eq)] = item.mid(eq + 1);
    }
    return result;
}

// The words that may appear in the key column. press() reports any other word as a failure.
const QMap<QString, Qt::Key> namedKeys{
    {QStringLiteral("f6"), Qt::Key_F6},         {QStringLiteral("up"), Qt::Key_Up},
    {QStringLiteral("down"), Qt::Key_Down},     {QStringLiteral("left"), Qt::Key_Left},
    {QStringLiteral("right"), Qt::Key_Right},   {QStringLiteral("tab"), Qt::Key_Tab},
    {QStringLiteral("backtab"), Qt::Key_Backtab}, {QStringLiteral("escape"), Qt::Key_Escape},
    {QStringLiteral("return"), Qt::Key_Return},
};

} // namespace

// Each data row gets a fresh form and driver from init() and gives them up in cleanup(), so the
// coefficients start from the same values every time and no row depends on another.
class StepperKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keys_data();
    void keys();
    void keysStepOnceAsAClickDoes();

private:
    void press(const QString &keys);
    // Empty when no control has the focus, which the rows for the solved state expect.
    QString focusName() const
    {
        QWidget *focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QString();
    }

    std::unique_ptr<TForm1> m_form;
    // Works on the form held above, so it has to go first. Both cleanup() and the order of these
    // members see to that.
    std::unique_ptr<FormDriver> m_driver;
};

void StepperKeysTest::initTestCase()
{
    loadDecimalMark(); // the German locale is pinned: a comma
}

void StepperKeysTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    // Being exposed is not enough here, because keyboard focus needs the active window.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_driver = std::make_unique<FormDriver>(m_form.get());
    // Every key sequence starts from this button, so nothing is pressed before the focus has
    // arrived there.
    QTRY_COMPARE(focusName(), QStringLiteral("BitBtn1"));
}

void StepperKeysTest::cleanup()
{
    m_driver.reset();
    m_form.reset();
}

void StepperKeysTest::press(const QString &keys)
{
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // On an unknown word this leaves press() only. The failure is recorded and the remaining
        // keys are not sent, but the calling test goes on.
        QVERIFY2(namedKeys.contains(key), qPrintable(key));
        m_driver->key(namedKeys.value(key));
    }
}

void StepperKeysTest::keys_data()
{
    QTest::addColumn<QString>("before"); // mouse actions first, as FormDriver runs them
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus");
    // Holds just the texts worth checking in a row. An empty map checks the focus alone.
    QTest::addColumn<Texts>("expected");

    QTest::newRow("F6 goes to the stepper of a") << "" << "f6" << "UpDown1" << texts("Edit1=1");
    QTest::newRow("F6 again goes back to Lösen") << "" << "f6 f6" << "BitBtn1" << Texts();
    QTest::newRow("Right goes to b, then to c") << "" << "f6 right" << "UpDown2" << Texts();
    // The third Right has nowhere to go: the steppers do not wrap around.
    QTest::newRow("Right stops at c") << "" << "f6 right right right" << "UpDown3" << Texts();
    QTest::newRow("Left stops at a") << "" << "f6 left" << "UpDown1" << Texts();
    QTest::newRow("Left from c goes to b") << "" << "f6 right right left" << "UpDown2" << Texts();
    QTest::newRow("Tab goes back to Lösen") << "" << "f6 tab" << "BitBtn1" << Texts();
    QTest::newRow("Shift+Tab goes back to Lösen") << "" << "f6 backtab" << "BitBtn1" << Texts();
    QTest::newRow("Esc goes back to Lösen") << "" << "f6 escape" << "BitBtn1" << Texts();
    QTest::newRow("F6 from Schließen") << "" << "tab f6" << "UpDown1" << Texts();
    // With a = 2 the multiplier is 1/2, shown as 0,50 with the decimal comma.
    QTest::newRow("Up raises a, shows the multiplier box")
        << "" << "f6 up" << "UpDown1" << texts("Edit1=2; Label7=2; P1=2; Label15=0,50; Label16=0,50");
    QTest::newRow("Down at the minimum of a does nothing") << "" << "f6 down" << "UpDown1" << texts("Edit1=1; P1=1");
    QTest::newRow("Down takes b to 0") << "" << "f6 right down" << "UpDown2" << texts("Edit2=0; Label8=0; P3=0");
    QTest::newRow("Up on c mirrors into q") << "" << "f6 right right up" << "UpDown3"
                                             << texts("Edit3=2; Label9=2; Label11=2; P5=2");
    // The keys set a to 2, b from 1 down to 0 and up to 5, and c to 2. Then p = 2.5 and q = 1, the
    // root of 1.25² - 1 is 0.75, and -1.25 ± 0.75 gives -0.5 and -2.
    QTest::newRow("Enter from a stepper solves, no control keeps the focus")
        << "" << "f6 up right down up up up up up right up return" << ""
        << texts("Label12=positiv; Label13=-0,50; Label14=-2,00; P7=0,75");
    QTest::newRow("F6 does nothing in the solved state") << "b+ solve" << "f6" << "" << texts("P13=positiv");
    QTest::newRow("F6 after Wiederholen reaches the stepper of a")
        << "b+ solve repeat" << "f6 up" << "UpDown1" << texts("Edit1=2; P13=unbekannt");
}

void StepperKeysTest::keys()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    QFETCH(Texts, expected);

    m_driver->run(before);
    press(keys);
    QCOMPARE(focusName(), focus);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(m_driver->shown(it.key()), it.value());
    // None of the keys, Esc included, may close the window.
    QVERIFY(m_form->isVisible());
}

void StepperKeysTest::keysStepOnceAsAClickDoes()
{
    // The handler runs once per step; a step that cannot be made runs none.
    auto *stepper = m_driver->find<UpDown>(QStringLiteral("UpDown2"));
    // Has to be in place before the first key, or steps would go uncounted.
    QSignalSpy clicked(stepper, &UpDown::clicked);
    // b starts at 1: the first Down makes it 0, the second cannot go lower, and Up brings back 1.
    // Three keys, but two steps and so two signals.
    press(QStringLiteral("f6 right down down up"));
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked.at(0).at(0).value<UpDown::Button>(), UpDown::Button::Down);
    QCOMPARE(clicked.at(1).at(0).value<UpDown::Button>(), UpDown::Button::Up);
    QCOMPARE(m_driver->shown(QStringLiteral("Edit2")), QStringLiteral("1"));
}

QTEST_MAIN(StepperKeysTest)
#include "tst_stepperkeys.moc"
