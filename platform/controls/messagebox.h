// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QString>

// A message with an OK button, modal for the whole application and drawn in
// the form palette (look/formpalette.h) whichever window it comes
// from. Returns once the user has closed it.
void showMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text);
