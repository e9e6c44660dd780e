#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The long double and the MPFR build of the solver give the same table for
# every triple of the steppers' ranges: the same texts, the same sign of the
# discriminant and the same stored doubles, bit for bit and sign of zero
# included (solver-table --bits). The number of triples comes from the form
# core's ranges (form-events --constants).
#   extended-paths-agree.sh HARDWARE_SOLVER_TABLE SOFTWARE_SOLVER_TABLE FORM_EVENTS
set -euo pipefail
hardware=$1
software=$2
form_events=$3

declare -A range
while IFS=$'\t' read -r key value; do
    range[$key]=$value
done < <("$form_events" --constants)
triples=1
for coefficient in A B C; do
    triples=$((triples * (range[max$coefficient] - range[min$coefficient] + 1)))
done

lines=$("$hardware" --bits | wc -l)
if [ "$lines" -ne "$triples" ]; then
    echo "the table has $lines lines, not one for each of the $triples triples" >&2
    exit 1
fi
if cmp -s <("$hardware" --bits) <("$software" --bits); then
    echo "all $lines lines agree"
    exit 0
fi
echo "the two paths differ (long double <, MPFR >):" >&2
diff <("$hardware" --bits) <("$software" --bits) | head -n 20 >&2
exit 1
