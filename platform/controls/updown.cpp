// SPDX-License-Identifier: MIT
#include "platform/controls/updown.h"

#include "platform/accessibility/accessiblefactory.h"
#include "platform/controls/focusafterdisabling.h"
#include "platform/controls/keyboardpolicy.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>

namespace {

// Holding an arrow repeats the step after the usual keyboard-repeat delay of
// a desktop, then at a steady pace that a user can still follow value by
// value.
constexpr int RepeatDelayMs = 500;
constexpr int RepeatIntervalMs = 60;

// A stepper's size until its form places it: the one size every stepper of
// the window has, an arrow half 17 pixels wide and about 12 high.
constexpr QSize DesignedSize(17, 25);

// One half of the stepper. While the stepper holds the keyboard focus each
// half draws its share of the focus frame, so that the two together frame
// the whole stepper: the up half its top and sides, the down half its
// bottom and sides.
class StepperHalf : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QToolButton::paintEvent(event);
        if (!parentWidget()->hasFocus())
            return;
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The stepper takes the focus from the keyboard only, so its frame
        // is always the one drawn for a keyboard focus change.
        option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
        option.backgroundColor = palette().color(QPalette::Button);
        // The frame runs past the edge the halves share, where it is cut off.
        const int beyond = height();
        option.rect = arrowType() == Qt::UpArrow ? rect().adjusted(1, 1, -1, beyond)
                                                 : rect().adjusted(1, -beyond, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
};

QToolButton *makeHalf(QWidget *parent, Qt::ArrowType arrow, const char *name)
{
    auto *button = new StepperHalf(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(RepeatDelayMs);
    button->setAutoRepeatInterval(RepeatIntervalMs);
    return button;
}

// What assistive technology sees of a stepper: a spin box whose value is
// the position, with the two halves as its pressable children. The value
// is read-only here: a position set from outside would bypass clicked(),
// and the window would no longer show what the stepper holds, so a
// screen-reader user steps with the halves as everyone else does.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit UpDownAccessible(UpDown *upDown)
        : QAccessibleWidget(upDown, QAccessible::SpinBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // It takes the focus from the keyboard though it is no tab stop.
        state.focusable = widget()->isEnabled();
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(upDown()->position());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return upDown()->position(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return upDown()->maximum(); }
    QVariant minimumValue() const override { return upDown()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    UpDown *upDown() const { return static_cast<UpDown *>(widget()); }
};

// Tells assistive technology the stepper's new position; it goes out
// whenever the position moves, whether by a click or from code.
void announceValue(UpDown *upDown)
{
    QAccessibleValueChangeEvent event(upDown, upDown->position());
    QAccessible::updateAccessibility(&event);
}

} // namespace

UpDown::UpDown(QWidget *parent)
    : QWidget(parent)
    , m_up(makeHalf(this, Qt::UpArrow, "up"))
    , m_down(makeHalf(this, Qt::DownArrow, "down"))
{
    installAccessibleFactory<UpDown, UpDownAccessible>();
    setFocusPolicy(Qt::NoFocus);
    // The step happens on the press, as a stepper's arrow reacts at once.
    // An auto-repeating button emits pressed() again for every repeat, so
    // each repeated step is one step and one signal, never more.
    connect(m_up, &QToolButton::pressed, this, [this] { step(Button::Up); });
    connect(m_down, &QToolButton::pressed, this, [this] { step(Button::Down); });
    resize(DesignedSize);
}

void UpDown::setMinimum(int minimum)
{
    m_minimum = minimum;
    if (m_maximum < m_minimum)
        m_maximum = m_minimum;
    m_position = qBound(m_minimum, m_position, m_maximum);
}

void UpDown::setMaximum(int maximum)
{
    m_maximum = maximum;
    if (m_minimum > m_maximum)
        m_minimum = m_maximum;
    m_position = qBound(m_minimum, m_position, m_maximum);
}

void UpDown::setPosition(int position)
{
    const int previous = m_position;
    m_position = qBound(m_minimum, position, m_maximum);
    if (m_position != previous)
        announceValue(this);
}

void UpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The up half takes the smaller share of an odd height.
    const int upHeight = height() / 2;
    m_up->setGeometry(0, 0, width(), upHeight);
    m_down->setGeometry(0, upHeight, width(), height() - upHeight);
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    if (KeyboardPolicy::isPlainKey(event, Qt::Key_Up) || KeyboardPolicy::isPlainKey(event, Qt::Key_Down)) {
        // Auto-repeated presses of a held key arrive here one by one.
        step(event->key() == Qt::Key_Up ? Button::Up : Button::Down);
        return;
    }
    QWidget::keyPressEvent(event);
}

void UpDown::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    updateFocusFrame();
}

void UpDown::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    updateFocusFrame();
}

void UpDown::updateFocusFrame()
{
    // Each half draws its share of the frame.
    m_up->update();
    m_down->update();
}

bool UpDown::focusNextPrevChild(bool next)
{
    return FocusAfterDisabling::letGoOfFocusWhenDisabled(this) || QWidget::focusNextPrevChild(next);
}

void UpDown::step(Button button)
{
    const int next = m_position + (button == Button::Up ? 1 : -1);
    if (next < m_minimum || next > m_maximum)
        return;
    m_position = next;
    announceValue(this);
    emit clicked(button);
}
