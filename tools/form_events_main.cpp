// SPDX-License-Identifier: MIT
// Prints what the form shows after a sequence of events: one line per entry
// of the form core's view, its key, a tab and its value (form/lines.h), the
// comma as decimal mark. With --constants it prints the form's constants
// (the steppers' ranges, the message box's texts) the same way instead,
// and with --fields which control of the form description shows each field.
//   form-events [EVENT...]    EVENT: a=N, b=N or c=N (the stepper moved to
//                             N), solve (Lösen), repeat (Wiederholen)
//   form-events --constants
//   form-events --fields

#include "form/form.h"
#include "form/lines.h"
#include "solver/environment.h"
#include "solver/numbertext.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Takes one event; false for a word that names none.
bool take(form::Form &form, std::string_view event)
{
    if (event == "solve") {
        form.Solve();
        return true;
    }
    if (event == "repeat") {
        form.Repeat();
        return true;
    }
    int value = 0;
    const char *const end = event.data() + event.size();
    if (event.size() < 3 || event[0] < 'a' || event[0] > 'c' || event[1] != '='
        || std::from_chars(event.data() + 2, end, value).ptr != end)
        return false;
    form.Step(form::Coefficient(event[0] - 'a'), value);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
#if defined(_WIN32)
    // The same bytes as everywhere else: no carriage returns.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    solver::SetUpFloatingPoint();
    solver::SetDecimalMark(',');
    std::string out;
    if (argc == 2 && std::strcmp(argv[1], "--constants") == 0) {
        out = form::ConstantLines();
    } else if (argc == 2 && std::strcmp(argv[1], "--fields") == 0) {
        out = form::FieldLines();
    } else {
        form::Form form;
        for (int i = 1; i < argc; ++i) {
            if (!take(form, argv[i])) {
                std::fprintf(stderr,
                             "form-events: no event '%s'\n"
                             "usage: form-events [a=N | b=N | c=N | solve | repeat]...\n"
                             "       form-events --constants\n"
                             "       form-events --fields\n",
                             argv[i]);
                return 2;
            }
        }
        out = form::ViewLines(form.view());
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
