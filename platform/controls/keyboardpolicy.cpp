// SPDX-License-Identifier: MIT
#include "platform/controls/keyboardpolicy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

namespace {

bool isEnterKey(const QKeyEvent *event)
{
    return KeyboardPolicy::isPlainKey(event, Qt::Key_Return)
        || KeyboardPolicy::isPlainKey(event, Qt::Key_Enter);
}

bool canBeClicked(const QWidget *button)
{
    return button->isEnabled() && button->isVisible();
}

// A button the keyboard focus can move to now.
bool isButtonTabStop(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) && canBeClicked(widget)
        && (widget->focusPolicy() & Qt::TabFocus);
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

void KeyboardPolicy::setSteppers(const QList<QWidget *> &steppers)
{
    for (QWidget *stepper : std::as_const(m_steppers)) {
        if (stepper)
            stepper->removeEventFilter(this);
    }
    m_steppers.clear();
    for (QWidget *stepper : steppers) {
        stepper->installEventFilter(this);
        m_steppers.append(stepper);
    }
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
    // F6 reaches the window itself while no control holds the focus, and
    // a focused button or stepper first.
    if (event->type() == QEvent::KeyPress && isPlainKey(static_cast<QKeyEvent *>(event), Qt::Key_F6)
        && !m_steppers.isEmpty())
        return switchBetweenButtonsAndSteppers();
    if (watched == m_window) {
        if (event->type() == QEvent::KeyPress
            && handleEnterForWindow(static_cast<QKeyEvent *>(event)))
            return true;
        return false;
    }
    if (stepperIndex(watched) >= 0)
        return stepperEvent(static_cast<QWidget *>(watched), event);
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
        if (isPlainKey(key, Qt::Key_Right) || isPlainKey(key, Qt::Key_Down)) {
            moveFocusAmongSiblings(button, true);
            return true;
        }
        if (isPlainKey(key, Qt::Key_Left) || isPlainKey(key, Qt::Key_Up)) {
            moveFocusAmongSiblings(button, false);
            return true;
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
    case QEvent::EnabledChange:
        noteFocusLostByDisabling(button, event);
        if (event->type() == QEvent::EnabledChange && !button->isEnabled() && m_clickedByMouse == button)
            m_clickedByMouse = nullptr;
        return false;
    default:
        return false;
    }
}

bool KeyboardPolicy::letGoOfFocusWhenDisabled(QWidget *control)
{
    if (control->isEnabled())
        return false;
    control->clearFocus();
    return true;
}

bool KeyboardPolicy::isPlainKey(const QKeyEvent *event, Qt::Key key)
{
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return event->key() == key && modifiers == Qt::NoModifier;
}

qsizetype KeyboardPolicy::stepperIndex(const QObject *object) const
{
    const auto it = std::find_if(m_steppers.cbegin(), m_steppers.cend(),
                                 [object](const QPointer<QWidget> &stepper) { return stepper.data() == object; });
    return it == m_steppers.cend() ? -1 : it - m_steppers.cbegin();
}

bool KeyboardPolicy::stepperEvent(QWidget *stepper, QEvent *event)
{
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::EnabledChange) {
        noteFocusLostByDisabling(stepper, event);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (isEnterKey(key))
        return handleEnterForWindow(key);
    // Tab and Shift+Tab with or without Shift held, as Qt reports them.
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab || isPlainKey(key, Qt::Key_Escape)) {
        focusButtons();
        return true;
    }
    if (isPlainKey(key, Qt::Key_Left) || isPlainKey(key, Qt::Key_Right)) {
        const qsizetype next = stepperIndex(stepper) + (key->key() == Qt::Key_Right ? 1 : -1);
        QWidget *target = next >= 0 && next < m_steppers.size() ? m_steppers.at(next).data() : nullptr;
        if (target && canBeClicked(target))
            target->setFocus(key->key() == Qt::Key_Right ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void KeyboardPolicy::noteFocusLostByDisabling(QWidget *control, QEvent *event)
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
    const bool clickedInInactiveWindow =
        m_clickedByMouse && static_cast<QWidget *>(m_clickedByMouse.data()) == control
        && !m_window->isActiveWindow();
    if (!control->isEnabled() && (m_lostFocusByDisabling == control || clickedInInactiveWindow)) {
        QWidget *successor = m_window->focusWidget();
        if (successor && successor != control)
            successor->clearFocus();
        m_keptUnfocused = true;
    }
    m_lostFocusByDisabling = nullptr;
}

bool KeyboardPolicy::switchBetweenButtonsAndSteppers()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && stepperIndex(focus) >= 0) {
        focusButtons();
        return true;
    }
    QWidget *first = m_steppers.constFirst();
    if (!first || !canBeClicked(first))
        return true;
    m_keptUnfocused = false;
    first->setFocus(Qt::TabFocusReason);
    return true;
}

void KeyboardPolicy::focusButtons()
{
    QWidget *target = m_defaultButton;
    if (!target || !isButtonTabStop(target)) {
        // The first enabled button in tab order.
        target = nullptr;
        for (QWidget *w = m_window->nextInFocusChain(); w && w != m_window; w = w->nextInFocusChain()) {
            if (w->window() == m_window && isButtonTabStop(w)) {
                target = w;
                break;
            }
        }
    }
    if (target)
        target->setFocus(Qt::TabFocusReason);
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
        if (w->parentWidget() == group && isButtonTabStop(w)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}
