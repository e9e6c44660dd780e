// SPDX-License-Identifier: MIT
// The steppers, the solve and the repeat command, driven with mouse clicks
// and keys on the real window; the steppers with the keyboard alone (F6
// between the buttons and the steppers, Up and Down to step, Left and Right
// between them, Tab, Shift+Tab and Esc back to the buttons); and that the
// window shows the form core's view for the events its controls send.

#include "form/form.h"
#include "formdriver.h"
#include "platform/accessibility/announcer.h"
#include "platform/controls/updown.h"
#include "solver/environment.h"
#include "solver/solve.h"

#include <QAbstractButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using Texts = QMap<QString, QString>;
// The column type must be a known meta-type before addColumn and QFETCH can carry it. The alias
// also keeps the comma between the template arguments away from the macro, which would take it for
// a separator of its own arguments.
Q_DECLARE_METATYPE(Texts)

namespace {

// "Name=text" pairs separated by "; " for readable table rows.
Texts texts(const char *pairs)
{
    // Splits at "; " with its blank, then at the first '=' of each piece, so a value may itself
    // hold a '='. "P9=" gives the key P9 with an empty text, which demands an empty control; a key
    // left out is not checked at all. If a name occurs twice, the later pair wins.
    Texts result;
    const QStringList items = QString::fromUtf8(pairs).split(QStringLiteral("; "), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        const int eq = item.indexOf(QLatin1Char('='));
        result[item.left(eq)] = item.mid(eq + 1);
    }
    return result;
}

// Keys by the names the tables use.
const QMap<QString, Qt::Key> NamedKeys{
    {QStringLiteral("f6"), Qt::Key_F6},           {QStringLiteral("up"), Qt::Key_Up},
    {QStringLiteral("down"), Qt::Key_Down},       {QStringLiteral("left"), Qt::Key_Left},
    {QStringLiteral("right"), Qt::Key_Right},     {QStringLiteral("tab"), Qt::Key_Tab},
    {QStringLiteral("backtab"), Qt::Key_Backtab}, {QStringLiteral("escape"), Qt::Key_Escape},
    {QStringLiteral("return"), Qt::Key_Return},
};

// Each piece of the literal ends in "; " because the compiler joins the pieces and texts() needs
// the separator there. P9 and P11 are left out on purpose: they are empty in a fresh window but
// show "?" after a repeat, and this list serves both cases.
const char *const startTexts =
    "Edit1=1; Edit2=1; Edit3=1; Label7=1; Label8=1; Label9=1; Label10=1; Label11=1; "
    "Label12=?; Label13=?; Label14=?; Label15=?; Label16=?; "
    "P1=1; P3=1; P5=1; P7=?; P13=unbekannt";

// A text of the form core, the one home of what the window shows.
QString fromCore(std::string_view text)
{
    // The length goes along because a string_view need not end in a zero.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The driver's name of the control the core's table of places gives the
// field ("P<i>" for a status panel).
QString controlOf(form::Field field)
{
    // A field placed on a status panel is known by its panel number, so panel 13 becomes "P13";
    // any other field goes by the control name in the same table entry. The results are the keys
    // FormDriver::shown takes.
    const form::FieldPlace &place = form::PlaceOf(field);
    if (place.panel != form::NotAPanel)
        return QStringLiteral("P%1").arg(place.panel);
    return QString::fromUtf8(place.control.data(), qsizetype(place.control.size()));
}

// Counts the events of one type that reach the objects it filters.
class EventCounter : public QObject
{
public:
    // The count belongs to the caller and is written through the pointer, so it must live as long
    // as the filter is installed.
    EventCounter(QEvent::Type type, int *count)
        : m_type(type)
        , m_count(count)
    {
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Returning false lets the event go on to its object, so counting changes nothing in how
        // the window behaves.
        if (event->type() == m_type)
            ++*m_count;
        return false;
    }

private:
    QEvent::Type m_type;
    int *m_count;
};

} // namespace

// Qt Test calls init and cleanup around every row of a table, not just every function, so each row
// starts with a new window in its start state and no row can lean on an earlier one. A slot named
// with the suffix _data fills the table for the slot of the same name.
class CommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void actions_data();
    void actions();
    void negativeDiscriminantMessage();
    void enterInTheSolvedStateStartsNoSecondSolve();
    void keyboardFocus_data();
    void keyboardFocus();
    void repeatThenSolveGivesTheSameTexts();
    void randomWalkKeepsTheWindowConsistent();
    void closeButtonEndsTheLoopFromEitherState_data();
    void closeButtonEndsTheLoopFromEitherState();
    void stepperKeys_data();
    void stepperKeys();
    void keysStepOnceAsAClickDoes();
    void showsTheCoresView_data();
    void showsTheCoresView();

private:
    // Presses keys named as in NamedKeys, separated by blanks.
    void pressKeys(const QString &keys);
    // An empty result stands for "no control has the focus", which the tables write as "". A
    // focused widget without an object name would give the same.
    static QString focusName()
    {
        QWidget *focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QString();
    }

    // The driver works on a plain pointer to this window. The order of these two members matters:
    // they are destroyed in reverse, so the driver goes before the window, as in cleanup.
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<FormDriver> m_driver;
};

void CommandsTest::initTestCase()
{
    // Runs once before the first window is made, because the expected texts of the tables are
    // written with the comma.
    solver::LoadDecimalMark(); // the German locale is pinned: a comma
}

void CommandsTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    // Keys reach a window's focus widget only while the window is active. If the wait fails, init
    // returns here without making a driver, and cleanup then just resets an empty pointer.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_driver = std::make_unique<FormDriver>(m_form.get());
}

void CommandsTest::cleanup()
{
    m_driver.reset();
    m_form.reset();
}

void CommandsTest::actions_data()
{
    // Every row must stream its cells in the order of these columns. "expected" names just the
    // controls a row is about; the two states, the box and the number of message boxes are checked
    // for each row.
    QTest::addColumn<QString>("actions");
    QTest::addColumn<Texts>("expected");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<bool>("multiplierBox");
    QTest::addColumn<int>("messageBoxes");

    // 1 / 2 appears in two forms: two decimals in Label15 and Label16, four in Label10 and
    // Label11.
    QTest::newRow("a stepped to 2 previews b/a and c/a")
        << "a+"
        << texts("Edit1=2; Label7=2; P1=2; Label15=0,50; Label16=0,50; Label10=0,5000; Label11=0,5000")
        << false << true << 0;
    // 1 / 3 shows as 0,3300 and not 0,3333: the text with four places is filled up from the value
    // already rounded to 0,33.
    QTest::newRow("a stepped to 3 keeps two significant digits")
        << "a+ a+" << texts("Edit1=3; Label15=0,33; Label16=0,33; Label10=0,3300; Label11=0,3300") << false
        << true << 0;
    QTest::newRow("a down at its minimum changes nothing")
        << "a-" << texts(startTexts) << false << false << 0;
    // With a at 1 again, b / a would be 1, yet the texts of the last division stay. The random
    // walk leaves out its check of p and q for a = 1 for this reason.
    QTest::newRow("a back to 1 hides the box and keeps p and q")
        << "a+ a-" << texts("Edit1=1; Label7=1; P1=1; Label10=0,5000; Label11=0,5000; Label15=0,50") << false
        << false << 0;
    // Taken from the core's range so that the row follows a change of the maximum. c starts at 1,
    // so maximum - 1 steps reach the end; were it 10, the row would run "c+*9 c+", and the last
    // click must have no effect.
    const QString greatestC = QString::number(form::RangeOf(form::Coefficient::C).maximum);
    QTest::newRow("c up at its maximum changes nothing")
        << QStringLiteral("c+*%1 c+").arg(greatestC.toInt() - 1)
        << Texts{{QStringLiteral("Edit3"), greatestC},
                 {QStringLiteral("Label9"), greatestC},
                 {QStringLiteral("Label11"), greatestC},
                 {QStringLiteral("P5"), greatestC}}
        << false << false << 0;
    // b / a would be 2 / 3 here, but a step of b puts the plain 2 into Label10. Label15 and
    // Label11 keep what the last step of a wrote.
    QTest::newRow("b stepped while a is 3 writes the whole number")
        << "a+ a+ b+" << texts("Edit2=2; Label8=2; Label10=2; P3=2; Label15=0,33; Label11=0,3300") << false
        << true << 0;
    QTest::newRow("c stepped mirrors into the q line")
        << "c+ c+" << texts("Edit3=3; Label9=3; Label11=3; P5=3; Label10=1") << false << false << 0;

    // 1 1 1 gives (1 / 2)² - 1 = -0,75. The roots stay at "?", the root panels P9 and P11 stay
    // empty, and one message box comes up.
    QTest::newRow("start state solved: negative discriminant")
        << "solve" << texts("P13=negativ; Label12=?; Label13=?; Label14=?; P7=?; P9=; P11=") << true << false
        << 1;
    // (2 / 2)² - 1 = 0, so the root is 0,00 and both solutions are -1,00.
    QTest::newRow("1 2 1: zero discriminant counts as positive")
        << "b+ solve"
        << texts("P13=positiv; Label12=positiv; P7=0,00; Label13=-1,00; P9=-1,00; Label14=-1,00; P11=-1,00")
        << true << false << 0;
    // Four steps take b from 1 to 5, five take c to 6. (5 / 2)² - 6 = 0,25 has the root 0,50, and
    // -2,5 ± 0,5 gives -2 and -3.
    QTest::newRow("1 5 6: two integer roots")
        << "b+*4 c+*5 solve" << texts("P7=0,50; Label13=-2,00; P9=-2,00; Label14=-3,00; P11=-3,00") << true
        << false << 0;
    // Negating p / 2 = 0 in floating point can give -0, which would print as "-0,00"; the row
    // demands "0,00".
    QTest::newRow("1 0 0: negative zero shows without sign")
        << "b- c- solve" << texts("P7=0,00; Label13=0,00; Label14=0,00") << true << false << 0;
    // p = 5 / 2 = 2,5 and q = 2 / 2 = 1. 1,5625 - 1 = 0,5625 has the root 0,75, so -1,25 ± 0,75
    // gives -0,50 and -2,00.
    QTest::newRow("2 5 2: the double path rewrites p and q with four places")
        << "b+*4 c+ a+ solve"
        << texts("Label10=2,5000; Label11=1,0000; Label15=2,5000; Label16=1,0000; "
                 "P13=positiv; Label12=positiv; P7=0,75; Label13=-0,50; P9=-0,50; Label14=-2,00; P11=-2,00")
        << true << true << 0;
    // With 6 / 9 and 1 / 9 the discriminant is zero. Worked out from the shown 0,67 and 0,11 it
    // would be about 0,0022 and the root 0,05, so P7=0,00 proves that the solve does not use the
    // rounded texts.
    QTest::newRow("9 6 1: an exact double root is found")
        << "b+*5 a+*8 solve"
        << texts("P13=positiv; Label12=positiv; P7=0,00; Label13=-0,33; Label14=-0,33; Label10=0,6700; "
                 "Label11=0,1100")
        << true << true << 0;
    // A comparison that looked only at the first character would take a for 1 and leave p and q
    // undivided. 1 / 10 = 0,1000 shows that the division took place.
    QTest::newRow("10 1 1: the text 10 is not the text 1")
        << "a+*9 solve" << texts("Edit1=10; Label10=0,1000; Label11=0,1000; P13=negativ") << true << true
        << 1;
    // a is 2 before the repeat, so this row also proves that the multiplier box is hidden again
    // and the steppers are back at 1.
    QTest::newRow("repeat after a solve restores the start texts")
        << "b+*4 c+ a+ solve repeat" << texts(startTexts) << false << false << 0;
    QTest::newRow("repeat writes ? into the root panels")
        << "b+ solve repeat" << texts("P9=?; P11=?; P7=?") << false << false << 0;
    QTest::newRow("Enter at start solves") << "enter" << texts("P13=negativ") << true << false << 1;
    QTest::newRow("Alt+W at start does nothing") << "alt+w" << texts(startTexts) << false << false << 0;
    QTest::newRow("Alt+W after a solve resets")
        << "b+ solve alt+w" << texts(startTexts) << false << false << 0;
}

void CommandsTest::actions()
{
    QFETCH(QString, actions);
    QFETCH(Texts, expected);
    QFETCH(bool, solved);
    QFETCH(bool, multiplierBox);
    QFETCH(int, messageBoxes);

    m_driver->run(actions);

    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // The message names the control and both texts, since the loop line alone would not tell
        // which entry of the map failed.
        QVERIFY2(m_driver->shown(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1 shows '%2', expected '%3'")
                                .arg(it.key(), m_driver->shown(it.key()), it.value())));
    }
    QCOMPARE(m_driver->solvedState(), solved);
    // Both states are asked for, because a half-switched window could answer neither or both with
    // yes.
    QCOMPARE(m_driver->inputState(), !solved);
    QCOMPARE(m_driver->boxVisible(), multiplierBox);
    QCOMPARE(m_driver->boxes.size(), messageBoxes);
    if (!solved) {
        // Steppers and fields always agree outside a solve.
        QCOMPARE(m_driver->shown(QStringLiteral("Edit1")).toInt(), m_driver->position("UpDown1"));
        QCOMPARE(m_driver->shown(QStringLiteral("Edit2")).toInt(), m_driver->position("UpDown2"));
        QCOMPARE(m_driver->shown(QStringLiteral("Edit3")).toInt(), m_driver->position("UpDown3"));
    }
}

void CommandsTest::negativeDiscriminantMessage()
{

    // 2 2 1 gives p = 1 and q = 0,5, and 0,25 - 0,5 is negative. With a = 2 the solve also has to
    // rewrite p and q, which the start values would not show.
    m_driver->run(QStringLiteral("a+ b+"));
    const Texts before = m_driver->snapshot();
    m_driver->run(QStringLiteral("solve"));

    QCOMPARE(m_driver->boxes.size(), 1);
    const FormDriver::SeenBox &box = m_driver->boxes.first();
    QCOMPARE(box.title, fromCore(form::NoRealSolution.title));
    QCOMPARE(box.text, fromCore(form::NoRealSolution.text));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The panel must already be written while the box is open, not after the user has closed it.
    QCOMPARE(box.panel13WhileShown, QStringLiteral("negativ"));
    QVERIFY(box.applicationModal);

    // Besides panel 13 and the refreshed p and q, nothing changed.
    Texts after = m_driver->snapshot();
    // take() removes P13 from the map as it returns it. It is removed from the expected texts too,
    // so that the two maps can be compared whole and a change in any other control is found.
    QCOMPARE(after.take(QStringLiteral("P13")), QStringLiteral("negativ"));
    Texts expected = before;
    expected.remove(QStringLiteral("P13"));
    expected[QStringLiteral("Label10")] = expected[QStringLiteral("Label15")] = QStringLiteral("1,0000");
    expected[QStringLiteral("Label11")] = expected[QStringLiteral("Label16")] = QStringLiteral("0,5000");
    QCOMPARE(after, expected);
    QVERIFY(m_driver->solvedState());
}

void CommandsTest::enterInTheSolvedStateStartsNoSecondSolve()
{
    m_driver->run(QStringLiteral("solve"));
    QCOMPARE(m_driver->boxes.size(), 1);
    // A second solve of 1 1 1 would bring a second message box, so the unchanged count proves that
    // neither Enter started one.
    m_driver->run(QStringLiteral("enter enter"));
    QCOMPARE(m_driver->boxes.size(), 1);
    QVERIFY(m_driver->solvedState());
    QVERIFY(m_form->isVisible()); // and the second Enter did not close it
    QCOMPARE(QApplication::focusWidget(), nullptr);
}

void CommandsTest::keyboardFocus_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus");
    QTest::newRow("start: on Lösen") << ""
                                     << ""
                                     << "BitBtn1";
    // BitBtn2 lies between the two but is disabled until a solve, so the focus lands on BitBtn3.
    QTest::newRow("Tab skips the disabled Wiederholen") << ""
                                                        << "tab"
                                                        << "BitBtn3";
    QTest::newRow("Tab wraps around") << ""
                                      << "tab tab"
                                      << "BitBtn1";
    QTest::newRow("Shift+Tab goes back") << ""
                                         << "backtab"
                                         << "BitBtn3";
    QTest::newRow("Right moves forward in the group") << ""
                                                      << "right"
                                                      << "BitBtn3";
    QTest::newRow("Left wraps backward in the group") << ""
                                                      << "left"
                                                      << "BitBtn3";
    QTest::newRow("Down then Up") << ""
                                  << "down up"
                                  << "BitBtn1";
    QTest::newRow("after a solve no control has the focus") << "b+ solve"
                                                            << ""
                                                            << "";
    // With no control focused, Tab has to find a way back in; it reaches the button that the solve
    // has just enabled.
    QTest::newRow("Tab after a solve reaches Wiederholen") << "b+ solve"
                                                           << "tab"
                                                           << "BitBtn2";
    QTest::newRow("Escape does nothing") << ""
                                         << "escape"
                                         << "BitBtn1";
}

void CommandsTest::keyboardFocus()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    // The focus may arrive a little after the window becomes active, and keys sent before that
    // would start from nowhere.
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    m_driver->run(before);
    pressKeys(keys);
    QCOMPARE(focusName(), focus);
    QVERIFY(m_form->isVisible());
}

void CommandsTest::repeatThenSolveGivesTheSameTexts()
{
    // 2 7 3 gives 3,0625 - 1,5 = 1,5625, a positive discriminant, so the roots are part of the
    // comparison.
    m_driver->run(QStringLiteral("b+*6 c+*2 a+ solve"));
    const Texts first = m_driver->snapshot();
    QCOMPARE(first[QStringLiteral("P13")], QStringLiteral("positiv"));
    // The steps are relative, so they also test the reset: had b stayed at 7, six more steps would
    // make it 13 and the texts would differ.
    m_driver->run(QStringLiteral("repeat b+*6 c+*2 a+ solve"));
    QCOMPARE(m_driver->snapshot(), first);
}

void CommandsTest::randomWalkKeepsTheWindowConsistent()
{
    // The fixed seed gives the same walk in every run, so a step number in a failure message can
    // be reached again.
    QRandomGenerator random(20261215);
    const QStringList moves{QStringLiteral("a+"), QStringLiteral("a-"), QStringLiteral("b+"),
                            QStringLiteral("b-"), QStringLiteral("c+"), QStringLiteral("c-")};
    int solves = 0;
    for (int step = 0; step < 3000; ++step) {
        // Of 100 rolls 80 step a coefficient by 1 to 12 clicks, 8 solve, 4 press Enter and 8
        // repeat. Actions are also drawn in states where they should do nothing.
        const int roll = random.bounded(100);
        QString action;
        if (roll < 80)
            action = moves[random.bounded(int(moves.size()))] + QStringLiteral("*")
                + QString::number(1 + random.bounded(12));
        else if (roll < 88)
            action = QStringLiteral("solve");
        else if (roll < 92)
            action = QStringLiteral("enter");
        else
            action = QStringLiteral("repeat");
        // Must be read before the action. Without it, an action that leaves an already solved
        // window solved would count as a new solve below.
        const bool wasInput = m_driver->inputState();
        m_driver->run(action);
        const QString where = QStringLiteral("step %1 (%2)").arg(step).arg(action);

        QVERIFY2(m_driver->inputState() != m_driver->solvedState(), qPrintable(where));
        const int a = m_driver->position("UpDown1");
        const int b = m_driver->position("UpDown2");
        const int c = m_driver->position("UpDown3");
        const QString shownA = QString::number(a), shownB = QString::number(b), shownC = QString::number(c);
        for (const auto &[name, value] : {std::pair{"Edit1", shownA},
                                          {"Label7", shownA},
                                          {"P1", shownA},
                                          {"Edit2", shownB},
                                          {"Label8", shownB},
                                          {"P3", shownB},
                                          {"Edit3", shownC},
                                          {"Label9", shownC},
                                          {"P5", shownC}}) {
            QVERIFY2(m_driver->shown(QLatin1String(name)) == value,
                     qPrintable(where + QLatin1Char(' ') + QLatin1String(name)));
        }

        const bool solvedNow = wasInput && m_driver->solvedState();
        if (!solvedNow)
            continue;
        ++solves;
        // The window's texts are held against the solver called directly with the stepper
        // positions, so no expected numbers are needed for the random coefficients.
        const solver::Solution solution = solver::Solve(a, b, c);
        QVERIFY2(m_driver->shown(QStringLiteral("P13")) == QString::fromStdString(solution.sign),
                 qPrintable(where));
        // With a negative discriminant there are no roots to compare.
        if (solution.nonNegative) {
            QVERIFY2(m_driver->shown(QStringLiteral("P7")) == QString::fromStdString(solution.root),
                     qPrintable(where));
            QVERIFY2(m_driver->shown(QStringLiteral("Label13")) == QString::fromStdString(solution.x1),
                     qPrintable(where));
            QVERIFY2(m_driver->shown(QStringLiteral("P9")) == QString::fromStdString(solution.x1),
                     qPrintable(where));
            QVERIFY2(m_driver->shown(QStringLiteral("Label14")) == QString::fromStdString(solution.x2),
                     qPrintable(where));
            QVERIFY2(m_driver->shown(QStringLiteral("P11")) == QString::fromStdString(solution.x2),
                     qPrintable(where));
        }
        // For a = 1 the labels may still show an earlier division, such as 0,5000 after a went to
        // 2 and back.
        if (a != 1) {
            QVERIFY2(m_driver->shown(QStringLiteral("Label10")) == QString::fromStdString(solution.pq.p),
                     qPrintable(where));
            QVERIFY2(m_driver->shown(QStringLiteral("Label11")) == QString::fromStdString(solution.pq.q),
                     qPrintable(where));
        }
    }
    // Keeps the test from passing emptily: the comparisons with the solver run only after a fresh
    // solve, and a walk that hardly ever solved would check almost nothing.
    QVERIFY(solves > 100);
}

void CommandsTest::closeButtonEndsTheLoopFromEitherState_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("close");
    QTest::newRow("Schließen at start") << ""
                                        << "click";
    QTest::newRow("Schließen after a solve") << "b+ solve"
                                             << "click";
    QTest::newRow("Alt+C at start") << ""
                                    << "alt+c";
    QTest::newRow("Alt+C after a solve") << "solve"
                                         << "alt+c";
}

void CommandsTest::closeButtonEndsTheLoopFromEitherState()
{
    QFETCH(QString, before);
    QFETCH(QString, close);
    m_driver->run(before);

    // Closed, not merely hidden: the window receives the close request
    // that, for the main window, ends the application's loop.
    int closeRequests = 0;
    // Installed after the "before" actions, so it counts just the Close events of the step under
    // test.
    EventCounter counter(QEvent::Close, &closeRequests);
    m_form->installEventFilter(&counter);
    if (close == QLatin1String("click"))
        QTest::mouseClick(m_driver->find(QStringLiteral("BitBtn3")), Qt::LeftButton);
    else
        m_driver->run(close);
    QTRY_VERIFY(!m_form->isVisible());
    // Hiding the window would leave the count at 0, closing it twice would make it 2.
    QCOMPARE(closeRequests, 1);
}

void CommandsTest::pressKeys(const QString &keys)
{
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // An unknown name is reported as a failure and ends this helper, so the keys after it are
        // not pressed.
        QVERIFY2(NamedKeys.contains(key), qPrintable(key));
        m_driver->key(NamedKeys.value(key));
    }
}

void CommandsTest::stepperKeys_data()
{
    QTest::addColumn<QString>("before"); // mouse actions first, as FormDriver runs them
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus");
    // An empty Texts() means that the row checks the focus alone.
    QTest::addColumn<Texts>("expected");

    QTest::newRow("F6 goes to the stepper of a") << ""
                                                 << "f6"
                                                 << "UpDown1" << texts("Edit1=1");
    QTest::newRow("F6 again goes back to Lösen") << ""
                                                 << "f6 f6"
                                                 << "BitBtn1" << Texts();
    QTest::newRow("Right goes to b, then to c") << ""
                                                << "f6 right"
                                                << "UpDown2" << Texts();
    // Unlike the arrows among the buttons, which wrap around, the arrows among the steppers stop
    // at both ends.
    QTest::newRow("Right stops at c") << ""
                                      << "f6 right right right"
                                      << "UpDown3" << Texts();
    QTest::newRow("Left stops at a") << ""
                                     << "f6 left"
                                     << "UpDown1" << Texts();
    QTest::newRow("Left from c goes to b") << ""
                                           << "f6 right right left"
                                           << "UpDown2" << Texts();
    // The three steppers are one stop for Tab: it leaves the group and does not go on to b.
    QTest::newRow("Tab goes back to Lösen") << ""
                                            << "f6 tab"
                                            << "BitBtn1" << Texts();
    QTest::newRow("Shift+Tab goes back to Lösen") << ""
                                                  << "f6 backtab"
                                                  << "BitBtn1" << Texts();
    QTest::newRow("Esc goes back to Lösen") << ""
                                            << "f6 escape"
                                            << "BitBtn1" << Texts();
    QTest::newRow("F6 from Schließen") << ""
                                       << "tab f6"
                                       << "UpDown1" << Texts();
    QTest::newRow("Up raises a, shows the multiplier box")
        << ""
        << "f6 up"
        << "UpDown1" << texts("Edit1=2; Label7=2; P1=2; Label15=0,50; Label16=0,50");
    QTest::newRow("Down at the minimum of a does nothing") << ""
                                                           << "f6 down"
                                                           << "UpDown1" << texts("Edit1=1; P1=1");
    QTest::newRow("Down takes b to 0") << ""
                                       << "f6 right down"
                                       << "UpDown2" << texts("Edit2=0; Label8=0; P3=0");
    QTest::newRow("Up on c mirrors into q") << ""
                                            << "f6 right right up"
                                            << "UpDown3" << texts("Edit3=2; Label9=2; Label11=2; P5=2");
    // a goes to 2, b down to 0 and five up to 5, c to 2: the equation 2 5 2 of the actions table,
    // here with keys alone.
    QTest::newRow("Enter from a stepper solves, no control keeps the focus")
        << ""
        << "f6 up right down up up up up up right up return"
        << "" << texts("Label12=positiv; Label13=-0,50; Label14=-2,00; P7=0,75");
    QTest::newRow("F6 does nothing in the solved state") << "b+ solve"
                                                         << "f6"
                                                         << "" << texts("P13=positiv");
    QTest::newRow("F6 after Wiederholen reaches the stepper of a")
        << "b+ solve repeat"
        << "f6 up"
        << "UpDown1" << texts("Edit1=2; P13=unbekannt");
}

void CommandsTest::stepperKeys()
{
    // The key sequences assume this starting point; F6 and Tab sent earlier would end elsewhere.
    QTRY_COMPARE(focusName(), QStringLiteral("BitBtn1"));
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    QFETCH(Texts, expected);

    m_driver->run(before);
    pressKeys(keys);
    QCOMPARE(focusName(), focus);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(m_driver->shown(it.key()), it.value());
    QVERIFY(m_form->isVisible());
}

void CommandsTest::keysStepOnceAsAClickDoes()
{
    // The handler runs once per step; a step that cannot be made runs none.
    QTRY_COMPARE(focusName(), QStringLiteral("BitBtn1"));
    auto *stepper = m_driver->find<UpDown>(QStringLiteral("UpDown2"));
    QSignalSpy clicked(stepper, &UpDown::clicked);
    // b starts at 1: the first Down makes it 0, the second is refused at the minimum, Up brings it
    // back to 1. Three keys, two signals.
    pressKeys(QStringLiteral("f6 right down down up"));
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked.at(0).at(0).value<UpDown::Button>(), UpDown::Button::Down);
    QCOMPARE(clicked.at(1).at(0).value<UpDown::Button>(), UpDown::Button::Up);
    QCOMPARE(m_driver->shown(QStringLiteral("Edit2")), QStringLiteral("1"));
}

void CommandsTest::showsTheCoresView_data()
{
    QTest::addColumn<QString>("actions");
    QTest::newRow("start") << "";
    QTest::newRow("steps, a to 2 and back, the integer path") << "b+*4 c+ a+ a- solve";
    QTest::newRow("the double path, then Wiederholen") << "b+*6 c+*2 a+*2 b- solve repeat";
    QTest::newRow("a negative discriminant at start") << "solve";
    QTest::newRow("the steppers at their ends") << "a- b-*2 c+*100 a+*100 b+ solve";
    // b starts at 1, so maximum - 1 clicks reach its greatest value; one click takes c to 0.
    QTest::newRow("b at its greatest, c at its least: the extremes of the integer path")
        << QStringLiteral("b+*%1 c- solve").arg(form::RangeOf(form::Coefficient::B).maximum - 1);
    QTest::newRow("Enter solves, Alt+W starts over, Enter again") << "b+ enter alt+w enter";
}

void CommandsTest::showsTheCoresView()
{
    QFETCH(QString, actions);
    // A core of the test's own gets the events the window's controls send,
    // after the window has taken each.
    form::Form core;
    int boxes = 0;
    QStringList sentences;
    // Called with the view after each event, because the message box and the sentence belong to a
    // single event; the last view alone would not tell how many there were.
    auto take = [&](const form::View &view) {
        boxes += view.messageBox ? 1 : 0;
        if (!view.announcement.empty())
            sentences.append(QString::fromStdString(view.announcement));
    };
    const std::pair<const char *, form::Coefficient> steppers[] = {{"UpDown1", form::Coefficient::A},
                                                                   {"UpDown2", form::Coefficient::B},
                                                                   {"UpDown3", form::Coefficient::C}};
    for (const auto &[name, coefficient] : steppers) {
        auto *stepper = m_driver->find<UpDown>(QLatin1String(name));
        // Slots run in the order of their connection, so this one comes after those the window
        // connected when it was built. A structured binding cannot be captured directly in C++17,
        // hence the copy of coefficient. The lambdas refer to locals of this function, so the
        // controls must send nothing after it returns.
        connect(stepper, &UpDown::clicked, this, [&, stepper, coefficient = coefficient] {
            take(core.Step(coefficient, stepper->position()));
        });
    }
    connect(m_driver->find<QAbstractButton>(QStringLiteral("BitBtn1")), &QAbstractButton::clicked, this,
            [&] { take(core.Solve()); });
    connect(m_driver->find<QAbstractButton>(QStringLiteral("BitBtn2")), &QAbstractButton::clicked, this,
            [&] { take(core.Repeat()); });
    auto *announcer = m_form->findChild<Announcer *>();
    QVERIFY(announcer);
    int announced = 0;
    // The announcer is shown once for each sentence it reads, so its Show events count the
    // announcements. The filter has to be in place before the actions run.
    EventCounter shows(QEvent::Show, &announced);
    announcer->installEventFilter(&shows);

    m_driver->run(actions);

    const form::View &view = core.view();
    // Goes through the fields by number, so a field added to the core is compared here without a
    // change to this test.
    for (int i = 0; i < form::FieldCount; ++i)
        QCOMPARE(m_driver->shown(controlOf(form::Field(i))), QString::fromStdString(view[form::Field(i)]));
    QCOMPARE(m_driver->boxVisible(), view.fractionBoxShown);
    QCOMPARE(m_driver->find(QStringLiteral("BitBtn1"))->isEnabled(), view.solveEnabled);
    QCOMPARE(m_driver->find(QStringLiteral("BitBtn2"))->isEnabled(), view.repeatEnabled);
    for (const auto &[name, coefficient] : steppers) {
        QCOMPARE(m_driver->find(QLatin1String(name))->isEnabled(), view.steppersEnabled);
        QCOMPARE(m_driver->position(name), view[coefficient]);
    }
    QCOMPARE(m_driver->boxes.size(), boxes);
    // Each sentence is read out once, the moment it comes.
    QCOMPARE(announced, int(sentences.size()));
    // accessibleName holds just the latest sentence, so the earlier ones are covered by the count
    // above; without any sentence there is nothing to compare.
    if (!sentences.isEmpty())
        QCOMPARE(announcer->accessibleName(), sentences.last());
}

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CommandsTest)
#include "tst_commands.moc"
