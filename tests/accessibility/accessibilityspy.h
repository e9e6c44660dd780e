// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QVariant>

// Records every accessibility event Qt sends while it is installed as the
// update handler, which takes the events ahead of the platform's bridge.
// Qt sends none while its accessibility is inactive, as it always is on the
// offscreen platform. One spy at a time.
class AccessibilitySpy
{
public:
    struct Seen
    {
        QPointer<QObject> object;
        QAccessible::Event type;
        QVariant value; // the new value of a value change
    };

    AccessibilitySpy();
    ~AccessibilitySpy();
    AccessibilitySpy(const AccessibilitySpy &) = delete;
    AccessibilitySpy &operator=(const AccessibilitySpy &) = delete;

    void clear() { m_seen.clear(); }
    const QList<Seen> &seen() const { return m_seen; }

    // How many events of this type went out for this object.
    int count(const QObject *object, QAccessible::Event type) const;
    // The value of the last value change of this object.
    QVariant lastValue(const QObject *object) const;

private:
    static void record(QAccessibleEvent *event);

    QList<Seen> m_seen;
    QAccessible::UpdateHandler m_previous;
    static AccessibilitySpy *s_current;
};
