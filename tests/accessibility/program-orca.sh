#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program with a real screen reader: a private Xvfb, session bus and
# accessibility bus (atspi-session.sh), and a window manager,
# speech-dispatcher and Orca (orca-session.sh). orca-keys.py then works the
# program with keys alone and checks what Orca said. Everything started
# here is stopped by its PID on exit.
#   program-orca.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
. "$here/atspi-session.sh"
. "$here/orca-session.sh"

LC_ALL=de_DE.UTF-8 "$program" </dev/null &
program_pid=$!
session_clients+=("$program_pid")

/usr/bin/python3 "$here/orca-keys.py" "$speech_log" ||
    fail "the keyboard run with Orca"

ended_cleanly "$program_pid" Alt+C || fail "the program's end after Alt+C"
