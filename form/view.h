// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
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

// Where each field is shown: its key, the name wherever the view is written
// as text (form/lines.h) and the name the web page knows it by, and the
// control of the window's form description (window/form1.ui) that shows it,
// a label or edit field by its name, or a panel of the status bar by the
// bar's name and the panel's index. The window binds its controls by this
// table, the page's elements get their keys from it when the page is built
// (form-events --fields), and the tests of both read it.
inline constexpr int NotAPanel = -1;
struct FieldPlace
{
    Field field;
    std::string_view key;
    std::string_view control;
    int panel = NotAPanel;
};

inline constexpr std::string_view StatusBar = "StatusBar1";

// In the order of Field.
inline constexpr FieldPlace FieldPlaces[FieldCount] = {
    {Field::A, "a", "Edit1"},
    {Field::B, "b", "Edit2"},
    {Field::C, "c", "Edit3"},
    {Field::ALine, "aLine", "Label7"},
    {Field::BLine, "bLine", "Label8"},
    {Field::CLine, "cLine", "Label9"},
    {Field::FractionB, "fractionB", "Label15"},
    {Field::P, "p", "Label10"},
    {Field::FractionC, "fractionC", "Label16"},
    {Field::Q, "q", "Label11"},
    {Field::StatusA, "statusA", StatusBar, 1},
    {Field::StatusB, "statusB", StatusBar, 3},
    {Field::StatusC, "statusC", StatusBar, 5},
    {Field::StatusSign, "statusSign", StatusBar, 13},
    {Field::Sign, "sign", "Label12"},
    {Field::StatusRoot, "statusRoot", StatusBar, 7},
    {Field::X1, "x1", "Label13"},
    {Field::StatusX1, "statusX1", StatusBar, 9},
    {Field::X2, "x2", "Label14"},
    {Field::StatusX2, "statusX2", StatusBar, 11},
};

constexpr const FieldPlace &PlaceOf(Field field)
{
    return FieldPlaces[std::size_t(field)];
}

constexpr bool FieldPlacesInOrder()
{
    for (int i = 0; i < FieldCount; ++i)
        if (FieldPlaces[i].field != Field(i))
            return false;
    return true;
}
static_assert(FieldPlacesInOrder(), "FieldPlaces lists the fields in the order of Field");

constexpr std::string_view KeyOf(Field field)
{
    return PlaceOf(field).key;
}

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
