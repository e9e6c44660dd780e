#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the real program in a private accessibility session and lets
# atspi-solve.py use it as a screen-reader user would: only through what the
# program tells the AT-SPI bus. Expects exit code 0 after "Schließen".
#   program-atspi.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
. "$here/atspi-session.sh"

LC_ALL=de_DE.UTF-8 "$program" &
program_pid=$!
session_clients+=("$program_pid")

# Debian's own interpreter: it has the GObject bindings that pyatspi needs,
# which an interpreter earlier on PATH may lack.
AT_SPI_BUS_ADDRESS=$a11y_address /usr/bin/python3 "$here/atspi-solve.py" "$program_pid"

ended_cleanly "$program_pid" Schließen
