// SPDX-License-Identifier: MIT
#pragma once

#include "form/view.h"
#include "solver/coefficientranges.h"

#include <string_view>

namespace solver {
struct Quotients;
}

// The form's rules, without a toolkit: the coefficients a, b and c, the
// state (entering or solved) with the controls it enables, and for each
// event of the form (a stepper moved, Lösen, Wiederholen) the full set of
// texts it shows afterwards. The window (window/) and the web page (web/)
// pass their events in and put the view where they show it.
namespace form {

// The whole numbers a stepper can set.
struct Range
{
    int minimum;
    int maximum;
};

constexpr Range RangeOf(Coefficient coefficient)
{
    if (coefficient == Coefficient::A)
        return {coefficients::MinA, coefficients::MaxA};
    if (coefficient == Coefficient::B)
        return {coefficients::MinB, coefficients::MaxB};
    return {coefficients::MinC, coefficients::MaxC};
}

// The message box a negative discriminant opens: no icon, one OK button.
struct MessageTexts
{
    std::string_view title;
    std::string_view text;
};
inline constexpr MessageTexts NoRealSolution{
    "mit diesen Werten keine weitere Operation möglich",
    "bei negativer Diskriminante hat die Gleichung keine reelle Lösung"};

// The form of one window or page. Numbers are written with the solver's
// decimal mark at the time of the event. An event the state does not take
// (the controls that would send it are disabled) changes no text.
class Form
{
public:
    // The start: a = b = c = 1, entering, the results unknown.
    Form();

    const View &view() const { return m_view; }

    // The coefficient's stepper moved to value, which is taken into its
    // range. The field, its line and its status panel show the number; b and
    // c also replace p and q by their whole number. a above 1 shows the box
    // of b/a and c/a and previews p and q; a back at 1 hides the box and
    // leaves p and q as they are.
    const View &Step(Coefficient coefficient, int value);
    // Lösen: the solved state and the solve. p and q again, except for
    // a = 1; the sign; for a non-negative discriminant the root, x1 and x2
    // and the sentence to read out, for a negative one the message box and
    // nothing more.
    const View &Solve();
    // Wiederholen: back to the start's texts and state, with "?" in the
    // status panels of x1 and x2, which are empty at the start.
    const View &Repeat();

private:
    enum class State { Entering, Solved };

    // a, b and c normalised: p and q with two significant digits and four
    // places on their lines and in the box; returns what it computed.
    solver::Quotients ComputePQ();
    void showPQ(const solver::Quotients &pq);
    void enter(State state);
    void startOver();
    // Forgets what the previous event brought once.
    void beginEvent();

    State m_state = State::Entering;
    View m_view;
};

} // namespace form
