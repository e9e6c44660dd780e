// SPDX-License-Identifier: MIT
#include "formdriver.h"

#include "platform/controls/statusbar.h"
#include "platform/controls/updown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

// Turns short action words into clicks and key presses on a form and reads back the texts and
// states of its controls. A test calls run, which splits the words and hands each to act; the
// readers then look controls up by object name through find, which aborts on an unknown name. A
// timer started here runs alongside and closes message boxes, because a click that opens one does
// not return until the box is gone. The form is not owned and must outlive the driver.
FormDriver::FormDriver(TForm1 *form)
    : m_form(form)
{
    // A modal box runs its own loop inside the click that opened it; this
    // timer fires inside that loop.
    m_boxWatch.setInterval(5);
    connect(&m_boxWatch, &QTimer::timeout, this, &FormDriver::closeModalBox);
    m_boxWatch.start();
}

void FormDriver::closeModalBox()
{
    // A tick that finds no visible message box does nothing; the next one, 5 ms later, looks
    // again.
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Recorded before the click on OK, while panel 13 still shows what the user sees behind the
    // open box.
    boxes.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                  shown(QStringLiteral("P13")),
                  box->windowModality() == Qt::ApplicationModal && !box->parentWidget()});
    box->button(QMessageBox::Ok)->click();
    // Without a window manager nobody hands the activation back to the
    // window once the box is gone; a desktop does.
    QTimer::singleShot(0, m_form, [form = m_form] { form->activateWindow(); });
}

// "c+*99" is cut at the star into "c+" and 99, so act runs 99 times; "solve" has no star and runs
// once. A count that is no number reads as 0 and runs nothing.
void FormDriver::run(const QString &actions)
{
    const QStringList steps = actions.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &step : steps) {
        const int star = step.indexOf(QLatin1Char('*'));
        const int times = star < 0 ? 1 : step.mid(star + 1).toInt();
        for (int i = 0; i < times; ++i)
            act(star < 0 ? step : step.left(star));
    }
}

void FormDriver::act(const QString &action)
{
    static const QMap<QChar, QString> steppers{{QLatin1Char('a'), QStringLiteral("UpDown1")},
                                               {QLatin1Char('b'), QStringLiteral("UpDown2")},
                                               {QLatin1Char('c'), QStringLiteral("UpDown3")}};
    // Two characters starting with a, b or c mean a stepper; the second picks the half, with
    // anything but "+" taken as down.
    if (action.size() == 2 && steppers.contains(action[0])) {
        auto *stepper = find<UpDown>(steppers[action[0]]);
        QWidget *half = action[1] == QLatin1Char('+') ? stepper->upButton() : stepper->downButton();
        QTest::mouseClick(half, Qt::LeftButton);
    } else if (action == QLatin1String("solve")) {
        QTest::mouseClick(find(QStringLiteral("BitBtn1")), Qt::LeftButton);
    } else if (action == QLatin1String("repeat")) {
        QTest::mouseClick(find(QStringLiteral("BitBtn2")), Qt::LeftButton);
    } else if (action == QLatin1String("enter")) {
        key(Qt::Key_Return);
    } else if (action == QLatin1String("alt+w")) {
        key(Qt::Key_W, Qt::AltModifier);
        finishAnimatedClicks();
    } else if (action == QLatin1String("alt+c")) {
        key(Qt::Key_C, Qt::AltModifier);
        finishAnimatedClicks();
    } else {
        qFatal("unknown action %s", qPrintable(action));
    }
}

void FormDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Through the window, as the window system delivers keys: shortcuts and
    // access keys are matched first, then the focus widget (or the window
    // itself when no control holds the focus) gets the key.
    QTest::keyClick(m_form->windowHandle(), key, modifiers);
}

void FormDriver::finishAnimatedClicks()
{
    // An access key presses its button and releases it a moment later; the
    // click happens on the release.
    const auto buttons = m_form->findChildren<QAbstractButton *>();
    // On a timeout QVERIFY records the failure and leaves only this helper, so the caller still
    // runs on.
    QVERIFY(QTest::qWaitFor([&buttons] {
        return std::none_of(buttons.begin(), buttons.end(), [](auto *b) { return b->isDown(); });
    }));
}

QString FormDriver::shown(const QString &name) const
{
    // "P13" becomes panel 13 of the status bar, so no control whose name starts with P can be read
    // here.
    if (name.startsWith(QLatin1Char('P')))
        return find<StatusBar>(QStringLiteral("StatusBar1"))->panelText(name.mid(1).toInt());
    QWidget *widget = find(name);
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    qFatal("%s shows no text", qPrintable(name));
}

// Gives 29 entries: 3 edit fields, Label7 to Label16 and panels 0 to 15. Two snapshots can be
// compared directly, as the keys are the same each time.
QMap<QString, QString> FormDriver::snapshot() const
{
    QMap<QString, QString> texts;
    for (const char *name : {"Edit1", "Edit2", "Edit3"})
        texts[QLatin1String(name)] = shown(QLatin1String(name));
    for (int i = 7; i <= 16; ++i)
        texts[QStringLiteral("Label%1").arg(i)] = shown(QStringLiteral("Label%1").arg(i));
    for (int i = 0; i < 16; ++i)
        texts[QStringLiteral("P%1").arg(i)] = shown(QStringLiteral("P%1").arg(i));
    return texts;
}

// Not the opposite of solvedState: with a mixture of enabled and disabled controls both return
// false, which lets tests detect a half-finished change.
bool FormDriver::inputState() const
{
    return find(QStringLiteral("BitBtn1"))->isEnabled() && !find(QStringLiteral("BitBtn2"))->isEnabled()
        && find(QStringLiteral("UpDown1"))->isEnabled() && find(QStringLiteral("UpDown2"))->isEnabled()
        && find(QStringLiteral("UpDown3"))->isEnabled();
}

bool FormDriver::solvedState() const
{
    return !find(QStringLiteral("BitBtn1"))->isEnabled() && find(QStringLiteral("BitBtn2"))->isEnabled()
        && !find(QStringLiteral("UpDown1"))->isEnabled() && !find(QStringLiteral("UpDown2"))->isEnabled()
        && !find(QStringLiteral("UpDown3"))->isEnabled();
}

bool FormDriver::boxVisible() const
{
    // Asks relative to the form, so the answer does not depend on the form itself being on screen.
    return find(QStringLiteral("GroupBox4"))->isVisibleTo(m_form);
}

int FormDriver::position(const char *stepper) const
{
    return find<UpDown>(QLatin1String(stepper))->position();
}
