#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without a display it can reach, the program says in one German line which
# display it could not reach and ends with exit code 1, instead of a
# toolkit message and a core dump. A display chosen on the command line
# counts, as the toolkit would use it.
#   no-display.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/runtime"
failures=0

# expect_refusal NAME EXPECTED_TEXT [VAR=VALUE ...] -- [ARGUMENTS ...]
expect_refusal() {
    local name=$1 expected=$2
    shift 2
    local settings=()
    while [ "$1" != -- ]; do settings+=("$1"); shift; done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$work/runtime" "${settings[@]}" "$program" "$@" 2>"$work/errors"
    local status=$?
    local problem=""
    [ "$status" -eq 1 ] || problem="exit code $status, expected 1"
    grep -qF -- "$expected" "$work/errors" || problem="${problem:+$problem; }no line naming '$expected'"
    [ "$(wc -l <"$work/errors")" -eq 1 ] || problem="${problem:+$problem; }not one line on stderr"
    if [ -n "$problem" ]; then
        echo "FAIL $name: $problem"; sed 's/^/    /' "$work/errors"; failures=$((failures + 1))
    else
        echo "ok   $name: $(cat "$work/errors")"
    fi
}

expect_refusal "no display at all" "keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt)" --
expect_refusal "an X display nobody serves" "die X-Anzeige „:397“ ist nicht erreichbar" DISPLAY=:397 --
expect_refusal "the -display option" "die X-Anzeige „:398“ ist nicht erreichbar" -- -display :398
expect_refusal "-display outranks DISPLAY" "die X-Anzeige „:398“ ist nicht erreichbar" DISPLAY=:397 -- --display :398
expect_refusal "Wayland names its own display" "die Wayland-Anzeige „wayland-0“ ist nicht erreichbar" \
    QT_QPA_PLATFORM=wayland --

# A platform that needs no display starts without one: still running after
# three seconds, when timeout ends it.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" \
    timeout 3 "$program" -platform offscreen 2>"$work/errors"
status=$?
if [ "$status" -eq 124 ]; then
    echo "ok   -platform offscreen starts without a display"
else
    echo "FAIL -platform offscreen: exit code $status"; cat "$work/errors"; failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
