// SPDX-License-Identifier: MIT
#include "window/form1.h"

#include "platform/accessibility/announcer.h"
#include "platform/controls/keyboardpolicy.h"
#include "platform/look/formpalette.h"
#include "platform/look/wholepixelfont.h"
#include "platform/screenplacement.h"
#include "window/accessibility.h"
#include "ui_form1.h"

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TForm1>())
{
    prepareForAssistiveTechnology(staticMetaObject);
    m_ui->setupUi(this);
    bindFields();
    m_announcer = new Announcer(this);
    // The steppers' ranges are the core's.
    for (const auto &[stepper, coefficient] :
         {std::pair{m_ui->UpDown1, form::Coefficient::A}, std::pair{m_ui->UpDown2, form::Coefficient::B},
          std::pair{m_ui->UpDown3, form::Coefficient::C}}) {
        stepper->setMinimum(form::RangeOf(coefficient).minimum);
        stepper->setMaximum(form::RangeOf(coefficient).maximum);
    }
    // The core's start, which the form description shows already.
    showView(m_form.view());
    describeForAssistiveTechnology(*m_ui);
    // F6 reaches the steppers from the buttons; Left and Right go a, b, c.
    KeyboardPolicy::of(this)->setSteppers({m_ui->UpDown1, m_ui->UpDown2, m_ui->UpDown3});
    // Whole-pixel glyph advances for every text of the window: the labels
    // measure and draw that way on their own (their n characters are n
    // cells of 14, 11 or 10 pixels), and captions, buttons and edit fields,
    // which inherit the window's font, are set the same way beside them.
    setFont(wholePixelFont(font()));
    // The window's own palette, which its controls inherit in every role:
    // neither the application palette nor a palette a desktop theme gives
    // one class of control reaches them.
    setPalette(formPalette());
    // Outer frame at its designed place on the screen, or as near to it as
    // keeps the whole window on a smaller screen; the size of the client
    // area comes from the form description.
    placeOnScreen(this, DesignedPlace);

    connect(m_ui->UpDown1, &UpDown::clicked, this, &TForm1::UpDown1Click);
    connect(m_ui->UpDown2, &UpDown::clicked, this, &TForm1::UpDown2Click);
    connect(m_ui->UpDown3, &UpDown::clicked, this, &TForm1::UpDown3Click);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
}

TForm1::~TForm1() = default;
