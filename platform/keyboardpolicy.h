// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// The keyboard rules of a window whose commands are push buttons. Enter
// clicks the window's default button while no button holds the focus; while
// a button does, its access letter works without Alt and the arrow keys move
// the focus among the buttons of its group. A button that loses the focus
// because it was disabled leaves the window without a focus widget rather
// than handing the focus on, so a second Enter cannot hit whatever button
// came next, and the window stays so when it is activated again until the
// user picks a button. A press on a button of an inactive window picks that
// button: it keeps the focus through the activation and clicks on release. One policy serves each window; the buttons join it.
class KeyboardPolicy : public QObject
{
    Q_OBJECT

public:
    // The policy of `window`, made on first use and owned by the window.
    static KeyboardPolicy *of(QWidget *window);

    // Puts `button` under the policy; a default button is the one Enter
    // clicks while no button holds the focus.
    void addButton(QAbstractButton *button, bool isDefault);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyboardPolicy(QWidget *window);

    bool buttonEvent(QAbstractButton *button, QEvent *event);
    bool handleEnterForWindow(const QKeyEvent *event);
    bool clickByMnemonic(const QAbstractButton *button, const QKeyEvent *event);
    void moveFocusAmongSiblings(QAbstractButton *button, bool forward);

    QWidget *m_window;
    QPointer<QAbstractButton> m_defaultButton;
    // The button that has just given up the focus while disabled.
    QPointer<QAbstractButton> m_lostFocusByDisabling;
    // The button whose mouse click is running.
    QPointer<QAbstractButton> m_clickedByMouse;
    // Set while the window was deliberately left without a focus widget,
    // until the user gives one the focus again.
    bool m_keptUnfocused = false;
};
