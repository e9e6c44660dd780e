// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// The program takes no command line of its own, and of the toolkit's
// options only those that choose where the window appears reach the
// toolkit: "-platform NAME" and "-display NAME" (either also spelt with two
// dashes). Everything else is dropped before the application object is
// built, above all the options that would change how the window looks
// (-style, -stylesheet, -reverse, -platformtheme, -qwindowtitle, ...).
class CommandLine
{
public:
    // Removes every argument after the program name except the kept options
    // with their values; argc and argv are shortened in place and argv stays
    // terminated by a null pointer.
    CommandLine(int &argc, char **argv);

    // The values of the kept options, empty when not given.
    QByteArray platform() const { return m_platform; }
    QByteArray display() const { return m_display; }

private:
    QByteArray m_platform;
    QByteArray m_display;
};
