// SPDX-License-Identifier: MIT
#include "window/accessibility.h"

#include "form/view.h"
#include "platform/accessibility/accessiblefactory.h"
#include "platform/accessibility/displayaccessible.h"
#include "platform/controls/autosizelabel.h"
#include "platform/controls/picture.h"
#include "ui_form1.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QToolButton>

namespace {

// Class names of the widgets that are windows to assistive technology.
QSet<QString> &windowClasses()
{
    static QSet<QString> classes;
    return classes;
}

// The window and the pictures are plain widgets, which Qt reports as
// client areas, a role screen readers pass over. The window says that it is
// a top-level window, a picture that it is a graphic.
QAccessibleInterface *windowAccessibleFactory(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (windowClasses().contains(className))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String(Picture::staticMetaObject.className()))
        return new DisplayAccessible(widget, QAccessible::Graphic);
    return nullptr;
}

// Installed before main(), so that no interface of a picture can have been
// made and kept without it.
const bool windowFactoryInstalled = [] {
    QAccessible::installFactory(windowAccessibleFactory);
    return true;
}();

// The group boxes hold only displays; the box of b/a and c/a is hidden at
// start, and what a screen reader learns then must not keep it from the
// box once shown. While hidden a box has no name either, so a review does
// not take its caption for a line of its own.
class GroupBoxAccessible : public DisplayAccessible
{
public:
    explicit GroupBoxAccessible(QWidget *box)
        : DisplayAccessible(box, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (!widget()->isVisible() && (t == QAccessible::Name || t == QAccessible::Description))
            return {};
        return DisplayAccessible::text(t);
    }
};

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

// A label that shows a value: what the value is (its description), and the
// caption its accessible name starts with.
struct ValueLabel
{
    AutoSizeLabel *Ui::TForm1::*label;
    const char *description;
    const char *caption;
};

constexpr ValueLabel ValueLabels[] = {
    {&Ui::TForm1::Label7, "Koeffizient a", "a ="},
    {&Ui::TForm1::Label8, "Koeffizient b", "b ="},
    {&Ui::TForm1::Label9, "Koeffizient c", "c ="},
    {&Ui::TForm1::Label10, "p", "p ="},
    {&Ui::TForm1::Label11, "q", "q ="},
    {&Ui::TForm1::Label12, "Vorzeichen der Diskriminante", "Diskriminante"},
    {&Ui::TForm1::Label13, "x1", "x1 ="},
    {&Ui::TForm1::Label14, "x2", "x2 ="},
    {&Ui::TForm1::Label15, "b durch a", "b durch a"},
    {&Ui::TForm1::Label16, "c durch a", "c durch a"},
};

// The captions on screen whose words the value labels' names already say
// ("a =", "p =", the "x" and its small "1" of x1, the "=" signs), left out
// of a screen reader's review so that x1 is read as "x1 = -0,50" and not as
// "x", "=", the value and a lone "1" on the next line.
StaticText *Ui::TForm1::*const PresentationalCaptions[] = {
    &Ui::TForm1::StaticText2,  &Ui::TForm1::StaticText3,  &Ui::TForm1::StaticText4,
    &Ui::TForm1::StaticText5,  &Ui::TForm1::StaticText6,  &Ui::TForm1::StaticText7,
    &Ui::TForm1::StaticText8,  &Ui::TForm1::StaticText9,  &Ui::TForm1::StaticText10,
    &Ui::TForm1::StaticText11, &Ui::TForm1::StaticText12, &Ui::TForm1::StaticText14,
    &Ui::TForm1::StaticText15, &Ui::TForm1::StaticText16, &Ui::TForm1::StaticText18,
};

// What the value panels of the status bar show, by the field each shows;
// the panels in between carry their captions as text and need nothing more.
struct PanelMeaning
{
    form::Field field;
    const char *description;
};

constexpr PanelMeaning PanelMeanings[] = {
    {form::Field::StatusA, "Koeffizient a"},
    {form::Field::StatusB, "Koeffizient b"},
    {form::Field::StatusC, "Koeffizient c"},
    {form::Field::StatusRoot, "Wurzelausdruck"},
    {form::Field::StatusX1, "x1"},
    {form::Field::StatusX2, "x2"},
    {form::Field::StatusSign, "Vorzeichen der Diskriminante"},
};

} // namespace

void prepareForAssistiveTechnology(const QMetaObject &windowClass)
{
    // Qt has a factory of its own for group boxes, which the application
    // object installs; a factory installed after it is asked first.
    installAccessibleFactory<QGroupBox, GroupBoxAccessible>();
    windowClasses().insert(QString::fromLatin1(windowClass.className()));
}

void describeForAssistiveTechnology(Ui::TForm1 &ui)
{
    ui.StaticText13->window()->setAccessibleDescription(
        ui.StaticText13->text()
        + QStringLiteral(". F6 wechselt zwischen den Schaltflächen und den Koeffizienten, "
                         "die Pfeiltasten oben und unten ändern einen Koeffizienten."));

    describeStepper(ui.UpDown1, ui.Edit1, ui.Label7, QStringLiteral("a"));
    describeStepper(ui.UpDown2, ui.Edit2, ui.Label8, QStringLiteral("b"));
    describeStepper(ui.UpDown3, ui.Edit3, ui.Label9, QStringLiteral("c"));

    for (const ValueLabel &value : ValueLabels) {
        AutoSizeLabel *label = ui.*value.label;
        label->setAccessibleDescription(QString::fromUtf8(value.description));
        label->setSpokenCaption(QString::fromUtf8(value.caption));
    }
    for (StaticText *Ui::TForm1::*caption : PresentationalCaptions)
        DisplayAccessible::setPresentational(ui.*caption, true);

    // A group box inside another would otherwise take the outer caption.
    for (QGroupBox *box : ui.StaticText13->window()->findChildren<QGroupBox *>())
        box->setAccessibleName(box->title());

    ui.Image1->setAccessibleName(QStringLiteral("Formel (p/2)² − q"));
    ui.Image2->setAccessibleName(QStringLiteral("b durch a"));
    ui.Image3->setAccessibleName(QStringLiteral("c durch a"));

    ui.StatusBar1->setAccessibleName(QStringLiteral("Statuszeile"));
    for (const PanelMeaning &meaning : PanelMeanings) {
        auto *panel = ui.StatusBar1->findChild<QLabel *>(
            QStringLiteral("panel%1").arg(form::PlaceOf(meaning.field).panel), Qt::FindDirectChildrenOnly);
        if (panel)
            panel->setAccessibleDescription(QString::fromUtf8(meaning.description));
    }
}
