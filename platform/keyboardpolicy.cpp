// SPDX-License-Identifier: MIT
#include "platform/keyboardpolicy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

namespace {

bool isEnterKey(const QKeyEvent *event)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && modifiers == Qt::NoModifier;
}

bool canBeClicked(const QWidget *button)
{
    return button->isEnabled() && button->isVisible();
}

} // namespace

KeyboardPolicy::KeyboardPolicy(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

KeyboardPolicy *KeyboardPolicy::of(QWidget *window)
{
    auto *policy = window->findChild<KeyboardPolicy *>(QString(), Qt::FindDirectChildrenOnly);
    return policy ? policy : new KeyboardPolicy(window);
}

void KeyboardPolicy::addButton(QAbstractButton *button, bool isDefault)
{
    // Installing twice would filter every event twice.
    button->removeEventFilter(this);
    button->installEventFilter(this);
    if (isDefault)
        m_defaultButton = button;
    else if (m_defaultButton == button)
        m_defaultButton = nullptr;
}

bool KeyboardPolicy::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::KeyPress
            && handleEnterForWindow(static_cast<QKeyEvent *>(event)))
            return true;
        return false;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(watched);
        button && button->window() == m_window)
        return buttonEvent(button, event);
    return false;
}

bool KeyboardPolicy::buttonEvent(QAbstractButton *button, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Right:
            case Qt::Key_Down:
                moveFocusAmongSiblings(button, true);
                return true;
            case Qt::Key_Left:
            case Qt::Key_Up:
                moveFocusAmongSiblings(button, false);
                return true;
            default:
                break;
            }
        }
        return clickByMnemonic(button, key);
    }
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
        // The enabled flag is already cleared when a disabled button gives
        // up the focus, so this tells that case from every other focus
        // change.
        if (!button->isEnabled())
            m_lostFocusByDisabling = button;
        return false;
    case QEvent::EnabledChange:
        // Qt has already handed the focus to the next widget in the chain
        // when this arrives; take it away again so the window is left
        // without one.
        // In a window that is not active, Qt hands the focus on without
        // any focus events; a button clicked there and disabled by its own
        // click had the focus from the press all the same.
        if (!button->isEnabled()
            && (m_lostFocusByDisabling == button
                || (m_clickedByMouse == button && !m_window->isActiveWindow()))) {
            QWidget *successor = m_window->focusWidget();
            if (successor && successor != button)
                successor->clearFocus();
            m_keptUnfocused = true;
        }
        m_lostFocusByDisabling = nullptr;
        if (!button->isEnabled() && m_clickedByMouse == button)
            m_clickedByMouse = nullptr;
        return false;
    default:
        return false;
    }
}

bool KeyboardPolicy::handleEnterForWindow(const QKeyEvent *event)
{
    QAbstractButton *button = m_defaultButton;
    if (!isEnterKey(event) || !button || !canBeClicked(button))
        return false;
    // A focused button answers Enter itself; if one let it through it did
    // so on purpose.
    if (qobject_cast<QAbstractButton *>(QApplication::focusWidget()))
        return false;
    button->click();
    return true;
}

bool KeyboardPolicy::clickByMnemonic(const QAbstractButton *focused, const QKeyEvent *event)
{
    // While a button holds the focus its access letter needs no Alt.
    const auto modifiers = event->modifiers() & ~Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier || event->text().isEmpty() || !event->text().at(0).isLetter())
        return false;
    const auto buttons = m_window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->window() != focused->window() || !canBeClicked(button))
            continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (!mnemonic.isEmpty() && mnemonic[0].key() == Qt::Key(event->key())) {
            button->click();
            return true;
        }
    }
    return false;
}

void KeyboardPolicy::moveFocusAmongSiblings(QAbstractButton *button, bool forward)
{
    QWidget *group = button->parentWidget();
    if (!group)
        return;
    // Follow the tab order, but stay within this button's own group.
    for (QWidget *w = forward ? button->nextInFocusChain() : button->previousInFocusChain();
         w && w != button; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->parentWidget() == group && qobject_cast<QAbstractButton *>(w) && canBeClicked(w)
            && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}
