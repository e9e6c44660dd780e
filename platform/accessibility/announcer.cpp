// SPDX-License-Identifier: MIT
#include "platform/accessibility/announcer.h"

#include "platform/accessibility/accessiblefactory.h"
#include "platform/accessibility/systemnotification.h"

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    // Read out as a notification whenever it is shown again.
    installAccessibleFactory<Announcer, AccessibleWithRole<QAccessible::Notification>>();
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
    // Where the toolkit's bridge does not forward an appearing
    // notification (Windows), the system is told the message itself.
    raiseSystemNotification(this, message);
}
