// SPDX-License-Identifier: MIT
// The display check on Windows: a program started there always has the
// user's desktop to draw on, so there is nothing to check before the
// toolkit starts and nothing to hold open.
#include "app/startup/displaycheck.h"

DisplayCheck::DisplayCheck(const QByteArray &, const QByteArray &) {}

DisplayCheck::~DisplayCheck() = default;

void DisplayCheck::release() {}
