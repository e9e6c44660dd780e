// SPDX-License-Identifier: MIT
#pragma once

#include "platform/updown.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TForm1;
}

// The program's one window: the equation with its three steppers, the
// results, the commands and the status line, laid out by form1.ui. The
// window's state (input or solved) lives only in the enabled flags of its
// buttons and steppers; the coefficients live in the texts of the three edit
// fields between user actions.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // Where the window's outer frame opens on a screen large enough to hold
    // it there.
    static constexpr QPoint DesignedPlace{279, 153};
    ~TForm1() override;

    void UpDown1Click(UpDown::Button button);
    void UpDown2Click(UpDown::Button button);
    void UpDown3Click(UpDown::Button button);
    void BitBtn1Click();
    void BitBtn2Click();

private:
    friend void ComputePQ();

    // Writes one status panel, counted from 0.
    void setPanel(int index, const QString &text);

    std::unique_ptr<Ui::TForm1> ui;
};

// The one instance, set as soon as it is allocated.
extern TForm1 *Form1;

// Reads a, b and c from the edit fields of Form1, normalises them and shows
// p and q with two significant digits and four places.
void ComputePQ();
