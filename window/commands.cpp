// SPDX-License-Identifier: MIT
// The solve and repeat commands of the "Ablaufsteuerung" box. The close
// button needs no handler: its kind closes the window.

#include "window/form1.h"

#include "platform/accessibility/announcer.h"
#include "platform/controls/messagebox.h"
#include "solver/solve.h"
#include "window/fieldtext.h"
#include "ui_form1.h"

namespace {

void showNoRealSolution()
{
    showMessageBox(QMessageBox::NoIcon, QStringLiteral("mit diesen Werten keine weitere Operation möglich"),
                   QStringLiteral("bei negativer Diskriminante hat die Gleichung keine reelle Lösung"));
}

} // namespace

void TForm1::BitBtn1Click()
{
    m_ui->BitBtn1->setEnabled(false);
    m_ui->BitBtn2->setEnabled(true);
    m_ui->UpDown1->setEnabled(false);
    m_ui->UpDown2->setEnabled(false);
    m_ui->UpDown3->setEnabled(false);

    // Only the one-character text "1" selects the exact integer path, which
    // reads no a; Edit1 holds no other text that reads as 1.
    const std::int32_t a = m_ui->Edit1->text() == QLatin1String("1") ? 1 : parseField(m_ui->Edit1);
    const solver::Solution solution = solver::Solve(a, parseField(m_ui->Edit2), parseField(m_ui->Edit3));
    if (!solution.integerPath)
        showPQ(solution.pq);

    const QString sign = fromSolver(solution.sign);
    setPanel(StatusPanel::DiscriminantSign, sign);
    if (!solution.nonNegative) {
        showNoRealSolution();
        return;
    }

    m_ui->Label12->setText(sign);
    setPanel(StatusPanel::Root, fromSolver(solution.root));
    m_ui->Label13->setText(fromSolver(solution.x1));
    setPanel(StatusPanel::X1, m_ui->Label13->text());
    m_ui->Label14->setText(fromSolver(solution.x2));
    setPanel(StatusPanel::X2, m_ui->Label14->text());

    // The results are read out at once, without a key press and without
    // moving the focus; a negative discriminant has its message box instead.
    m_announcer->announce(QStringLiteral("%1, Wurzelausdruck %2, x1 = %3, x2 = %4")
                              .arg(m_ui->Label12->text(), m_ui->StatusBar1->panelText(int(StatusPanel::Root)),
                                   m_ui->Label13->text(), m_ui->Label14->text()));
}

void TForm1::BitBtn2Click()
{
    m_ui->BitBtn1->setEnabled(true);
    m_ui->BitBtn2->setEnabled(false);
    m_ui->GroupBox4->setVisible(false);
    for (UpDown *stepper : {m_ui->UpDown1, m_ui->UpDown2, m_ui->UpDown3})
        stepper->setEnabled(true);
    for (UpDown *stepper : {m_ui->UpDown1, m_ui->UpDown2, m_ui->UpDown3})
        stepper->setPosition(1);
    for (DisplayField *field : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3})
        field->setText(QStringLiteral("1"));
    for (AutoSizeLabel *label : {m_ui->Label7, m_ui->Label8, m_ui->Label9, m_ui->Label10, m_ui->Label11})
        label->setText(QStringLiteral("1"));
    for (AutoSizeLabel *label : {m_ui->Label12, m_ui->Label13, m_ui->Label14, m_ui->Label15, m_ui->Label16})
        label->setText(QStringLiteral("?"));
    for (StatusPanel panel : {StatusPanel::A, StatusPanel::B, StatusPanel::C})
        setPanel(panel, QStringLiteral("1"));
    for (StatusPanel panel : {StatusPanel::Root, StatusPanel::X1, StatusPanel::X2})
        setPanel(panel, QStringLiteral("?"));
    setPanel(StatusPanel::DiscriminantSign, QStringLiteral("unbekannt"));
}
