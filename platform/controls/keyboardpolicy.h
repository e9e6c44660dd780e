// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class FocusAfterDisabling;
class QAbstractButton;
class QKeyEvent;
class QWidget;

// The keyboard rules of a window whose commands are push buttons. Enter
// clicks the window's default button while no button holds the focus; while
// a button does, its access letter works without Alt and the arrow keys move
// the focus among the buttons of its group. A button or stepper that loses
// the focus because it was disabled leaves the window without a focus
// widget (FocusAfterDisabling, which the policy applies to them). One
// policy serves each window; the buttons join it.
//
// A window may also give the policy a row of steppers, which are no tab
// stops and which a click does not focus. F6 moves the focus from the
// buttons (or from nowhere) to the first stepper and from a stepper back to
// the buttons: to the default button while it is enabled, else to the first
// enabled button in tab order. F6 does nothing while the first stepper is
// disabled. On a stepper Left and Right move to the previous and next one
// (no wrap), Tab, Shift+Tab and Esc return to the buttons as F6 does, and
// Enter still clicks the default button; the stepper answers Up and Down
// itself.
class KeyboardPolicy : public QObject
{
    Q_OBJECT

public:
    // The policy of `window`, made on first use and owned by the window.
    static KeyboardPolicy *of(QWidget *window);

    // Puts `button` under the policy; a default button is the one Enter
    // clicks while no button holds the focus.
    void addButton(QAbstractButton *button, bool isDefault);

    // The steppers F6 reaches, in the order Left and Right follow.
    void setSteppers(const QList<QWidget *> &steppers);

    // Whether the event is `key` without Shift, Ctrl, Alt or Meta; the
    // keypad's keys count. Every key rule of the window's controls is of
    // this kind.
    static bool isPlainKey(const QKeyEvent *event, Qt::Key key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyboardPolicy(QWidget *window);

    bool buttonEvent(QAbstractButton *button, QEvent *event);
    // The place of a stepper in the row, or -1 for anything else.
    qsizetype stepperIndex(const QObject *object) const;
    bool stepperEvent(QWidget *stepper, QEvent *event);
    bool switchBetweenButtonsAndSteppers();
    void focusButtons();
    bool handleEnterForWindow(const QKeyEvent *event);
    bool clickByMnemonic(const QAbstractButton *button, const QKeyEvent *event);
    void moveFocusAmongSiblings(QAbstractButton *button, bool forward);

    QWidget *m_window;
    FocusAfterDisabling *m_focusAfterDisabling;
    QPointer<QAbstractButton> m_defaultButton;
    QList<QPointer<QWidget>> m_steppers;
};
