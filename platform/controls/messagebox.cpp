// SPDX-License-Identifier: MIT
#include "platform/controls/messagebox.h"

#include "platform/look/formpalette.h"

void showMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // Owned by the application rather than a window, modal for all of it.
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setPalette(formPalette());
    box.exec();
}
