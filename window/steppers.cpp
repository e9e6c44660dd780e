// SPDX-License-Identifier: MIT
// What happens when one of the three coefficient steppers is clicked.

#include "window/form1.h"

#include "solver/arithmetic.h"
#include "solver/solve.h"
#include "window/fieldtext.h"
#include "ui_form1.h"

void ComputePQ()
{
    Ui::TForm1 &ui = *Form1->ui;
    Form1->showPQ(solver::Preview(parseField(ui.Edit1), parseField(ui.Edit2), parseField(ui.Edit3)));
}

void TForm1::showPQ(const solver::Quotients &pq)
{
    const QString p = fromSolver(pq.p);
    ui->Label15->setText(p);
    ui->Label10->setText(p);
    const QString q = fromSolver(pq.q);
    ui->Label16->setText(q);
    ui->Label11->setText(q);
}

void TForm1::UpDown1Click(UpDown::Button)
{
    ui->Edit1->setText(fromSolver(solver::FormatInt(ui->UpDown1->position())));
    ui->Label7->setText(ui->Edit1->text());
    setPanel(StatusPanel::A, ui->Edit1->text());

    if (ui->UpDown1->position() <= 1) {
        ui->GroupBox4->setVisible(false);
        return;
    }
    // For a above 1 the box previews b/a and c/a to two places, while the
    // "p =" and "q =" lines keep the four-place texts ComputePQ wrote.
    ui->GroupBox4->setVisible(true);
    ComputePQ();
    ui->Label15->setText(fromSolver(solver::FormatFixed(solver::p, solver::FixedP4D2)));
    ui->Label16->setText(fromSolver(solver::FormatFixed(solver::q, solver::FixedP4D2)));
}

void TForm1::UpDown2Click(UpDown::Button)
{
    ui->Edit2->setText(fromSolver(solver::FormatInt(ui->UpDown2->position())));
    ui->Label8->setText(ui->Edit2->text());
    ui->Label10->setText(ui->Edit2->text());
    setPanel(StatusPanel::B, ui->Edit2->text());
}

void TForm1::UpDown3Click(UpDown::Button)
{
    ui->Edit3->setText(fromSolver(solver::FormatInt(ui->UpDown3->position())));
    ui->Label9->setText(ui->Edit3->text());
    ui->Label11->setText(ui->Edit3->text());
    setPanel(StatusPanel::C, ui->Edit3->text());
}
