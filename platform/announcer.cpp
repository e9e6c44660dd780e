// SPDX-License-Identifier: MIT
#include "platform/announcer.h"

#include <QAccessibleWidget>

namespace {

// The interface is made while the widget is being built, before any name
// could mark it, so the factory knows the announcer by its class alone.
QAccessibleInterface *announcerAccessibleFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String(Announcer::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    // Once per process, before any interface of an announcer can be asked for.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(announcerAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // A widget of no size counts as absent for some screen readers; one
    // pixel that paints nothing is present for them and invisible to the eye.
    resize(1, 1);
    hide();
}

void Announcer::announce(const QString &message)
{
    setAccessibleName(message);
    // Appearing is what makes the screen reader speak; hiding first lets a
    // repeated message appear again.
    hide();
    show();
}
