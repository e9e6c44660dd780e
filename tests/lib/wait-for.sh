# SPDX-License-Identifier: MIT
# Sourced by the session scripts: wait_for, the one way the tests wait for
# something to happen instead of sleeping a guessed time.

# wait_for SECONDS COMMAND...: polls the command, its output discarded,
# until it succeeds (status 0) or the deadline passes (status 1).
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}
