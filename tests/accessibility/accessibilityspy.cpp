// SPDX-License-Identifier: MIT
#include "accessibilityspy.h"

AccessibilitySpy *AccessibilitySpy::s_current = nullptr;

AccessibilitySpy::AccessibilitySpy()
    : m_previous(QAccessible::installUpdateHandler(&AccessibilitySpy::record))
{
    // The initializer has already installed record, which drops events until this is set.
    s_current = this;
}

AccessibilitySpy::~AccessibilitySpy()
{
    // The earlier handler goes back before the pointer record relies on is cleared.
    QAccessible::installUpdateHandler(m_previous);
    s_current = nullptr;
}

int AccessibilitySpy::count(const QObject *object, QAccessible::Event type) const
{
    int n = 0;
    // A QPointer turns null when its object is destroyed, so that object's entries then stop
    // matching.
    for (const Seen &seen : m_seen)
        n += seen.object == object && seen.type == type;
    return n;
}

QVariant AccessibilitySpy::lastValue(const QObject *object) const
{
    for (auto it = m_seen.crbegin(); it != m_seen.crend(); ++it) {
        if (it->object == object && it->type == QAccessible::ValueChanged)
            return it->value;
    }
    return {};
}

void AccessibilitySpy::record(QAccessibleEvent *event)
{
    if (!s_current)
        return;
    QVariant value;
    // The cast holds only for this type; other events keep an invalid QVariant.
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    s_current->m_seen.append({event->object(), event->type(), value});
}
