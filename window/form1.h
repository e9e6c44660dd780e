// SPDX-License-Identifier: MIT
#pragma once

#include "platform/controls/updown.h"
#include "window/statuspanels.h"

#include <QWidget>

#include <memory>

class Announcer;

namespace Ui {
class TForm1;
}
namespace solver {
struct Quotients;
}

// The program's one window: the equation with its three steppers, the
// results, the commands and the status line, laid out by form1.ui. The
// window's state (input or solved) lives only in the enabled flags of its
// buttons and steppers; the coefficients live in the texts of the three edit
// fields between user actions.
//
// The data path. A stepper click goes to its handler (UpDownNClick in
// steppers.cpp), which writes the stepper's position into its edit field;
// the field's text is then copied to its mirrors in the equation and the
// results and to its status panel. Lösen (BitBtn1Click in commands.cpp)
// reads the edit fields, runs one solve (solver::Solve) and writes the texts
// it returns into the result labels and the status panels.
//
// Which control shows what (the names are the form description's):
//   Edit1..3        a, b and c, as the steppers UpDown1..3 set them within
//                   the ranges of solver/coefficientranges.h
//   Label7..9       a, b and c again, in the equation line
//   Label1..6       the equation's fixed pieces: "x", "2", "+", "x", "+", "2"
//   Label10, 11     p and q (b and c while a is 1)
//   Label12         sign of the discriminant, "positiv" or "?"
//   Label13, 14     x1 and x2
//   Label15, 16     b/a and c/a in GroupBox4, shown while a is above 1
//   Image1          the formula (p/2)² − q; Image2, 3 the fractions b/a, c/a
//   StaticText13    the title line; StaticText17 the hint under the input
//   StaticText1..12, 14..16, 18  captions ("a =", "p =", "x1 =", "=", ...)
//   BitBtn1..3      Lösen, Wiederholen, Schließen
//   StatusBar1      captions and values, the values named by StatusPanel
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Where the window's outer frame opens on a screen large enough to hold
    // it there.
    static constexpr QPoint DesignedPlace{279, 153};

private slots:
    void UpDown1Click(UpDown::Button button);
    void UpDown2Click(UpDown::Button button);
    void UpDown3Click(UpDown::Button button);
    void BitBtn1Click();
    void BitBtn2Click();

private:
    // Reads a, b and c from the edit fields, normalises them and shows p and
    // q with two significant digits and four places; returns what it showed.
    solver::Quotients ComputePQ();
    void setPanel(StatusPanel panel, const QString &text);
    // p and q with FixedP2D4 on the "p =" and "q =" lines and in the
    // multiplier box.
    void showPQ(const solver::Quotients &pq);

    std::unique_ptr<Ui::TForm1> m_ui;
    // Speaks the results of a solve through the screen reader.
    Announcer *m_announcer;
};
