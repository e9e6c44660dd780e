// SPDX-License-Identifier: MIT
#include "platform/accessibility/displayaccessible.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr char Presentational[] = "accessiblePresentational";

} // namespace

DisplayAccessible::DisplayAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

QAccessible::State DisplayAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Qt marks a widget disabled by its own setEnabled(false) with
    // WA_ForceDisabled; one disabled through its parent has only WA_Disabled.
    state.disabled = widget()->testAttribute(Qt::WA_ForceDisabled);
    state.invisible = widget()->property(Presentational).toBool();
    return state;
}

void DisplayAccessible::setPresentational(QWidget *widget, bool presentational)
{
    widget->setProperty(Presentational, presentational);
}
