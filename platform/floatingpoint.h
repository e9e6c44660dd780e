// SPDX-License-Identifier: MIT
#pragma once

// Puts the x87 unit into the state the solver's arithmetic is written for:
// 64-bit significand (extended) precision and rounding to nearest, with the
// same rounding for SSE. Floating-point exceptions stay masked: an unmasked
// one would end the process with a signal instead of reaching an error box.
void setUpFloatingPoint();
