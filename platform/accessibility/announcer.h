// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// Speaks a message through the screen reader without moving the focus. To
// assistive technology it is a notification whose name is the message; a
// notification that appears is read out at once. announce() sets the name
// and makes the notification appear anew, so the same message can be read
// twice. On Windows, whose screen readers do not hear an object appear,
// the message also goes out as the system's own notification
// (systemnotification.h). On screen it is a single transparent pixel that draws nothing and
// lets every click through: a sighted user sees no trace of it.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void announce(const QString &message);
};
