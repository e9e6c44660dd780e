// SPDX-License-Identifier: MIT
#include "platform/controls/focusafterdisabling.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QWidget>

FocusAfterDisabling::FocusAfterDisabling(QWidget *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
}

void FocusAfterDisabling::watch(QWidget *control)
{
    // Installing twice would filter every event twice.
    control->removeEventFilter(this);
    control->installEventFilter(this);
}

void FocusAfterDisabling::unwatch(QWidget *control)
{
    control->removeEventFilter(this);
}

void FocusAfterDisabling::focusPicked()
{
    m_keptUnfocused = false;
}

bool FocusAfterDisabling::letGoOfFocusWhenDisabled(QWidget *control)
{
    if (control->isEnabled())
        return false;
    control->clearFocus();
    return true;
}

bool FocusAfterDisabling::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *button = qobject_cast<QAbstractButton *>(watched))
        return button->window() == m_window && buttonEvent(button, event);
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::EnabledChange)
        noteFocusLostByDisabling(static_cast<QWidget *>(watched), event);
    return false;
}

bool FocusAfterDisabling::buttonEvent(QAbstractButton *button, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_clickedByMouse = nullptr;
        return false;
    case QEvent::MouseButtonRelease:
        // The click, if any, happens inside this release; remember whose it
        // is for the moment its handler disables the button.
        if (button->isDown())
            m_clickedByMouse = button;
        return false;
    case QEvent::FocusIn: {
        // When a window without a focus widget becomes active again (after
        // a message box, say), Qt focuses its first tab stop; the window is
        // to stay without one until the user picks a button. The button
        // takes the focus-in as usual before it is sent away again.
        // A press on a button of an inactive window gives that button the
        // focus before the window is activated: the user has picked it,
        // and taking the focus away now would release it without a click.
        const auto *focus = static_cast<const QFocusEvent *>(event);
        if (focus->reason() == Qt::ActiveWindowFocusReason && m_keptUnfocused && !button->isDown()) {
            static_cast<QObject *>(button)->event(event);
            button->clearFocus();
            return true;
        }
        m_keptUnfocused = false;
        return false;
    }
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
        noteFocusLostByDisabling(button, event);
        if (event->type() == QEvent::EnabledChange && !button->isEnabled() && m_clickedByMouse == button)
            m_clickedByMouse = nullptr;
        return false;
    default:
        return false;
    }
}

void FocusAfterDisabling::noteFocusLostByDisabling(QWidget *control, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // The enabled flag is already cleared when a disabled control gives
        // up the focus, so this tells that case from every other focus
        // change.
        if (!control->isEnabled())
            m_lostFocusByDisabling = control;
        return;
    }
    // EnabledChange. The control kept no focus to hand on (a button or
    // stepper being disabled refuses to pass it along, so that no
    // neighbour is announced to a screen reader on the way); should Qt
    // have handed it on all the same, it is taken away again here.
    // In a window that is not active, Qt hands the focus on without any
    // focus events; a button clicked there and disabled by its own click
    // had the focus from the press all the same.
    const bool clickedInInactiveWindow = m_clickedByMouse
        && static_cast<QWidget *>(m_clickedByMouse.data()) == control && !m_window->isActiveWindow();
    if (!control->isEnabled() && (m_lostFocusByDisabling == control || clickedInInactiveWindow)) {
        QWidget *successor = m_window->focusWidget();
        if (successor && successor != control)
            successor->clearFocus();
        m_keptUnfocused = true;
    }
    m_lostFocusByDisabling = nullptr;
}
