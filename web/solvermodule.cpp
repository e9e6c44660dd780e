// SPDX-License-Identifier: MIT
// The form core as the page calls it from JavaScript: the page hands it each
// event (a stepper moved, Lösen, Wiederholen) and gets back the whole view
// to show, as "key<TAB>value" lines (form/lines.h). The page chooses the
// decimal mark. A returned text lives until the next call. The form's
// constants and its start are written into the page when it is built.

#include "form/form.h"
#include "form/lines.h"
#include "solver/environment.h"
#include "solver/numbertext.h"

#include <emscripten/emscripten.h>
#include <string>
#include <utility>

namespace {

// The floating-point unit in the state the arithmetic is written for, once,
// when the page instantiates the module (its _initialize()), before the form
// below is made and before any other call.
[[maybe_unused]] const bool floatingPointSetUp = (solver::SetUpFloatingPoint(), true);

// The page's one form.
form::Form page;
std::string reply;

const char *answer(std::string text)
{
    reply = std::move(text);
    return reply.c_str();
}

const char *answer(const form::View &view)
{
    return answer(form::ViewLines(view));
}

} // namespace

extern "C" {

// '.' or ','; any other byte is taken as it is.
EMSCRIPTEN_KEEPALIVE void quadratik_set_decimal_mark(int mark)
{
    solver::SetDecimalMark(char(mark));
}

// The view as it stands, at start the form's start.
EMSCRIPTEN_KEEPALIVE const char *quadratik_view()
{
    return answer(page.view());
}

// The stepper of 'a', 'b' or 'c' (the letter's character code) moved to
// value.
EMSCRIPTEN_KEEPALIVE const char *quadratik_step(int letter, int value)
{
    if (letter < 'a' || letter > 'c')
        return answer(page.view());
    return answer(page.Step(form::Coefficient(letter - 'a'), value));
}

EMSCRIPTEN_KEEPALIVE const char *quadratik_solve()
{
    return answer(page.Solve());
}

EMSCRIPTEN_KEEPALIVE const char *quadratik_repeat()
{
    return answer(page.Repeat());
}

} // extern "C"
