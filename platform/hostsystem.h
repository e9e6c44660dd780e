// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

#include <optional>

class QApplication;

// What the program takes from the operating system beyond what the toolkit
// gives by itself. Each system has its own file, chosen by CMake:
// - Linux: when the X connection breaks, the toolkit's English line is
//   replaced by one German line (it then ends the program with exit code
//   1); fontconfig already stands in metric-compatible faces for the
//   form's fonts, a process's locale does not change while it runs, and
//   the window keeps its own colours on every desktop.
// - Windows: the form's faces are mapped to the system's own ("Courier
//   New", "Times New Roman", "MS Sans Serif", "Tahoma"), a change of the
//   user's regional settings reaches the application as a locale change
//   event, as the toolkit does not send one there, and the high-contrast
//   mode's colours are followed, also when it is switched while the
//   program runs.
// Called once, by the application object it is given.
void adaptToHostSystem(QApplication &application);

// The system's colours, where the user has asked every program to use
// them instead of its own (Windows' high-contrast mode); nothing otherwise.
std::optional<QPalette> highContrastPalette();
