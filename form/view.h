// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

// What the form shows, named by the role of each place rather than by the
// control that shows it: the window maps the roles to the controls of its
// form description, the web page to its elements.
namespace form {

// The three coefficients, in the order of their steppers.
enum class Coefficient { A, B, C };
inline constexpr int CoefficientCount = 3;

// The places that show a text, in the order a window writes them after an
// event (a solve computes them in that order too).
enum class Field {
    A, // the field beside the stepper of a (and of b, c)
    B,
    C,
    ALine, // the value on the line "a =" (and "b =", "c =")
    BLine,
    CLine,
    FractionB, // b/a beside its picture in the box shown while a is above 1
    P,         // the value on the line "p ="
    FractionC, // c/a in the same box
    Q,         // the value on the line "q ="
    StatusA,   // the status line's value of a (and of b, c)
    StatusB,
    StatusC,
    StatusSign, // the status line's sign of the discriminant
    Sign,       // the sign beside the picture of the discriminant
    StatusRoot, // the status line's square root of the discriminant
    X1,         // the value on the line "x1 ="
    StatusX1,   // the status line's x1
    X2,
    StatusX2,
};
inline constexpr int FieldCount = int(Field::StatusX2) + 1;

// The field's key: its name wherever the view is written as text
// (form/lines.h) and the name the web page knows it by.
std::string_view KeyOf(Field field);

// Everything the form shows after an event, in full.
struct View
{
    std::array<std::string, FieldCount> texts;
    // a, b and c: the positions of the three steppers.
    std::array<int, CoefficientCount> coefficients{};
    // The box of b/a and c/a.
    bool fractionBoxShown = false;
    // Which controls take input: Lösen, Wiederholen and the three steppers.
    bool solveEnabled = true;
    bool repeatEnabled = false;
    bool steppersEnabled = true;

    // What the event itself brings, once: the message box of a negative
    // discriminant, and the sentence a screen reader reads out at once after
    // a solve (empty for none).
    bool messageBox = false;
    std::string announcement;

    std::string &operator[](Field field) { return texts[std::size_t(field)]; }
    const std::string &operator[](Field field) const { return texts[std::size_t(field)]; }
    int &operator[](Coefficient coefficient) { return coefficients[std::size_t(coefficient)]; }
    int operator[](Coefficient coefficient) const { return coefficients[std::size_t(coefficient)]; }
};

} // namespace form
