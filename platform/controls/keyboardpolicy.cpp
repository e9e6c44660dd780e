// SPDX-License-Identifier: MIT
#include "platform/controls/keyboardpolicy.h"

#include "platform/controls/focusafterdisabling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

namespace {

// Gives key presses in a window their meaning before the control or window they are sent to
// handles them. eventFilter() is the way in: it takes F6 first, then passes the event on by
// whether the window, a stepper or a button received it. Returning true consumes the key; false
// leaves it to the receiver. The default button and the steppers are held by QPointer, so a
// destroyed one reads as null and is passed over.
bool isEnterKey(const QKeyEvent *event)
{
    return KeyboardPolicy::isPlainKey(event, Qt::Key_Return)
        || KeyboardPolicy::isPlainKey(event, Qt::Key_Enter);
}

// isVisible() is also false when an ancestor is hidden, so a button on a hidden page does not
// count.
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
    , m_focusAfterDisabling(new FocusAfterDisabling(window, this))
{
    window->installEventFilter(this);
}

KeyboardPolicy *KeyboardPolicy::of(QWidget *window)
{
    // Direct children only: a dialog owned by this window has its own policy deeper in the tree,
    // which must not be taken for this one.
    auto *policy = window->findChild<KeyboardPolicy *>(QString(), Qt::FindDirectChildrenOnly);
    return policy ? policy : new KeyboardPolicy(window);
}

void KeyboardPolicy::setSteppers(const QList<QWidget *> &steppers)
{
    for (QWidget *stepper : std::as_const(m_steppers)) {
        if (stepper) {
            stepper->removeEventFilter(this);
            m_focusAfterDisabling->unwatch(stepper);
        }
    }
    m_steppers.clear();
    for (QWidget *stepper : steppers) {
        stepper->installEventFilter(this);
        m_focusAfterDisabling->watch(stepper);
        m_steppers.append(stepper);
    }
}

void KeyboardPolicy::addButton(QAbstractButton *button, bool isDefault)
{
    // Installing twice would filter every event twice.
    button->removeEventFilter(this);
    button->installEventFilter(this);
    m_focusAfterDisabling->watch(button);
    // A later default button replaces the earlier one. Adding the current default again as an
    // ordinary button leaves the window without one.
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
    // Keys arrive here when nothing holds the focus, or when the focused control ignored them and
    // they travelled up its parents.
    if (watched == m_window) {
        if (event->type() == QEvent::KeyPress && handleEnterForWindow(static_cast<QKeyEvent *>(event)))
            return true;
        return false;
    }
    if (stepperIndex(watched) >= 0)
        return stepperEvent(static_cast<QWidget *>(watched), event);
    // A button moved to another window keeps this filter but no longer obeys this policy.
    if (auto *button = qobject_cast<QAbstractButton *>(watched); button && button->window() == m_window)
        return buttonEvent(button, event);
    return false;
}

bool KeyboardPolicy::buttonEvent(QAbstractButton *button, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Arrows are consumed even when there is no sibling to move to, which keeps QAbstractButton's
    // own arrow handling from running.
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

bool KeyboardPolicy::isPlainKey(const QKeyEvent *event, Qt::Key key)
{
    // The keypad's Enter carries KeypadModifier and would otherwise not count as plain.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return event->key() == key && modifiers == Qt::NoModifier;
}

qsizetype KeyboardPolicy::stepperIndex(const QObject *object) const
{
    const auto it =
        std::find_if(m_steppers.cbegin(), m_steppers.cend(),
                     [object](const QPointer<QWidget> &stepper) { return stepper.data() == object; });
    return it == m_steppers.cend() ? -1 : it - m_steppers.cbegin();
}

bool KeyboardPolicy::stepperEvent(QWidget *stepper, QEvent *event)
{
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
        // With three steppers, Right on index 2 gives 3, which is out of range: the focus stays
        // and the key is still consumed. A disabled neighbour is not skipped but stops the move as
        // well.
        QWidget *target = next >= 0 && next < m_steppers.size() ? m_steppers.at(next).data() : nullptr;
        if (target && canBeClicked(target))
            target->setFocus(key->key() == Qt::Key_Right ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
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
    // A stepper's focus-in, unlike a button's, does not clear the mark that keeps the window
    // unfocused, so it is cleared here, and only once the stepper is known to accept the focus.
    m_focusAfterDisabling->focusPicked();
    first->setFocus(Qt::TabFocusReason);
    return true;
}

void KeyboardPolicy::focusButtons()
{
    QWidget *target = m_defaultButton;
    if (!target || !isButtonTabStop(target)) {
        // The first enabled button in tab order.
        target = nullptr;
        // The focus chain is a ring, so the walk ends on coming back to the window. If no button
        // qualifies, the focus stays where it is.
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
    // click() runs the connected slots before it returns; no member is read after it.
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
        // The search covers the whole window, not just the focused button's group, but
        // findChildren() also returns buttons of child dialogs, which are left out here. If two
        // buttons share a letter, the first one found is clicked.
        if (button->window() != focused->window() || !canBeClicked(button))
            continue;
        // "&Save" yields Alt+S, and key() drops the Alt, so it equals the Key_S that both "s" and
        // "S" report.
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
    for (QWidget *w = forward ? button->nextInFocusChain() : button->previousInFocusChain(); w && w != button;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // The ring makes the move wrap: with A, B and C in one group, forward from C passes the
        // widgets outside the group and reaches A. A lone button comes round to itself and keeps
        // the focus.
        if (w->parentWidget() == group && isButtonTabStop(w)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}
