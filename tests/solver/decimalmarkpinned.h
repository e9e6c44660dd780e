// SPDX-License-Identifier: MIT
#pragma once

#include "solver/numbertext.h"

#include <gtest/gtest.h>

// A test whose numbers are written with the comma, the decimal mark of the
// German locale the program's tables use; the mark in force before is
// restored after it. For the solver's tests and the form core's.
class DecimalMarkPinned : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = solver::DecimalMark();
        solver::SetDecimalMark(',');
    }
    void TearDown() override { solver::SetDecimalMark(saved); }

private:
    char saved = '.';
};
