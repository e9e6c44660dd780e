// SPDX-License-Identifier: MIT
// The solve and repeat commands of the "Ablaufsteuerung" box. The close
// button needs no handler: its kind closes the window.

#include "window/form1.h"

#include "platform/accessibility/announcer.h"
#include "platform/controls/messagebox.h"
#include "solver/arithmetic.h"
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
    ui->BitBtn1->setEnabled(false);
    ui->BitBtn2->setEnabled(true);
    ui->UpDown1->setEnabled(false);
    ui->UpDown2->setEnabled(false);
    ui->UpDown3->setEnabled(false);

    // Only the one-character text "1" selects the exact integer path.
    const bool aIsOne = solver::TextEquals(ui->Edit1->text().toStdString(), "1");
    if (aIsOne) {
        solver::pInt = parseField(ui->Edit2);
        solver::qInt = parseField(ui->Edit3);
        solver::DiscriminantInt();
    } else {
        ComputePQ();
        solver::DiscriminantPQ();
    }

    if (!solver::DiscriminantNonNegative()) {
        setPanel(StatusPanel::DiscriminantSign, QStringLiteral("negativ"));
        showNoRealSolution();
        return;
    }

    setPanel(StatusPanel::DiscriminantSign, QStringLiteral("positiv"));
    ui->Label12->setText(QStringLiteral("positiv"));
    if (aIsOne)
        solver::RootsInt();
    else
        solver::RootsPQ();
    setPanel(StatusPanel::Root, fromSolver(solver::FormatFixed(solver::root, solver::FixedP4D2)));
    ui->Label13->setText(fromSolver(solver::FormatFixed(solver::x1, solver::FixedP4D2)));
    setPanel(StatusPanel::X1, ui->Label13->text());
    ui->Label14->setText(fromSolver(solver::FormatFixed(solver::x2, solver::FixedP4D2)));
    setPanel(StatusPanel::X2, ui->Label14->text());

    // The results are read out at once, without a key press and without
    // moving the focus; a negative discriminant has its message box instead.
    announcer->announce(QStringLiteral("%1, Wurzelausdruck %2, x1 = %3, x2 = %4")
                            .arg(ui->Label12->text(), ui->StatusBar1->panelText(int(StatusPanel::Root)),
                                 ui->Label13->text(), ui->Label14->text()));
}

void TForm1::BitBtn2Click()
{
    ui->BitBtn1->setEnabled(true);
    ui->BitBtn2->setEnabled(false);
    ui->GroupBox4->setVisible(false);
    for (UpDown *stepper : {ui->UpDown1, ui->UpDown2, ui->UpDown3})
        stepper->setEnabled(true);
    for (UpDown *stepper : {ui->UpDown1, ui->UpDown2, ui->UpDown3})
        stepper->setPosition(1);
    for (DisplayField *field : {ui->Edit1, ui->Edit2, ui->Edit3})
        field->setText(QStringLiteral("1"));
    for (AutoSizeLabel *label : {ui->Label7, ui->Label8, ui->Label9, ui->Label10, ui->Label11})
        label->setText(QStringLiteral("1"));
    for (AutoSizeLabel *label : {ui->Label12, ui->Label13, ui->Label14, ui->Label15, ui->Label16})
        label->setText(QStringLiteral("?"));
    for (StatusPanel panel : {StatusPanel::A, StatusPanel::B, StatusPanel::C})
        setPanel(panel, QStringLiteral("1"));
    for (StatusPanel panel : {StatusPanel::Root, StatusPanel::X1, StatusPanel::X2})
        setPanel(panel, QStringLiteral("?"));
    setPanel(StatusPanel::DiscriminantSign, QStringLiteral("unbekannt"));
}
