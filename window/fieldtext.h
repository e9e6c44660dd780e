// SPDX-License-Identifier: MIT
#pragma once

#include "solver/numbertext.h"

#include <QLineEdit>
#include <QString>
#include <string>

// The window holds texts as QString, the solver as UTF-8 std::string.
inline QString fromSolver(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The whole number an edit field shows.
inline std::int32_t parseField(const QLineEdit *field)
{
    return solver::ParseInt(field->text().toStdString());
}
