// SPDX-License-Identifier: MIT
#include "window/form1.h"

#include "window/accessibility.h"
#include "window/coefficientranges.h"
#include "platform/accessibility/announcer.h"
#include "platform/controls/keyboardpolicy.h"
#include "platform/look/classicpalette.h"
#include "platform/look/wholepixelfont.h"
#include "platform/screenplacement.h"
#include "ui_form1.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    Form1 = this;
    prepareForAssistiveTechnology(staticMetaObject);
    ui->setupUi(this);
    announcer = new Announcer(this);
    // The steppers' ranges, shared with the tools that sweep every triple.
    ui->UpDown1->setMinimum(coefficients::MinA);
    ui->UpDown1->setMaximum(coefficients::MaxA);
    for (UpDown *stepper : {ui->UpDown2, ui->UpDown3}) {
        stepper->setMinimum(coefficients::MinBC);
        stepper->setMaximum(coefficients::MaxBC);
    }
    describeForAssistiveTechnology(*ui);
    // F6 reaches the steppers from the buttons; Left and Right go a, b, c.
    KeyboardPolicy::of(this)->setSteppers({ui->UpDown1, ui->UpDown2, ui->UpDown3});
    // Whole-pixel glyph advances for every text of the window: the labels
    // measure and draw that way on their own (their n characters are n
    // cells of 14, 11 or 10 pixels), and captions, buttons and edit fields,
    // which inherit the window's font, are set the same way beside them.
    setFont(wholePixelFont(font()));
    // The window's own palette, which its controls inherit in every role:
    // neither the application palette nor a palette a desktop theme gives
    // one class of control reaches them.
    setPalette(classicPalette());
    // Outer frame at its designed place on the screen, or as near to it as
    // keeps the whole window on a smaller screen; the size of the client
    // area comes from the form description.
    placeOnScreen(this, DesignedPlace);

    connect(ui->UpDown1, &UpDown::clicked, this, &TForm1::UpDown1Click);
    connect(ui->UpDown2, &UpDown::clicked, this, &TForm1::UpDown2Click);
    connect(ui->UpDown3, &UpDown::clicked, this, &TForm1::UpDown3Click);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::setPanel(StatusPanel panel, const QString &text)
{
    ui->StatusBar1->setPanelText(int(panel), text);
}
