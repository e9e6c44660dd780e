// SPDX-License-Identifier: MIT
#pragma once

// The decimal separator of the user's numeric locale (LC_ALL, LC_NUMERIC or
// LANG from the environment) when it is exactly one byte, otherwise '.'.
char decimalMarkFromLocale();

// Reads it and makes it the separator of every later number text.
void loadDecimalMark();
