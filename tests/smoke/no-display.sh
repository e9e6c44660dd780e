#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without any display the program says so in one line and ends with exit
# code 1 instead of aborting with a core dump.
#   no-display.sh PROGRAM
set -uo pipefail
program=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>"$errors"
status=$?
cat "$errors"
[ "$status" -eq 1 ] || { echo "exit code $status, expected 1"; exit 1; }
grep -q "keine grafische Anzeige" "$errors" || { echo "no explanation on stderr"; exit 1; }
[ "$(wc -l <"$errors")" -eq 1 ] || { echo "more than one line on stderr"; exit 1; }
