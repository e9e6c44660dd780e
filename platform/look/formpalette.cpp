// SPDX-License-Identifier: MIT
#include "platform/look/formpalette.h"

#include "platform/hostsystem.h"
#include "platform/look/classicpalette.h"

#include <QApplication>
#include <QWidget>

// Asks for the high-contrast palette at each call, so that refreshFormPalettes can pick up a
// change.
QPalette formPalette()
{
    return highContrastPalette().value_or(classicPalette());
}

void refreshFormPalettes()
{
    const QPalette palette = formPalette();
    QApplication::setPalette(palette);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // Windows without a palette of their own already follow the application's.
        if (window->testAttribute(Qt::WA_SetPalette))
            window->setPalette(palette);
    }
}
