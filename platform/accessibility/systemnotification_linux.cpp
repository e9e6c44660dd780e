// SPDX-License-Identifier: MIT
// Linux: the announcer's appearance is what Orca reads (see
// systemnotification.h); there is nothing more to hand on.
#include "platform/accessibility/systemnotification.h"

void raiseSystemNotification(QWidget *, const QString &) {}
