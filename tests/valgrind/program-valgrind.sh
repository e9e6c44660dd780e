#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the real program under valgrind in its own Xvfb: waits for the window,
# steps a = 2, b = 5, c = 2 with real clicks, solves once, closes with Alt+C.
# Fails when valgrind reports a memory error or a definite leak that the
# suppression file does not attribute to Qt or the libraries beneath it, or
# when the program does not end with exit code 0.
#   program-valgrind.sh PROGRAM OUTPUT_DIR
# The results on the window are not checked here: valgrind emulates the x87
# unit with 64-bit doubles, so the extended-precision arithmetic is not the
# real one. program_smoke and the window tests check the texts.
set -euo pipefail
program=$1
outdir=$2
mkdir -p "$outdir"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib/xvfb-session.sh"
. "$here/../lib/solve-road.sh"

export LC_ALL=de_DE.UTF-8
log="$outdir/valgrind.log"
rm -f "$log"
# Definite leaks only: "possibly lost" and "still reachable" blocks are what
# Qt's and fontconfig's process-wide caches hold at exit, which they free
# on purpose never, and reporting them would drown a real leak of ours.
# A child that a library forks (libdbus autolaunching a session bus, which
# fails without dbus-launch) would report the parent's heap as its own: silenced.
valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
         --show-leak-kinds=definite --num-callers=40 --gen-suppressions=all --child-silent-after-fork=yes \
         --suppressions="$here/qt.supp" --log-file="$log" \
         "$program" &
pid=$!

show_log() { echo "--- valgrind log"; cat "$log"; }
# Under valgrind the window takes many seconds to appear.
window=$(find_window 150 "^$title\$") || true
[ -n "$window" ] || { echo "no window titled '$title'"; kill "$pid"; show_log; exit 1; }
xdotool windowfocus --sync "$window"

solve_two_five_two
xdotool windowfocus --sync "$window" key --clearmodifiers alt+c

status=0
timeout 150 tail --pid="$pid" -f /dev/null || { echo "program did not end after Alt+C"; kill "$pid"; show_log; exit 1; }
wait "$pid" || status=$?
grep -E "ERROR SUMMARY|definitely lost|suppressed:" "$log" || true
echo "exit code $status"
[ "$status" -eq 0 ] || show_log
[ "$status" -eq 0 ]
