// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaObject>

namespace Ui {
class TForm1;
}

// Makes assistive technology see every widget of this class as a top-level
// window rather than a plain client area, and group boxes as displays (see
// platform/accessibility/displayaccessible.h). Call it once the application
// object exists and before the first widget of the class is built, so that
// no interface is made without it.
void prepareForAssistiveTechnology(const QMetaObject &windowClass);

// Gives the window's controls what a screen reader announces: German names
// for the controls whose look says nothing in words (the stepper halves,
// the steppers, the edit fields, the pictures), group boxes named by their
// own captions, and value labels named by what they show and their value
// ("x1 = -0,50"), with the captions beside them that the names already say
// left out of a screen reader's review. Descriptions tell what the value of
// a label or status panel is.
void describeForAssistiveTechnology(Ui::TForm1 &ui);
