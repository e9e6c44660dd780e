// SPDX-License-Identifier: MIT
#pragma once

#include "form/view.h"

#include <string>

// The view and the form's constants as text, for callers that take them
// as text (the web page's module, the developer tool form-events): one line
// per entry, its key, a tab and its value. No key or value holds a tab or
// a line break.
namespace form {

// Every field by its key (KeyOf), then fractionBox, solveEnabled,
// repeatEnabled and steppersEnabled as "1" or "0", stepperA, stepperB and
// stepperC with the steppers' positions, messageBox as "1" or "0" and the
// announcement.
std::string ViewLines(const View &view);

// The steppers' ranges (minA, maxA, minB, maxB, minC, maxC) and the message
// box's title and text (messageTitle, messageText).
std::string ConstantLines();

// Every field by its key, with the control of the form description that
// shows it (FieldPlaces): a control's name, or "StatusBar1.panel.N" for
// panel N of the status bar, as the page's template names the controls.
std::string FieldLines();

} // namespace form
