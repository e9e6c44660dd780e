// SPDX-License-Identifier: MIT
#include "app/startup/commandline.h"

#include <cstring>

namespace {

// "-name" or "--name", as the toolkit accepts both.
bool isOption(const char *argument, const char *name)
{
    if (std::strncmp(argument, "--", 2) == 0)
        ++argument;
    return argument[0] == '-' && std::strcmp(argument + 1, name) == 0;
}

} // namespace

// Compacts argv in place: kept never passes i, so a write lands only on slots already read. A
// repeated option stays in argv each time, while the member holds its last value.
CommandLine::CommandLine(int &argc, char **argv)
{
    int kept = argc > 0 ? 1 : 0;
    for (int i = 1; i < argc; ++i) {
        const bool platform = isOption(argv[i], "platform");
        const bool display = isOption(argv[i], "display");
        // An option in last place has no value and is dropped.
        if ((platform || display) && i + 1 < argc) {
            (platform ? m_platform : m_display) = QByteArray(argv[i + 1]);
            argv[kept++] = argv[i];
            argv[kept++] = argv[i + 1];
            ++i;
        }
    }
    argc = kept;
    argv[kept] = nullptr;
}
