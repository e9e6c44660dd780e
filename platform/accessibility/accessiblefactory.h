// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1String>

// A plain widget interface that reports a fixed role.
template <QAccessible::Role R>
class AccessibleWithRole : public QAccessibleWidget
{
public:
    explicit AccessibleWithRole(QWidget *widget)
        : QAccessibleWidget(widget, R)
    {
    }
};

// Gives every widget of exactly the class Widget the accessible interface
// Interface, made from the widget. The factory knows the widget by its class
// name alone, as nothing else marks it when Qt first asks. Called from
// Widget's constructor, it installs the factory once per process, before any
// interface of that class can be asked for.
template <class Widget, class Interface>
void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &className, QObject *object) -> QAccessibleInterface * {
            if (className != QLatin1String(Widget::staticMetaObject.className()) || !object->isWidgetType())
                return nullptr;
            return new Interface(static_cast<Widget *>(object));
        });
        return true;
    }();
    Q_UNUSED(installed);
}
