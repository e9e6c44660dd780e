// SPDX-License-Identifier: MIT
// Puts the view of the form core into the controls of the form description:
// which control shows which field, the enabled flags of the state, the box
// of b/a and c/a, the steppers' positions, the message box and the sentence
// for the screen reader.

#include "window/form1.h"

#include "platform/accessibility/announcer.h"
#include "platform/controls/messagebox.h"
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

void TForm1::setPanel(StatusPanel panel, const QString &text)
{
    if (m_ui->StatusBar1->panelText(int(panel)) != text)
        m_ui->StatusBar1->setPanelText(int(panel), text);
}

void TForm1::showField(form::Field field, const QString &text)
{
    using form::Field;
    switch (field) {
    case Field::A:
        return setChangedText(m_ui->Edit1, text);
    case Field::B:
        return setChangedText(m_ui->Edit2, text);
    case Field::C:
        return setChangedText(m_ui->Edit3, text);
    case Field::ALine:
        return setChangedText(m_ui->Label7, text);
    case Field::BLine:
        return setChangedText(m_ui->Label8, text);
    case Field::CLine:
        return setChangedText(m_ui->Label9, text);
    case Field::FractionB:
        return setChangedText(m_ui->Label15, text);
    case Field::P:
        return setChangedText(m_ui->Label10, text);
    case Field::FractionC:
        return setChangedText(m_ui->Label16, text);
    case Field::Q:
        return setChangedText(m_ui->Label11, text);
    case Field::StatusA:
        return setPanel(StatusPanel::A, text);
    case Field::StatusB:
        return setPanel(StatusPanel::B, text);
    case Field::StatusC:
        return setPanel(StatusPanel::C, text);
    case Field::StatusSign:
        return setPanel(StatusPanel::DiscriminantSign, text);
    case Field::Sign:
        return setChangedText(m_ui->Label12, text);
    case Field::StatusRoot:
        return setPanel(StatusPanel::Root, text);
    case Field::X1:
        return setChangedText(m_ui->Label13, text);
    case Field::StatusX1:
        return setPanel(StatusPanel::X1, text);
    case Field::X2:
        return setChangedText(m_ui->Label14, text);
    case Field::StatusX2:
        return setPanel(StatusPanel::X2, text);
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
