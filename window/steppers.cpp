// SPDX-License-Identifier: MIT
// What happens when one of the three coefficient steppers is clicked.

#include "window/form1.h"

#include "solver/solve.h"
#include "window/fieldtext.h"
#include "ui_form1.h"

solver::Quotients TForm1::ComputePQ()
{
    solver::Quotients pq = solver::Preview(parseField(m_ui->Edit1), parseField(m_ui->Edit2), parseField(m_ui->Edit3));
    showPQ(pq);
    return pq;
}

void TForm1::showPQ(const solver::Quotients &pq)
{
    const QString p = fromSolver(pq.p);
    m_ui->Label15->setText(p);
    m_ui->Label10->setText(p);
    const QString q = fromSolver(pq.q);
    m_ui->Label16->setText(q);
    m_ui->Label11->setText(q);
}

void TForm1::UpDown1Click(UpDown::Button)
{
    m_ui->Edit1->setText(fromSolver(solver::FormatInt(m_ui->UpDown1->position())));
    m_ui->Label7->setText(m_ui->Edit1->text());
    setPanel(StatusPanel::A, m_ui->Edit1->text());

    if (m_ui->UpDown1->position() <= 1) {
        m_ui->GroupBox4->setVisible(false);
        return;
    }
    // For a above 1 the box previews b/a and c/a to two places, while the
    // "p =" and "q =" lines keep the four-place texts ComputePQ wrote.
    m_ui->GroupBox4->setVisible(true);
    const solver::Quotients pq = ComputePQ();
    m_ui->Label15->setText(fromSolver(solver::FormatFixed(pq.pValue, solver::FixedP4D2)));
    m_ui->Label16->setText(fromSolver(solver::FormatFixed(pq.qValue, solver::FixedP4D2)));
}

void TForm1::UpDown2Click(UpDown::Button)
{
    m_ui->Edit2->setText(fromSolver(solver::FormatInt(m_ui->UpDown2->position())));
    m_ui->Label8->setText(m_ui->Edit2->text());
    m_ui->Label10->setText(m_ui->Edit2->text());
    setPanel(StatusPanel::B, m_ui->Edit2->text());
}

void TForm1::UpDown3Click(UpDown::Button)
{
    m_ui->Edit3->setText(fromSolver(solver::FormatInt(m_ui->UpDown3->position())));
    m_ui->Label9->setText(m_ui->Edit3->text());
    m_ui->Label11->setText(m_ui->Edit3->text());
    setPanel(StatusPanel::C, m_ui->Edit3->text());
}
