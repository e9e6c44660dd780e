#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Updates with the Windows setup under Wine, in a fresh Wine prefix of its
# own that is removed at the end. An installer of a lower version, built
# from the same script with an older program, goes first; the current one
# follows while that older program is running, and again once it is closed:
#   for the current user, silently: with the program running the installer
#     ends with exit code 3 and the folder, its files and the entry are as
#     before; once it is closed the new version replaces the old in the same
#     folder under the same entry;
#   for all users, through the pages: with the program running the
#     installer asks for it to be closed before it changes anything; the
#     program is closed, "Wiederholen" pressed, and the new version replaces
#     the old in the same folder under the same entry.
# It prints what it finds on the way.
#   installer-update.sh SETUP OLDER_SETUP EXE OLDER_EXE
# EXE and OLDER_EXE are the programs the two installers carry.
set -euo pipefail

setup=$(realpath "$1")
older_setup=$(realpath "$2")
exe=$(realpath "$3")
older_exe=$(realpath "$4")
lib=$(cd "$(dirname "$0")/../lib" && pwd)
. "$lib/program-window.sh"
. "$lib/windows-package.sh"

readonly EXIT_PROGRAM_RUNNING=3

version=$(package_version "$setup")
older_version=$(package_version "$older_setup")

. "$lib/wine-session.sh"
per_user_folder="$(win_variable LOCALAPPDATA)\\Programs\\$FOLDER_NAME"
all_users_folder="$(win_variable ProgramFiles)\\$FOLDER_NAME"

# What an update may change: the folder's files with their contents, and
# the entry.
state() {  # DIR HIVE
    (cd "$(unix_path "$1")" && sha256sum -- *)
    registry_values "$2\\$UNINSTALL_KEY"
}

# check_version DIR HIVE OTHER_HIVE VERSION EXE: the one entry and the
# program in DIR are those of VERSION; OTHER_HIVE, unless empty, has none.
check_version() {
    local dir=$1 hive=$2 other_hive=$3 version=$4 expected_exe=$5
    registry_read "$hive\\$UNINSTALL_KEY" || fail "no entry $hive\\$UNINSTALL_KEY"
    echo "   entry $hive\\$UNINSTALL_KEY: DisplayVersion = $(registry_value DisplayVersion)," \
         "InstallLocation = $(registry_value InstallLocation)"
    [ "$(registry_value DisplayVersion)" = "$version" ] || fail "DisplayVersion should be $version"
    [ "$(registry_value InstallLocation)" = "$dir" ] || fail "InstallLocation should be $dir"
    [ -z "$other_hive" ] || ! key_exists "$other_hive\\$UNINSTALL_KEY" || fail "a second entry under $other_hive"
    cmp -s "$(unix_path "$dir")/quadratik.exe" "$expected_exe" ||
        fail "$dir\\quadratik.exe is not the program of version $version"
    echo "   $dir\\quadratik.exe is the program of version $version"
}

install() {  # SETUP ARGUMENTS...: the installer's exit code in $status
    local setup=$1
    shift
    echo "== $(basename "$setup") $*"
    status=0
    wine "$setup" "$@" || status=$?
    echo "   exit code $status"
}

start_program() {  # DIR: the program's window in $program_window
    wine "$(unix_path "$1")/quadratik.exe" &
    program_pid=$!
    program_window=$(wait_for_window "$title")
    echo "   the older program runs from $1"
}

# A click into the program's window, as a user brings it to the front past
# the installer, Alt+F4, and the program's end, without waiting for Wine's
# other processes (an installer may still be running).
close_program() {
    xdotool mousemove --window "$program_window" 20 60 click 1
    xdotool windowfocus --sync "$program_window" key --clearmodifiers alt+F4
    timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the program did not end after Alt+F4"
    wait "$program_pid" || fail "the program ended with an error"
    echo "   program closed"
}

echo "== For the current user, silently"
install "$older_setup" /S
[ "$status" -eq 0 ] || fail "the older installer failed"
check_version "$per_user_folder" HKCU HKLM "$older_version" "$older_exe"
start_program "$per_user_folder"
before=$(state "$per_user_folder" HKCU)
install "$setup" /S
[ "$status" -eq "$EXIT_PROGRAM_RUNNING" ] || fail "with the program running the installer should end with $EXIT_PROGRAM_RUNNING"
[ "$(state "$per_user_folder" HKCU)" = "$before" ] || fail "the installer changed the installation"
echo "   the folder's files and the entry are unchanged"
close_program
settle
install "$setup" /S
[ "$status" -eq 0 ] || fail "the update failed"
check_version "$per_user_folder" HKCU HKLM "$version" "$exe"

# The current user's installation stays: it is of the other kind.
echo "== For all users, through the pages"
install "$older_setup" /S /ALLUSERS
[ "$status" -eq 0 ] || fail "the older installer failed"
check_version "$all_users_folder" HKLM "" "$older_version" "$older_exe"
start_program "$all_users_folder"
before=$(state "$all_users_folder" HKLM)
echo "== $(basename "$setup") through its pages"
wine "$setup" &
installer_pid=$!
window=$(wait_for_window "$INSTALLER_TITLE")
pages_up_to_the_folder_for_all_users "$window"
press "$window" Return "install"
# The question is a message box with the installer's title, beside the
# installer's own window.
question_box() {
    xdotool search --onlyvisible --name "^$INSTALLER_TITLE ?\$" 2>/dev/null | grep -vx "$window" | head -n1 || true
}
deadline=$((SECONDS + WINDOW_SECONDS))
question=
while [ -z "$question" ]; do
    [ $SECONDS -lt $deadline ] || fail "the installer did not ask for the program to be closed"
    question=$(question_box)
    sleep 0.3
done
# Read off the box's pixels (enlarged, which OCR reads more reliably): it
# names the program and offers to retry. The box is mapped before Wine has
# drawn its text, so it is read again until the text is there.
deadline=$((SECONDS + 30))
while :; do
    import -window "$question" "$prefix/question.png"
    convert "$prefix/question.png" -scale 300% "$prefix/question-large.png"
    words=$(tesseract "$prefix/question-large.png" - 2>/dev/null | tr -s '\n' ' ')
    grep -q 'Quadratik' <<<"$words" && grep -q 'Wiederholen' <<<"$words" && break
    [ $SECONDS -lt $deadline ] ||
        fail "the message box should ask to close Quadratik and offer Wiederholen; it reads: $words"
    sleep 0.2
done
echo "   the installer asks: $words"
[ "$(state "$all_users_folder" HKLM)" = "$before" ] || fail "the installer changed the installation before asking"
echo "   the folder's files and the entry are unchanged"
close_program
xdotool windowfocus --sync "$question" key --clearmodifiers Return
echo "   Return: Wiederholen"
# On to the finish page and past it. Wine lets go of the program's file only
# once its server has seen the process end, which can come a moment after
# the process itself has ended; a Wiederholen pressed in that moment finds
# the file still in use and the installer asks once more, as it should. The
# box is then answered again, as a user would, a few times at most.
asked_again=0
answered=$question
deadline=$((SECONDS + WINDOW_SECONDS))
while xwininfo -id "$window" 2>/dev/null | grep -q IsViewable; do
    [ $SECONDS -lt $deadline ] || fail "the installer stays open"
    question=$(question_box)
    if [ "$question" = "$answered" ]; then
        :  # the answered box, on its way out
    elif [ -n "$question" ]; then
        asked_again=$((asked_again + 1))
        [ "$asked_again" -le 3 ] || fail "the installer keeps asking for the program to be closed, though it is"
        echo "   asked again while Wine still held the closed program's file; Return: Wiederholen"
        xdotool windowfocus --sync "$question" key --clearmodifiers Return 2>/dev/null || true
        answered=$question
    else
        xdotool windowfocus "$window" key --clearmodifiers Return 2>/dev/null || true
    fi
    sleep 0.3
done
status=0
wait "$installer_pid" || status=$?
echo "   installed, finish page closed, exit code $status"
[ "$status" -eq 0 ] || fail "the update failed"
settle
check_version "$all_users_folder" HKLM "" "$version" "$exe"
echo "== All updates passed"
