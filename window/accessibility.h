// SPDX-License-Identifier: MIT
#pragma once

namespace Ui {
class TForm1;
}

// Gives the window's controls what a screen reader announces: German names
// for the controls whose look says nothing in words (the stepper halves,
// the steppers, the edit fields, the pictures) and descriptions for the
// labels and status panels that show a value. A label keeps its visible
// text as its name, because an accessible name would hide that text from
// assistive technology; the description tells what the value is.
void describeForAssistiveTechnology(Ui::TForm1 &ui);
