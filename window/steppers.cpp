// SPDX-License-Identifier: MIT
// What happens when one of the three coefficient steppers is clicked: the
// form core takes the stepper's new position, and the window shows its view.

#include "window/form1.h"

#include "ui_form1.h"

void TForm1::UpDown1Click(UpDown::Button)
{
    showView(m_form.Step(form::Coefficient::A, m_ui->UpDown1->position()));
}

void TForm1::UpDown2Click(UpDown::Button)
{
    showView(m_form.Step(form::Coefficient::B, m_ui->UpDown2->position()));
}

void TForm1::UpDown3Click(UpDown::Button)
{
    showView(m_form.Step(form::Coefficient::C, m_ui->UpDown3->position()));
}
