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

# picture_sum WINDOW: a checksum of the window's pixels as they are now.
picture_sum() { import -window "$1" rgb:- 2>/dev/null | md5sum; }

# wait_for_picture SECONDS WINDOW [OLD_SUM]: waits until the window's
# repaint is over: it shows more than one colour, differs from OLD_SUM if
# given (the picture before the keys or clicks that change it), and three
# looks in a row find the same pixels. Status 1 at the deadline.
wait_for_picture() {
    local seconds=$1 window=$2 old=${3:-} sum last= same=0
    local deadline=$((SECONDS + seconds))
    while [ "$same" -lt 3 ]; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sum=$(picture_sum "$window")
        if [ "$sum" = "$old" ] || [ "$(import -window "$window" png:- 2>/dev/null | convert - -format %k info:)" -le 1 ]; then
            same=0
        elif [ "$sum" = "$last" ]; then
            same=$((same + 1))
        else
            same=1
        fi
        last=$sum
        sleep 0.05
    done
}

# find_window SECONDS NAME_PATTERN: prints the first visible window whose
# name matches, looking again until the deadline (status 1). xdotool's own
# --sync gives up for good on an X error, and one comes whenever another
# window goes away while it walks the tree of windows (as Wine's do when an
# installer ends), so every look is a search of its own.
find_window() {
    local window deadline=$((SECONDS + $1))
    while :; do
        window=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n1) || true
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
