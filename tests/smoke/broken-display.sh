#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# When the X server goes away under the running program, it ends with exit
# code 1 and says so in one German line, not in the toolkit's English one
# ("The X11 connection broke ... Did the X11 server die?").
#   broken-display.sh PROGRAM
set -uo pipefail
program=$1
here=$(dirname "$0")
. "$here/../lib/xvfb-session.sh"
. "$here/../lib/program-window.sh"
export LC_ALL=de_DE.UTF-8
errors=$display_dir/errors

"$program" 2>"$errors" &
pid=$!
find_window 20 "^$title\$" >/dev/null || { echo "FAIL no window titled '$title'"; cat "$errors"; exit 1; }
kill "$display_server_pid"
timeout 20 tail --pid="$pid" -f /dev/null || { echo "FAIL the program still runs without its X server"; kill "$pid"; exit 1; }
wait "$pid"
status=$?
problem=""
[ "$status" -eq 1 ] || problem="exit code $status, expected 1"
[ "$(wc -l <"$errors")" -eq 1 ] || problem="${problem:+$problem; }not one line on stderr"
grep -q '^quadratik: .*X-Anzeige' "$errors" || problem="${problem:+$problem; }no German line about the X display"
! grep -q 'X11' "$errors" || problem="${problem:+$problem; }the toolkit's English line"
if [ -n "$problem" ]; then
    echo "FAIL $problem"; sed 's/^/    /' "$errors"; exit 1
fi
echo "ok   exit code 1: $(cat "$errors")"
