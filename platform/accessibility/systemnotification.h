// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// Hands a message to the system's own notification channel for screen
// readers, where the toolkit's accessibility bridge has no route for it.
// Each system has its own file, chosen by CMake:
// - Linux: nothing; Orca reads the announcer as it appears (AT-SPI).
// - Windows: a UI Automation notification on the window that holds
//   source, which NVDA and Narrator speak; where the system has no such
//   notifications (before Windows 10 version 1709), nothing.
// Never waits for a screen reader, and does nothing when none runs.
void raiseSystemNotification(QWidget *source, const QString &message);
