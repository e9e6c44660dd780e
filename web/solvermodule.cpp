// SPDX-License-Identifier: MIT
// The solver as the page calls it from JavaScript: the same two actions as
// the window's handlers, the preview of p and q while a stepper moves and
// the solve, each returning the texts to show as one tab-separated UTF-8
// string, and the decimal mark the page has chosen. A returned text lives
// until the next call.

#include "solver/environment.h"
#include "solver/numbertext.h"
#include "solver/solve.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

std::string reply;

const char *join(std::initializer_list<const std::string *> fields)
{
    reply.clear();
    bool first = true;
    for (const std::string *field : fields) {
        if (!first)
            reply += '\t';
        reply += *field;
        first = false;
    }
    return reply.c_str();
}

} // namespace

// Runs once, when the page instantiates the module, before any other call:
// the floating-point unit in the state the arithmetic is written for.
int main()
{
    solver::SetUpFloatingPoint();
    return 0;
}

extern "C" {

// '.' or ','; any other byte is taken as it is.
EMSCRIPTEN_KEEPALIVE void quadratik_set_decimal_mark(int mark)
{
    solver::SetDecimalMark(char(mark));
}

// p and q with two significant digits and four places (the "p =" and "q ="
// lines), then with four digits and two places (the box of b/a and c/a).
EMSCRIPTEN_KEEPALIVE const char *quadratik_preview(std::int32_t a, std::int32_t b, std::int32_t c)
{
    const solver::Quotients pq = solver::Preview(a, b, c);
    const std::string p4d2 = solver::FormatFixed(pq.pValue, solver::FixedP4D2);
    const std::string q4d2 = solver::FormatFixed(pq.qValue, solver::FixedP4D2);
    return join({&pq.p, &pq.q, &p4d2, &q4d2});
}

// integer path ("1" or "0"), p, q (empty on the integer path), the sign
// word, non-negative ("1" or "0"), root, x1, x2 (empty when negative).
EMSCRIPTEN_KEEPALIVE const char *quadratik_solve(std::int32_t a, std::int32_t b, std::int32_t c)
{
    const solver::Solution s = solver::Solve(a, b, c);
    const std::string integerPath = s.integerPath ? "1" : "0";
    const std::string nonNegative = s.nonNegative ? "1" : "0";
    return join({&integerPath, &s.pq.p, &s.pq.q, &s.sign, &nonNegative, &s.root, &s.x1, &s.x2});
}

} // extern "C"
