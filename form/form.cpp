// SPDX-License-Identifier: MIT
#include "form/form.h"

#include "solver/numbertext.h"
#include "solver/solve.h"

#include <algorithm>

namespace form {

namespace {

// Where a and b and c stand at the start and after Wiederholen.
constexpr int StartValue = 1;
// A result not computed yet, and the sign's panel before the first solve.
constexpr std::string_view Unknown = "?";
constexpr std::string_view UnknownSign = "unbekannt";

// The sentence a screen reader reads out says its signs in words: speech
// synthesizers and their symbol rules drop "=" and the minus sign at some
// punctuation levels (a page's live region is read at the lowest), while a
// word is spoken at every level, with or without symbol rules.
constexpr std::string_view SpokenEquals = " gleich ";
constexpr std::string_view SpokenMinus = "minus ";
constexpr char MinusSign = '-';

// A result as the sentence says it, "x1 gleich minus 0,50" for x1 = -0,50.
std::string SpokenResult(std::string_view name, const std::string &number)
{
    std::string spoken = std::string(name) + std::string(SpokenEquals);
    if (!number.empty() && number.front() == MinusSign)
        return spoken + std::string(SpokenMinus) + number.substr(1);
    return spoken + number;
}

// The field, the line and the status panel of each coefficient, and the
// line of p or q that b or c replaces (a has none).
struct Places
{
    Field field;
    Field line;
    Field status;
};

constexpr Places PlacesOf(Coefficient coefficient)
{
    switch (coefficient) {
    case Coefficient::A:
        return {Field::A, Field::ALine, Field::StatusA};
    case Coefficient::B:
        return {Field::B, Field::BLine, Field::StatusB};
    case Coefficient::C:
        return {Field::C, Field::CLine, Field::StatusC};
    }
    return {Field::A, Field::ALine, Field::StatusA};
}

// The box of b/a and c/a is shown for a above 1.
constexpr bool ShowsFractions(int a)
{
    return a > StartValue;
}

} // namespace

Form::Form()
{
    startOver();
    m_view[Field::StatusX1].clear();
    m_view[Field::StatusX2].clear();
}

void Form::beginEvent()
{
    m_view.messageBox = false;
    m_view.announcement.clear();
}

void Form::enter(State state)
{
    m_state = state;
    const bool entering = state == State::Entering;
    m_view.solveEnabled = entering;
    m_view.repeatEnabled = !entering;
    m_view.steppersEnabled = entering;
}

void Form::startOver()
{
    enter(State::Entering);
    m_view.fractionBoxShown = false;
    const std::string start = solver::FormatInt(StartValue);
    for (const Coefficient coefficient : {Coefficient::A, Coefficient::B, Coefficient::C}) {
        m_view[coefficient] = StartValue;
        const Places places = PlacesOf(coefficient);
        m_view[places.field] = m_view[places.line] = m_view[places.status] = start;
    }
    m_view[Field::P] = m_view[Field::Q] = start;
    // One string, copied: assigned from the view of its characters in this
    // loop, MinGW's GCC 12 at -O3 sees overlapping copies that cannot happen
    // (-Wrestrict).
    const std::string unknown(Unknown);
    for (const Field result : {Field::Sign, Field::X1, Field::X2, Field::FractionB, Field::FractionC,
                               Field::StatusRoot, Field::StatusX1, Field::StatusX2})
        m_view[result] = unknown;
    m_view[Field::StatusSign] = UnknownSign;
}

void Form::showPQ(const solver::Quotients &pq)
{
    m_view[Field::FractionB] = m_view[Field::P] = pq.p;
    m_view[Field::FractionC] = m_view[Field::Q] = pq.q;
}

solver::Quotients Form::ComputePQ()
{
    solver::Quotients pq =
        solver::Preview(m_view[Coefficient::A], m_view[Coefficient::B], m_view[Coefficient::C]);
    showPQ(pq);
    return pq;
}

const View &Form::Step(Coefficient coefficient, int value)
{
    beginEvent();
    if (m_state != State::Entering)
        return m_view;

    const Range range = RangeOf(coefficient);
    value = std::clamp(value, range.minimum, range.maximum);
    m_view[coefficient] = value;
    const Places places = PlacesOf(coefficient);
    const std::string text = solver::FormatInt(value);
    m_view[places.field] = m_view[places.line] = m_view[places.status] = text;

    switch (coefficient) {
    case Coefficient::A:
        m_view.fractionBoxShown = ShowsFractions(value);
        if (m_view.fractionBoxShown) {
            // The box previews b/a and c/a to two places, while the "p ="
            // and "q =" lines keep the four places ComputePQ wrote.
            const solver::Quotients pq = ComputePQ();
            m_view[Field::FractionB] = solver::FormatFixed(pq.pValue, solver::FixedP4D2);
            m_view[Field::FractionC] = solver::FormatFixed(pq.qValue, solver::FixedP4D2);
        }
        break;
    case Coefficient::B:
        m_view[Field::P] = text;
        break;
    case Coefficient::C:
        m_view[Field::Q] = text;
        break;
    }
    return m_view;
}

const View &Form::Solve()
{
    beginEvent();
    if (m_state != State::Entering)
        return m_view;

    enter(State::Solved);
    const solver::Solution solution =
        solver::Solve(m_view[Coefficient::A], m_view[Coefficient::B], m_view[Coefficient::C]);
    // The double path normalises again, so the box shows four places too;
    // its visibility stays.
    if (!solution.integerPath)
        showPQ(solution.pq);

    m_view[Field::StatusSign] = solution.sign;
    if (!solution.nonNegative) {
        m_view.messageBox = true;
        return m_view;
    }

    m_view[Field::Sign] = solution.sign;
    m_view[Field::StatusRoot] = solution.root;
    m_view[Field::X1] = m_view[Field::StatusX1] = solution.x1;
    m_view[Field::X2] = m_view[Field::StatusX2] = solution.x2;
    m_view.announcement = solution.sign + ", Wurzelausdruck " + solution.root + ", "
        + SpokenResult("x1", solution.x1) + ", " + SpokenResult("x2", solution.x2);
    return m_view;
}

const View &Form::Repeat()
{
    beginEvent();
    if (m_state != State::Solved)
        return m_view;

    startOver();
    return m_view;
}

} // namespace form
