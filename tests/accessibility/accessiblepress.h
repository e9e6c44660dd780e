// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>

// Presses a button the way assistive technology does, through its "Press"
// action, and waits until the animated press has let go.
inline void pressAccessibly(QAbstractButton *button)
{
    QVERIFY(button);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface && iface->actionInterface());
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!button->isDown());
}
