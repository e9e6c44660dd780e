// SPDX-License-Identifier: MIT
#pragma once

// The panels of the window's status line that show a value, by their index
// counted from 0. Each follows the panel that carries its caption ("a =",
// "Wurzelausdruck", "Diskriminante", ...); the caption panels are written
// once by the form description and never change.
enum class StatusPanel : int {
    A = 1,
    B = 3,
    C = 5,
    Root = 7,
    X1 = 9,
    X2 = 11,
    DiscriminantSign = 13,
};
