// SPDX-License-Identifier: MIT
// Puts the view of the form core into the controls of the form description:
// the control of each field, as the core's table of places names it
// (form/view.h), the enabled flags of the state, the box
// of b/a and c/a, the steppers' positions, the message box and the sentence
// for the screen reader.

#include "window/form1.h"

#include "platform/accessibility/announcer.h"
#include "platform/controls/autosizelabel.h"
#include "platform/controls/displayfield.h"
#include "platform/controls/messagebox.h"
#include "platform/controls/statusbar.h"
#include "ui_form1.h"

namespace {

QString fromCore(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Only a text that changes is written: assistive technology hears of each
// write, and a field that was written moves its cursor.
template <typename Control>
void setChangedText(Control *control, const QString &text)
{
    if (control->text() != text)
        control->setText(text);
}

void showNoRealSolution()
{
    showMessageBox(QMessageBox::NoIcon, fromCore(form::NoRealSolution.title),
                   fromCore(form::NoRealSolution.text));
}

} // namespace

void TForm1::bindFields()
{
    for (const form::FieldPlace &place : form::FieldPlaces) {
        const QString name = fromCore(place.control);
        FieldControl &control = m_fieldControls[std::size_t(place.field)];
        if (place.panel != form::NotAPanel) {
            control.statusBar = findChild<StatusBar *>(name);
            control.panel = place.panel;
        } else {
            control.edit = findChild<DisplayField *>(name);
            control.label = findChild<AutoSizeLabel *>(name);
        }
        Q_ASSERT_X(control.statusBar || control.edit || control.label, "TForm1::bindFields",
                   "a field's control is missing from the form description");
    }
}

void TForm1::showField(form::Field field, const QString &text)
{
    const FieldControl &control = m_fieldControls[std::size_t(field)];
    if (control.statusBar) {
        if (control.statusBar->panelText(control.panel) != text)
            control.statusBar->setPanelText(control.panel, text);
    } else if (control.edit) {
        setChangedText(control.edit, text);
    } else if (control.label) {
        setChangedText(control.label, text);
    }
}

void TForm1::showView(const form::View &view)
{
    // The buttons first: the one just clicked is disabled before anything
    // else changes, and leaves no control with the focus.
    m_ui->BitBtn1->setEnabled(view.solveEnabled);
    m_ui->BitBtn2->setEnabled(view.repeatEnabled);
    m_ui->GroupBox4->setVisible(view.fractionBoxShown);
    const std::pair<UpDown *, form::Coefficient> steppers[] = {
        {m_ui->UpDown1, form::Coefficient::A},
        {m_ui->UpDown2, form::Coefficient::B},
        {m_ui->UpDown3, form::Coefficient::C},
    };
    for (const auto &[stepper, coefficient] : steppers)
        stepper->setEnabled(view.steppersEnabled);
    // Where the stepper already stands, as after its own click, this is no
    // news; a reset moves it without a click.
    for (const auto &[stepper, coefficient] : steppers)
        stepper->setPosition(view[coefficient]);
    for (int i = 0; i < form::FieldCount; ++i)
        showField(form::Field(i), fromCore(view[form::Field(i)]));

    // The sign's panel already shows "negativ" while the box is open.
    if (view.messageBox)
        showNoRealSolution();
    // The results are read out at once, without a key press and without
    // moving the focus; a negative discriminant has its message box instead.
    if (!view.announcement.empty())
        m_announcer->announce(fromCore(view.announcement));
}
