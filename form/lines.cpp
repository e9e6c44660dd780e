// SPDX-License-Identifier: MIT
#include "form/lines.h"

#include "form/form.h"
#include "solver/numbertext.h"

#include <string>
#include <string_view>

namespace form {

namespace {

// Writes the form's view, its constants and its field-to-control table as lines of key, tab and
// value. Flags and numbers are turned into text first, so that every line goes through one
// function. Nothing is escaped, so keys and values must hold no tab or line break themselves.
void appendText(std::string &out, std::string_view key, std::string_view value)
{
    out += key;
    out += '\t';
    out += value;
    out += '\n';
}

void appendFlag(std::string &out, std::string_view key, bool value)
{
    appendText(out, key, value ? "1" : "0");
}

void appendNumber(std::string &out, std::string_view key, int value)
{
    appendText(out, key, solver::FormatInt(value));
}

// Ties each coefficient to its keys, so that a stepper's position and its range are written from
// the same row.
constexpr struct
{
    Coefficient coefficient;
    std::string_view stepper;
    std::string_view minimum;
    std::string_view maximum;
} Steppers[] = {
    {Coefficient::A, "stepperA", "minA", "maxA"},
    {Coefficient::B, "stepperB", "minB", "maxB"},
    {Coefficient::C, "stepperC", "minC", "maxC"},
};

} // namespace

std::string ViewLines(const View &view)
{
    std::string out;
    // The cast relies on Field counting up from 0 without gaps, which also makes the lines follow
    // the order of the enum.
    for (int i = 0; i < FieldCount; ++i)
        appendText(out, KeyOf(Field(i)), view[Field(i)]);
    appendFlag(out, "fractionBox", view.fractionBoxShown);
    appendFlag(out, "solveEnabled", view.solveEnabled);
    appendFlag(out, "repeatEnabled", view.repeatEnabled);
    appendFlag(out, "steppersEnabled", view.steppersEnabled);
    for (const auto &stepper : Steppers)
        appendNumber(out, stepper.stepper, view[stepper.coefficient]);
    appendFlag(out, "messageBox", view.messageBox);
    appendText(out, "announcement", view.announcement);
    return out;
}

std::string ConstantLines()
{
    std::string out;
    for (const auto &stepper : Steppers) {
        // Taken from the same RangeOf that Form::Step clamps to, so a reader of these lines gets
        // the limits the form applies.
        const Range range = RangeOf(stepper.coefficient);
        appendNumber(out, stepper.minimum, range.minimum);
        appendNumber(out, stepper.maximum, range.maximum);
    }
    appendText(out, "messageTitle", NoRealSolution.title);
    appendText(out, "messageText", NoRealSolution.text);
    return out;
}

std::string FieldLines()
{
    std::string out;
    for (const FieldPlace &place : FieldPlaces) {
        std::string control(place.control);
        // Only a status bar place gets a suffix, since all panels share one control name: statusA
        // becomes "StatusBar1.panel.1", while the field a stays "Edit1".
        if (place.panel != NotAPanel)
            control += ".panel." + solver::FormatInt(place.panel);
        appendText(out, place.key, control);
    }
    return out;
}

} // namespace form
