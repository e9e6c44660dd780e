// SPDX-License-Identifier: MIT
// The window as a screen-reader user meets it: every control found by its
// accessible name and role, a whole solve done through accessible actions
// alone, the message box of a negative discriminant read and closed.

#include "window/form1.h"

#include "accessiblepress.h"
#include "form/form.h"
#include "platform/controls/picture.h"
#include "platform/controls/statusbar.h"
#include "platform/controls/updown.h"
#include "solver/environment.h"

#include <QAbstractButton>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>
#include <tuple>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Depth-first through the accessible tree, as a screen reader walks it.
QAccessibleInterface *findAccessible(QAccessibleInterface *root, const QString &name, QAccessible::Role role)
{
    if (!root)
        return nullptr;
    if (root->role() == role && root->text(QAccessible::Name) == name)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface *found = findAccessible(root->child(i), name, role))
            return found;
    }
    return nullptr;
}

// What a screen reader finds for the result labels and value panels: what
// the value is, and for a label the caption its name starts with. A panel
// is read beside its caption panel and is named by its text alone.
struct Shown
{
    const char *object;
    const char *description;
    const char *caption;
};

constexpr Shown ValueDisplays[] = {
    {"Label7", "Koeffizient a", "a ="},
    {"Label8", "Koeffizient b", "b ="},
    {"Label9", "Koeffizient c", "c ="},
    {"Label10", "p", "p ="},
    {"Label11", "q", "q ="},
    {"Label12", "Vorzeichen der Diskriminante", "Diskriminante"},
    {"Label13", "x1", "x1 ="},
    {"Label14", "x2", "x2 ="},
    {"Label15", "b durch a", "b durch a"},
    {"Label16", "c durch a", "c durch a"},
    {"panel1", "Koeffizient a", nullptr},
    {"panel3", "Koeffizient b", nullptr},
    {"panel5", "Koeffizient c", nullptr},
    {"panel7", "Wurzelausdruck", nullptr},
    {"panel9", "x1", nullptr},
    {"panel11", "x2", nullptr},
    {"panel13", "Vorzeichen der Diskriminante", nullptr},
};

} // namespace

class WindowAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlNames_data();
    void controlNames();
    void everyControlIsNamed();
    void valueDisplaysSayWhatTheyShow_data();
    void valueDisplaysSayWhatTheyShow();
    void captionsInTheNamesAreLeftOutOfReview();
    void multiplierBoxIsReadable();
    void resultsAreAnnouncedInvisibly();
    void solveThroughAccessibility();
    void negativeDiscriminantBox();

private:
    QAccessibleInterface *window() const { return accessible(m_form.get()); }
    QAccessibleInterface *find(const QString &name, QAccessible::Role role) const
    {
        return findAccessible(window(), name, role);
    }
    // Presses the named button (or stepper half) and waits until its
    // animated press has led to the click.
    void press(const QString &name);
    QString nameOf(const char *object) const
    {
        return accessible(m_form->findChild<QWidget *>(QLatin1String(object)))->text(QAccessible::Name);
    }

    std::unique_ptr<TForm1> m_form;
};

void WindowAccessibilityTest::initTestCase()
{
    solver::LoadDecimalMark(); // the German locale is pinned: a comma
}

void WindowAccessibilityTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void WindowAccessibilityTest::cleanup()
{
    m_form.reset();
}

void WindowAccessibilityTest::press(const QString &name)
{
    QAccessibleInterface *iface = find(name, QAccessible::Button);
    QVERIFY2(iface, qPrintable(QStringLiteral("no button named '%1'").arg(name)));
    auto *button = qobject_cast<QAbstractButton *>(iface->object());
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    pressAccessibly(button);
}

void WindowAccessibilityTest::controlNames_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");

    const struct
    {
        const char *row, *object, *name;
        QAccessible::Role role;
    } rows[] = {
        {"the window, by its title", "TForm1", "Lösung für quadratische Gleichungen", QAccessible::Window},
        {"stepper for a", "UpDown1", "Koeffizient a", QAccessible::SpinBox},
        {"stepper for b", "UpDown2", "Koeffizient b", QAccessible::SpinBox},
        {"stepper for c", "UpDown3", "Koeffizient c", QAccessible::SpinBox},
        {"up half for a", "UpDown1/up", "a erhöhen", QAccessible::Button},
        {"down half for a", "UpDown1/down", "a verringern", QAccessible::Button},
        {"up half for b", "UpDown2/up", "b erhöhen", QAccessible::Button},
        {"down half for b", "UpDown2/down", "b verringern", QAccessible::Button},
        {"up half for c", "UpDown3/up", "c erhöhen", QAccessible::Button},
        {"down half for c", "UpDown3/down", "c verringern", QAccessible::Button},
        {"edit field for a", "Edit1", "Koeffizient a", QAccessible::EditableText},
        {"edit field for b", "Edit2", "Koeffizient b", QAccessible::EditableText},
        {"edit field for c", "Edit3", "Koeffizient c", QAccessible::EditableText},
        {"solve button without its glyph", "BitBtn1", "Lösen", QAccessible::Button},
        {"repeat button without its access-key mark", "BitBtn2", "Wiederholen", QAccessible::Button},
        {"close button without its access-key mark", "BitBtn3", "Schließen", QAccessible::Button},
        {"picture of the discriminant", "Image1", "Formel (p/2)² − q", QAccessible::Graphic},
        {"picture of b/a", "Image2", "b durch a", QAccessible::Graphic},
        {"picture of c/a", "Image3", "c durch a", QAccessible::Graphic},
        {"group box of the input", "GroupBox1", "Eingabe", QAccessible::Grouping},
        {"status bar", "StatusBar1", "Statuszeile", QAccessible::StatusBar},
    };
    for (const auto &row : rows)
        QTest::newRow(row.row) << QString::fromUtf8(row.object) << QString::fromUtf8(row.name) << row.role;
}

void WindowAccessibilityTest::controlNames()
{
    QFETCH(QString, object);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);

    QObject *target = m_form.get();
    if (object != QLatin1String("TForm1")) {
        for (const QString &part : object.split(QLatin1Char('/'))) {
            target = target->findChild<QWidget *>(part);
            QVERIFY2(target, qPrintable(part));
        }
    }
    QAccessibleInterface *iface = accessible(target);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // Role plus name is how the control is found, so the two go together.
    QCOMPARE(iface->role(), role);
    QCOMPARE(find(name, role), iface);
}

void WindowAccessibilityTest::everyControlIsNamed()
{
    // Whatever can be pressed, holds a value or shows a picture needs words.
    const QList<QWidget *> widgets = m_form->findChildren<QWidget *>();
    int checked = 0;
    for (QWidget *widget : widgets) {
        const bool needsName = qobject_cast<QAbstractButton *>(widget) || qobject_cast<UpDown *>(widget)
            || qobject_cast<QLineEdit *>(widget) || qobject_cast<Picture *>(widget);
        if (!needsName)
            continue;
        ++checked;
        QVERIFY2(!accessible(widget)->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(widget->objectName()));
    }
    QVERIFY(checked > 0);
}

void WindowAccessibilityTest::valueDisplaysSayWhatTheyShow_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("caption");
    for (const Shown &shown : ValueDisplays)
        QTest::newRow(shown.object) << QString::fromUtf8(shown.object) << QString::fromUtf8(shown.description)
                                    << QString::fromUtf8(shown.caption);
}

void WindowAccessibilityTest::valueDisplaysSayWhatTheyShow()
{
    QFETCH(QString, object);
    QFETCH(QString, description);
    QFETCH(QString, caption);

    auto *label = m_form->findChild<QLabel *>(object);
    QVERIFY(label);
    QAccessibleInterface *iface = accessible(label);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Description), description);
    const QString prefix = caption.isEmpty() ? QString() : caption + QLatin1Char(' ');
    QCOMPARE(iface->text(QAccessible::Name), prefix + label->text());

    // The name follows the value through a solve; what is shown keeps its text.
    press(QStringLiteral("b erhöhen"));
    press(QStringLiteral("Lösen"));
    QCOMPARE(iface->text(QAccessible::Name), prefix + label->text());
    QVERIFY(caption.isEmpty() || !label->text().contains(caption));
}

void WindowAccessibilityTest::captionsInTheNamesAreLeftOutOfReview()
{
    // x1 reads "x1 = -0,50": the "x", its small "1" and the "=" on screen
    // are not read again around it. Captions of their own stay readable.
    press(QStringLiteral("b erhöhen"));
    press(QStringLiteral("b erhöhen"));
    press(QStringLiteral("c erhöhen"));
    press(QStringLiteral("Lösen"));
    QCOMPARE(nameOf("Label13"), QStringLiteral("x1 = -1,00"));
    QCOMPARE(nameOf("Label14"), QStringLiteral("x2 = -2,00"));
    QCOMPARE(nameOf("Label10"), QStringLiteral("p = 3"));
    for (const char *caption :
         {"StaticText2", "StaticText3", "StaticText4", "StaticText5", "StaticText6", "StaticText7",
          "StaticText8", "StaticText9", "StaticText10", "StaticText11", "StaticText12", "StaticText14",
          "StaticText15", "StaticText16", "StaticText18"}) {
        auto *widget = m_form->findChild<QWidget *>(QLatin1String(caption));
        QVERIFY2(widget, caption);
        QVERIFY2(accessible(widget)->state().invisible, caption);
    }
    for (const char *shown : {"StaticText1", "StaticText13", "StaticText17", "Label7", "Label13"})
        QVERIFY2(!accessible(m_form->findChild<QWidget *>(QLatin1String(shown)))->state().invisible, shown);
}

void WindowAccessibilityTest::multiplierBoxIsReadable()
{
    // Hidden, the box has no name to be read as a line of its own; what it
    // holds has no size, so a review passes over it.
    auto *box = m_form->findChild<QWidget *>(QStringLiteral("GroupBox4"));
    QVERIFY(box);
    QVERIFY(!box->isVisible());
    QCOMPARE(accessible(box)->text(QAccessible::Name), QString());
    QVERIFY(accessible(m_form->findChild<QWidget *>(QStringLiteral("Label15")))->rect().isEmpty());

    for (int i = 0; i < 4; ++i)
        press(QStringLiteral("b erhöhen"));
    press(QStringLiteral("c erhöhen"));
    press(QStringLiteral("a erhöhen"));
    QVERIFY(box->isVisible());
    // Shown, it is named by its own caption, not by the box around it.
    QCOMPARE(accessible(box)->text(QAccessible::Name),
             QStringLiteral("Funktionsmultiplikator verrechnen bei a größer 1"));
    QCOMPARE(accessible(box)->role(), QAccessible::Grouping);
    // The box stays disabled, as the window has it; what it shows is no
    // control and reads as enabled; shown or hidden, it reads as visible,
    // since a screen reader hears when a display starts showing but not
    // when it becomes visible.
    QVERIFY(!box->isEnabled());
    QVERIFY(!accessible(box)->state().invisible);
    for (const auto &[object, name] :
         {std::pair{"Label15", "b durch a 2,50"}, std::pair{"Label16", "c durch a 1,00"},
          std::pair{"Image2", "b durch a"}, std::pair{"Image3", "c durch a"}}) {
        QAccessibleInterface *iface = accessible(m_form->findChild<QWidget *>(QLatin1String(object)));
        QVERIFY2(iface, object);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(name));
        QVERIFY2(!iface->state().disabled, object);
        QVERIFY2(!iface->state().invisible, object);
    }
}

void WindowAccessibilityTest::resultsAreAnnouncedInvisibly()
{
    QAccessibleInterface *notification = nullptr;
    for (int i = 0; i < window()->childCount() && !notification; ++i) {
        if (window()->child(i)->role() == QAccessible::Notification)
            notification = window()->child(i);
    }
    QVERIFY(notification);
    auto *announcer = qobject_cast<QWidget *>(notification->object());
    QVERIFY(announcer);

    for (int i = 0; i < 4; ++i)
        press(QStringLiteral("b erhöhen"));
    press(QStringLiteral("c erhöhen"));
    press(QStringLiteral("a erhöhen"));
    press(QStringLiteral("Lösen"));
    // The sentence is the form core's for the same steps.
    form::Form core;
    core.Step(form::Coefficient::B, 5);
    core.Step(form::Coefficient::C, 2);
    core.Step(form::Coefficient::A, 2);
    QCOMPARE(notification->text(QAccessible::Name), QString::fromStdString(core.Solve().announcement));
    QVERIFY(announcer->isVisible());
    QVERIFY(!notification->state().invisible);

    // Shown or not, it leaves every pixel of the window as it was.
    const QImage shown = m_form->grab().toImage();
    announcer->hide();
    QCOMPARE(m_form->grab().toImage(), shown);
    announcer->show();
}

void WindowAccessibilityTest::solveThroughAccessibility()
{
    for (int i = 0; i < 4; ++i)
        press(QStringLiteral("b erhöhen"));
    press(QStringLiteral("c erhöhen"));
    press(QStringLiteral("a erhöhen"));

    const struct
    {
        const char *name;
        int value;
    } coefficients[] = {{"Koeffizient a", 2}, {"Koeffizient b", 5}, {"Koeffizient c", 2}};
    for (const auto &coefficient : coefficients) {
        const QString name = QString::fromUtf8(coefficient.name);
        QAccessibleInterface *stepper = find(name, QAccessible::SpinBox);
        QVERIFY(stepper);
        QCOMPARE(stepper->valueInterface()->currentValue().toInt(), coefficient.value);
        QAccessibleInterface *field = find(name, QAccessible::EditableText);
        QVERIFY(field);
        QCOMPARE(field->text(QAccessible::Value), QString::number(coefficient.value));
    }

    press(QStringLiteral("Lösen"));

    const struct
    {
        const char *object, *text;
    } results[] = {
        {"Label10", "p = 2,5000"},
        {"Label11", "q = 1,0000"},
        {"Label12", "Diskriminante positiv"},
        {"Label13", "x1 = -0,50"},
        {"Label14", "x2 = -2,00"},
        {"Label15", "b durch a 2,5000"},
        {"Label16", "c durch a 1,0000"},
        {"panel7", "0,75"},
        {"panel9", "-0,50"},
        {"panel11", "-2,00"},
        {"panel13", "positiv"},
    };
    for (const auto &result : results)
        QCOMPARE(nameOf(result.object), QString::fromUtf8(result.text));
    // The solved state, as a screen reader tells it.
    for (const auto &[name, role, disabled] : {std::tuple{"Lösen", QAccessible::Button, true},
                                               std::tuple{"Wiederholen", QAccessible::Button, false},
                                               std::tuple{"Koeffizient a", QAccessible::SpinBox, true}}) {
        QAccessibleInterface *iface = find(QString::fromUtf8(name), role);
        QVERIFY2(iface, name);
        QCOMPARE(bool(iface->state().disabled), disabled);
    }
}

void WindowAccessibilityTest::negativeDiscriminantBox()
{
    // The box runs its own loop inside the press that opened it; this timer
    // looks at it from inside that loop, as a screen reader would, and
    // closes it with its OK button.
    QString boxName, boxText, panel13WhileShown;
    QAccessible::Role boxRole = QAccessible::NoRole;
    bool pressedOk = false;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || pressedOk)
            return;
        QAccessibleInterface *iface = accessible(box);
        boxRole = iface->role();
        boxName = iface->text(QAccessible::Name);
        boxText = iface->text(QAccessible::Value) + iface->text(QAccessible::Description);
        if (QAccessibleInterface *message = findAccessible(
                iface, QStringLiteral("bei negativer Diskriminante hat die Gleichung keine reelle Lösung"),
                QAccessible::StaticText))
            boxText += message->text(QAccessible::Name);
        panel13WhileShown = nameOf("panel13");
        if (QAccessibleInterface *ok = findAccessible(iface, QStringLiteral("OK"), QAccessible::Button)) {
            pressedOk = true;
            ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
    });
    watch.start();

    press(QStringLiteral("Lösen"));
    QTRY_VERIFY(pressedOk);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QVERIFY(boxRole == QAccessible::AlertMessage || boxRole == QAccessible::Dialog);
    QCOMPARE(boxName, QStringLiteral("mit diesen Werten keine weitere Operation möglich"));
    QVERIFY(boxText.contains(
        QStringLiteral("bei negativer Diskriminante hat die Gleichung keine reelle Lösung")));
    QCOMPARE(panel13WhileShown, QStringLiteral("negativ"));
    QCOMPARE(nameOf("panel13"), QStringLiteral("negativ"));
    QCOMPARE(nameOf("Label12"), QStringLiteral("Diskriminante ?"));
}

QTEST_MAIN(WindowAccessibilityTest)
#include "tst_windowaccessibility.moc"
