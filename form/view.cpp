// SPDX-License-Identifier: MIT
#include "form/view.h"

namespace form {

// Gives each Field the fixed key that ViewLines writes before its text. The returned views point
// at string literals and so never dangle. With no default case, a compiler that checks enum
// switches can report a Field added without a key.
std::string_view KeyOf(Field field)
{
    switch (field) {
    case Field::A:
        return "a";
    case Field::B:
        return "b";
    case Field::C:
        return "c";
    case Field::ALine:
        return "aLine";
    case Field::BLine:
        return "bLine";
    case Field::CLine:
        return "cLine";
    case Field::FractionB:
        return "fractionB";
    case Field::P:
        return "p";
    case Field::FractionC:
        return "fractionC";
    case Field::Q:
        return "q";
    case Field::StatusA:
        return "statusA";
    case Field::StatusB:
        return "statusB";
    case Field::StatusC:
        return "statusC";
    case Field::StatusSign:
        return "statusSign";
    case Field::Sign:
        return "sign";
    case Field::StatusRoot:
        return "statusRoot";
    case Field::X1:
        return "x1";
    case Field::StatusX1:
        return "statusX1";
    case Field::X2:
        return "x2";
    case Field::StatusX2:
        return "statusX2";
    }
    // Reached only by a value that is no enumerator, such as Field(20); ViewLines stops at 19.
    return {};
}

} // namespace form
