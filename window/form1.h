// SPDX-License-Identifier: MIT
#pragma once

#include "form/form.h"
#include "platform/controls/updown.h"

#include <QWidget>

#include <array>
#include <memory>

class Announcer;
class AutoSizeLabel;
class DisplayField;
class StatusBar;

namespace Ui {
class TForm1;
}

// The program's one window: the equation with its three steppers, the
// results, the commands and the status line, laid out by form1.ui. The
// coefficients, the state (input or solved) and what each control shows
// are the form core's (form/form.h); the window passes its events in and
// shows the core's view.
//
// The data path. A stepper click goes to its handler (UpDownNClick in
// steppers.cpp), which hands the stepper's new position to the core; Lösen
// and Wiederholen (BitBtn1Click, BitBtn2Click in commands.cpp) hand it the
// command. Each returns the core's whole view, which showView()
// (formview.cpp) puts into the controls: every text that changed, the
// enabled flags, the box of b/a and c/a, the steppers' positions, the
// message box and the sentence for the screen reader.
//
// Which control shows which field of the core's view is the core's table
// of places (form::FieldPlaces in form/view.h). The other controls (the names
// are the form description's):
//   UpDown1..3      the steppers of a, b and c, within the core's ranges
//   Label1..6       the equation's fixed pieces: "x", "2", "+", "x", "+", "2"
//   GroupBox4       the box of b/a and c/a, shown while a is above 1
//   Image1          the formula (p/2)² − q; Image2, 3 the fractions b/a, c/a
//   StaticText13    the title line; StaticText17 the hint under the input
//   StaticText1..12, 14..16, 18  captions ("a =", "p =", "x1 =", "=", ...)
//   BitBtn1..3      Lösen, Wiederholen, Schließen
//   StatusBar1      captions, and the values the table of places names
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
    // The control of each field, looked up once by the name the core's
    // table of places gives it.
    void bindFields();
    // Puts the core's view into the controls.
    void showView(const form::View &view);
    // The control that shows the field, given its text where it changed.
    void showField(form::Field field, const QString &text);

    // A label, an edit field or a panel of the status bar.
    struct FieldControl
    {
        DisplayField *edit = nullptr;
        AutoSizeLabel *label = nullptr;
        StatusBar *statusBar = nullptr;
        int panel = form::NotAPanel;
    };

    std::unique_ptr<Ui::TForm1> m_ui;
    form::Form m_form;
    std::array<FieldControl, form::FieldCount> m_fieldControls;
    // Speaks the results of a solve through the screen reader.
    Announcer *m_announcer;
};
