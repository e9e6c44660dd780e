#include "updown.h"

#include <QToolButton>

namespace {

// Holding an arrow repeats the step after the usual keyboard-repeat delay of
// a desktop, then at a steady pace that a user can still follow value by
// value.
constexpr int RepeatDelayMs = 500;
constexpr int RepeatIntervalMs = 60;

QToolButton *makeHalf(QWidget *parent, Qt::ArrowType arrow, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(RepeatDelayMs);
    button->setAutoRepeatInterval(RepeatIntervalMs);
    return button;
}

} // namespace

UpDown::UpDown(QWidget *parent)
    : QWidget(parent)
    , m_up(makeHalf(this, Qt::UpArrow, "up"))
    , m_down(makeHalf(this, Qt::DownArrow, "down"))
{
    setFocusPolicy(Qt::NoFocus);
    // The step happens on the press, as a stepper's arrow reacts at once.
    // An auto-repeating button emits pressed() again for every repeat, so
    // each repeated step is one step and one signal, never more.
    connect(m_up, &QToolButton::pressed, this, [this] { step(Button::Up); });
    connect(m_down, &QToolButton::pressed, this, [this] { step(Button::Down); });
    resize(17, 25);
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
    m_position = qBound(m_minimum, position, m_maximum);
}

void UpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The up half takes the smaller share of an odd height.
    const int upHeight = height() / 2;
    m_up->setGeometry(0, 0, width(), upHeight);
    m_down->setGeometry(0, upHeight, width(), height() - upHeight);
}

void UpDown::step(Button button)
{
    const int next = m_position + (button == Button::Up ? 1 : -1);
    if (next < m_minimum || next > m_maximum)
        return;
    m_position = next;
    emit clicked(button);
}
