// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

// Where the focus goes when a focused control of a window disables itself,
// as a button does by its own click: nowhere. The control lets go of the
// focus instead of handing it on, so a second Enter cannot hit whatever
// button came next and no neighbour is announced to a screen reader as
// focused on the way; should Qt have handed it on all the same, it is taken
// away again. The window then stays without a focus widget, also when it is
// activated again, until the user picks a control. A press on a button of
// an inactive window picks that button: it keeps the focus through the
// activation and clicks on release. The keyboard policy of a window
// (KeyboardPolicy) puts its buttons and steppers under this rule.
class FocusAfterDisabling : public QObject
{
    Q_OBJECT

public:
    FocusAfterDisabling(QWidget *window, QObject *parent);

    // Puts a button or stepper of the window under the rule, or takes it
    // out again.
    void watch(QWidget *control);
    void unwatch(QWidget *control);

    // The user has moved the focus to a control by a key of the window's
    // own (F6): the window is no longer kept without a focus widget.
    void focusPicked();

    // For a control's focusNextPrevChild(), which Qt calls on a focused
    // control that is being disabled so that it passes the focus on: the
    // control lets go of the focus instead and true is returned.
    static bool letGoOfFocusWhenDisabled(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool buttonEvent(QAbstractButton *button, QEvent *event);
    void noteFocusLostByDisabling(QWidget *control, QEvent *event);

    QWidget *m_window;
    // The button or stepper that has just given up the focus while disabled.
    QPointer<QWidget> m_lostFocusByDisabling;
    // The button whose mouse click is running.
    QPointer<QAbstractButton> m_clickedByMouse;
    // Set while the window was deliberately left without a focus widget,
    // until the user gives one the focus again.
    bool m_keptUnfocused = false;
};
