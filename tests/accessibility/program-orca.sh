#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program with a real screen reader: a private Xvfb, session bus and
# accessibility bus (atspi-session.sh), and a window manager,
# speech-dispatcher and Orca (orca-session.sh). orca-keys.py then works the
# program with keys alone and checks what Orca said, and what the
# synthesizer is handed of the result sentence at each of Orca's punctuation
# levels (F12 moves to the next level: orca-settings.json binds it, with
# 365, Orca's mask of the modifiers that must be up). speech-dispatcher
# runs with Debian's own configuration; with --without-symbols, with its
# symbol rules off, and then only the solves at each level are run.
# Everything started here is stopped by its PID on exit.
# The form core's texts come through QUADRATIK_FORM_EVENTS (program_window.py).
#   program-orca.sh PROGRAM [--without-symbols]
set -euo pipefail
program=$1
signs_only=()
if [ "${2:-}" = --without-symbols ]; then
    speech_symbols=off
    signs_only=(--signs-only)
fi
here=$(dirname "$0")
orca_settings=$here/orca-settings.json
. "$here/atspi-session.sh"
. "$here/orca-session.sh"

LC_ALL=de_DE.UTF-8 "$program" </dev/null &
program_pid=$!
session_clients+=("$program_pid")

/usr/bin/python3 "$here/orca-keys.py" "$speech_log" "${signs_only[@]}" ||
    fail "the keyboard run with Orca"

ended_cleanly "$program_pid" Alt+C || fail "the program's end after Alt+C"
