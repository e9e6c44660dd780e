// SPDX-License-Identifier: MIT
#include "window/accessibility.h"

#include "window/form1.h"
#include "platform/picture.h"
#include "window/statuspanels.h"
#include "ui_form1.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QToolButton>

namespace {

// The window and the pictures are plain widgets, which Qt reports as
// client areas, a role screen readers pass over. The window says that it is
// a top-level window, a picture that it is a graphic.
QAccessibleInterface *windowAccessibleFactory(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(TForm1::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String(Picture::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

// Installed before main(), so that no interface of the window can have been
// made and kept without it.
const bool windowFactoryInstalled = [] {
    QAccessible::installFactory(windowAccessibleFactory);
    return true;
}();

void describeStepper(UpDown *stepper, QLineEdit *field, QLabel *mirror, const QString &letter)
{
    const QString coefficient = QStringLiteral("Koeffizient %1").arg(letter);
    stepper->setAccessibleName(coefficient);
    stepper->upButton()->setAccessibleName(QStringLiteral("%1 erhöhen").arg(letter));
    stepper->downButton()->setAccessibleName(QStringLiteral("%1 verringern").arg(letter));
    // The field's text stays its value, so the name is only what it holds.
    field->setAccessibleName(coefficient);
    mirror->setAccessibleDescription(coefficient);
}

// What the value panels of the status bar show; the panels in
// between carry their captions as text and need nothing more.
struct PanelMeaning
{
    StatusPanel panel;
    const char *description;
};

constexpr PanelMeaning PanelMeanings[] = {
    {StatusPanel::A, "Koeffizient a"},
    {StatusPanel::B, "Koeffizient b"},
    {StatusPanel::C, "Koeffizient c"},
    {StatusPanel::Root, "Wurzelausdruck"},
    {StatusPanel::X1, "x1"},
    {StatusPanel::X2, "x2"},
    {StatusPanel::DiscriminantSign, "Vorzeichen der Diskriminante"},
};

} // namespace

void describeForAssistiveTechnology(Ui::TForm1 &ui)
{
    ui.StaticText13->window()->setAccessibleDescription(ui.StaticText13->text());

    describeStepper(ui.UpDown1, ui.Edit1, ui.Label7, QStringLiteral("a"));
    describeStepper(ui.UpDown2, ui.Edit2, ui.Label8, QStringLiteral("b"));
    describeStepper(ui.UpDown3, ui.Edit3, ui.Label9, QStringLiteral("c"));

    ui.Label10->setAccessibleDescription(QStringLiteral("p"));
    ui.Label11->setAccessibleDescription(QStringLiteral("q"));
    ui.Label12->setAccessibleDescription(QStringLiteral("Vorzeichen der Diskriminante"));
    ui.Label13->setAccessibleDescription(QStringLiteral("x1"));
    ui.Label14->setAccessibleDescription(QStringLiteral("x2"));
    ui.Label15->setAccessibleDescription(QStringLiteral("b durch a"));
    ui.Label16->setAccessibleDescription(QStringLiteral("c durch a"));

    ui.Image1->setAccessibleName(QStringLiteral("Formel (p/2)² − q"));
    ui.Image2->setAccessibleName(QStringLiteral("b durch a"));
    ui.Image3->setAccessibleName(QStringLiteral("c durch a"));

    ui.StatusBar1->setAccessibleName(QStringLiteral("Statuszeile"));
    for (const PanelMeaning &meaning : PanelMeanings) {
        auto *panel = ui.StatusBar1->findChild<QLabel *>(QStringLiteral("panel%1").arg(int(meaning.panel)),
                                                          Qt::FindDirectChildrenOnly);
        if (panel)
            panel->setAccessibleDescription(QString::fromUtf8(meaning.description));
    }
}
