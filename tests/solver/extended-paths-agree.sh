#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The long double and the MPFR build of the solver give the same table for
# every one of the 1,020,100 triples: the same texts, the same sign of the
# discriminant and the same stored doubles, bit for bit and sign of zero
# included (solver-table --bits).
#   extended-paths-agree.sh HARDWARE_SOLVER_TABLE SOFTWARE_SOLVER_TABLE
set -euo pipefail
hardware=$1
software=$2

lines=$("$hardware" --bits | wc -l)
if [ "$lines" -ne 1020100 ]; then
    echo "the table has $lines lines, not 1020100" >&2
    exit 1
fi
if cmp -s <("$hardware" --bits) <("$software" --bits); then
    echo "all $lines lines agree"
    exit 0
fi
echo "the two paths differ (long double <, MPFR >):" >&2
diff <("$hardware" --bits) <("$software" --bits) | head -n 20 >&2
exit 1
