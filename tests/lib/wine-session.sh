# SPDX-License-Identifier: MIT
# Sourced by the tests of the Windows packages: a private Xvfb
# (xvfb-session.sh) and a fresh Wine prefix in a temporary folder, German
# like the program's users' Windows; both go at exit. Also the helpers these
# tests share, and Wine's registry read back (wine-registry.sh).
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-session.sh"
. "$(dirname "${BASH_SOURCE[0]}")/wine-environment.sh"
. "$(dirname "${BASH_SOURCE[0]}")/wine-registry.sh"
prefix=$(mktemp -d)
export WINEPREFIX="$prefix"
# No Linux menu entries for the shortcuts the packages make.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
export LC_ALL=de_DE.UTF-8
readonly WINDOW_SECONDS=120  # a first start in a fresh prefix is slow
readonly SETTLE_SECONDS=120  # for Wine's processes to end

stop_wine_session() {
    wineserver -k 2>/dev/null || true
    stop_display_server
    rm -rf "$prefix"
}
trap stop_wine_session EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A Windows environment variable of the prefix, or the test fails saying so
# (it is read inside a command substitution, where set -e alone ends the
# test without a word).
win_variable() {
    local value status=0
    value=$(wine cmd /c echo "%$1%") || status=$?
    [ "$status" -eq 0 ] || fail "wine cmd /c echo %$1% ended with exit code $status: '$value'"
    echo "${value//$'\r'/}"
}
# Where a path on drive C: lies in the prefix.
unix_path() {
    local rest=${1#[Cc]:}
    [ "$rest" != "$1" ] || fail "not a path on drive C: $1"
    echo "$prefix/drive_c${rest//\\//}"
}

# Programs that return before their work is done (the uninstaller, start)
# are waited for through Wine's server, which ends with the last Windows
# process.
settle() { timeout "$SETTLE_SECONDS" wineserver -w || fail "Wine's processes did not end"; }

# Prints the window with this title once it shows more than a blank area.
# The installer's pages add their caption, a blank, to the title.
wait_for_window() {
    local window pattern colours=1 deadline
    pattern=$(sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$1")
    window=$(find_window "$WINDOW_SECONDS" "^$pattern ?\$") || true
    [ -n "$window" ] || fail "no window titled '$1' within $WINDOW_SECONDS s"
    deadline=$((SECONDS + 30))
    while [ "$colours" -le 1 ]; do
        [ $SECONDS -lt $deadline ] || fail "the window '$1' stays blank"
        sleep 0.2
        colours=$(import -window "$window" png:- | convert - -format %k info:)
    done
    echo "$window"
}

# Closes the program's window with Alt+F4, waits for the process PID (the
# wine command that started it) and expects exit code 0.
close_and_expect_success() {  # WINDOW PID
    local status=0
    xdotool windowfocus --sync "$1" key --clearmodifiers alt+F4
    timeout 30 tail --pid="$2" -f /dev/null || fail "the program did not end after Alt+F4"
    wait "$2" || status=$?
    echo "   closed with Alt+F4, exit code $status"
    [ "$status" -eq 0 ] || fail "exit code $status"
    # Wine lets go of the program's file only once its processes are gone.
    settle
}

# press WINDOW KEY WHAT: the installer's pages are driven by keyboard; a
# key press has taken effect when the window's picture changes.
press() {  # WINDOW KEY WHAT
    local before deadline=$((SECONDS + 30))
    before=$(picture_sum "$1")
    xdotool windowfocus --sync "$1" key --clearmodifiers "$2"
    while [ "$(picture_sum "$1")" = "$before" ]; do
        [ $SECONDS -lt $deadline ] || fail "$3: nothing changed after $2"
        sleep 0.2
    done
    echo "   $2: $3"
}

# The installer's pages from its welcome to its folder page, choosing on
# the way an installation for all users.
pages_up_to_the_folder_for_all_users() {  # WINDOW
    press "$1" Return "past the welcome page"
    press "$1" Return "past the page with the licence notices"
    press "$1" alt+a "'Für alle Benutzer dieses Computers' chosen"
    press "$1" Return "past the page of for whom, to the folder"
}

echo "== Fresh Wine prefix $prefix"
wineboot --init
settle

