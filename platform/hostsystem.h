// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

// What the program takes from the operating system beyond what the toolkit
// gives by itself. Each system has its own file, chosen by CMake:
// - Linux: nothing; fontconfig already stands in metric-compatible faces
//   for the form's fonts, and a process's locale does not change while it
//   runs.
// - Windows: the form's faces are mapped to the system's own ("Courier
//   New", "Times New Roman", "MS Sans Serif", "Tahoma"), and a change of the
//   user's regional settings reaches the application as a locale change
//   event, as the toolkit does not send one there.
// Called once, by the application object it is given.
void adaptToHostSystem(QApplication &application);
