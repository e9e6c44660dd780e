#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Windows setup under Wine and takes it out again, as a user
# would, in a fresh Wine prefix of its own that is removed at the end.
# Four rounds: silently for the current user (the default), for all users
# (/ALLUSERS) and into a folder named with /D= that already holds a file of
# the user's; then for all users chosen on the installer's pages, and out
# again through the uninstaller's pages. Each round checks the installed
# files, the Start-menu shortcuts and the "Apps & Features" entry; the silent
# ones read the uninstaller's loader flags (pe-hardening.py), start the
# program through the shortcut and close its window with
# Alt+F4, and uninstall with the entry's QuietUninstallString. Afterwards the
# files, the shortcut and the entry must be gone and nothing of the user's
# with them. It prints what it finds on the way.
#   installer-roundtrip.sh SETUP_EXE EXPECTED_EXE_NAME [WINDOW_TITLE [OUTPUT_DIR]]
# WINDOW_TITLE is the title the program's window must get; OUTPUT_DIR, if
# given, receives a picture of the window from each silent round.
set -euo pipefail

lib=$(cd "$(dirname "$0")/../lib" && pwd)
. "$lib/program-window.sh"
. "$lib/windows-package.sh"
setup=$(realpath "$1")
exe_name=$2
title=${3:-$title}
outdir=${4:-}
[ -z "$outdir" ] || mkdir -p "$outdir"

readonly USER_FILE=Notizen.txt # the user's own file in a folder named with /D=

version=$(package_version "$setup")

# One X server for the whole run; the silent steps open no window, the
# program and the installer's pages need one.
. "$lib/wine-session.sh"
local_appdata=$(win_variable LOCALAPPDATA)
appdata=$(win_variable APPDATA)
program_files=$(win_variable ProgramFiles)
program_data=$(win_variable ProgramData)
user_start_menu="$appdata\\Microsoft\\Windows\\Start Menu\\Programs"
common_start_menu="$program_data\\Microsoft\\Windows\\Start Menu\\Programs"

# check_installation DIR HIVE START_MENU
check_installation() {
    local dir=$1 hive=$2 start_menu=$3
    local dir_unix expected listing
    dir_unix=$(unix_path "$dir")

    expected=$(printf '%s\n' "$exe_name" "$LICENSE_NAME" "$NOTICES_NAME" "$UNINSTALLER_NAME" \
        ${extra_file:+"$extra_file"} | sort)
    listing=$(ls -A "$dir_unix" 2>/dev/null | sort) || true
    echo "   folder $dir: $(echo $listing)"
    [ "$listing" = "$expected" ] || fail "the folder should hold exactly: $(echo $expected)"

    local shortcut="$start_menu\\$SHORTCUT_NAME" fields target working_dir
    [ -f "$(unix_path "$shortcut")" ] || fail "no shortcut $shortcut"
    fields=$(python3 "$lib/read-shortcut.py" "$(unix_path "$shortcut")")
    target=$(sed -n 's/^target=//p' <<<"$fields")
    working_dir=$(sed -n 's/^working_dir=//p' <<<"$fields")
    echo "   shortcut $shortcut"
    echo "     -> $target (working folder $working_dir)"
    [ "$target" = "$dir\\$exe_name" ] || fail "the shortcut should point to $dir\\$exe_name"
    [ "$working_dir" = "$dir" ] || fail "the shortcut's working folder should be $dir"
    local notices_shortcut="$start_menu\\$NOTICES_SHORTCUT_NAME"
    [ -f "$(unix_path "$notices_shortcut")" ] || fail "no shortcut $notices_shortcut"
    target=$(python3 "$lib/read-shortcut.py" "$(unix_path "$notices_shortcut")" | sed -n 's/^target=//p')
    echo "   shortcut $notices_shortcut -> $target"
    [ "$target" = "$dir\\$NOTICES_NAME" ] || fail "the notices' shortcut should point to $dir\\$NOTICES_NAME"

    local key="$hive\\$UNINSTALL_KEY"
    registry_read "$key" || fail "no entry $key"
    echo "   entry $key"
    sed 's/^\([^\t]*\)\t\([^\t]*\)\t/     \1 (\2) = /' <<<"$registry_lines"

    [ "$(registry_value DisplayName)" = "Quadratik" ] || fail "DisplayName"
    [ "$(registry_value DisplayVersion)" = "$version" ] || fail "DisplayVersion should be $version"
    [ -n "$(registry_value Publisher)" ] || fail "no Publisher"
    [ "$(registry_value DisplayIcon)" = "$dir\\$exe_name,0" ] || fail "DisplayIcon should name $dir\\$exe_name"
    [ "$(registry_value InstallLocation)" = "$dir" ] || fail "InstallLocation should be $dir"
    [ "$(registry_value UninstallString)" = "\"$dir\\$UNINSTALLER_NAME\"" ] || fail "UninstallString"
    [ "$(registry_value QuietUninstallString)" = "\"$dir\\$UNINSTALLER_NAME\" /S" ] || fail "QuietUninstallString"
    local name
    for name in NoModify NoRepair EstimatedSize; do
        [ "$(registry_type "$name")" = REG_DWORD ] || fail "$name should be a REG_DWORD"
    done
    [ "$(registry_value NoModify)" = 0x1 ] || fail "NoModify should be 1"
    [ "$(registry_value NoRepair)" = 0x1 ] || fail "NoRepair should be 1"
    # What the installer put into the folder, in KB rounded up.
    local bytes=0 file
    for file in "$exe_name" "$LICENSE_NAME" "$NOTICES_NAME" "$UNINSTALLER_NAME"; do
        bytes=$((bytes + $(stat -c %s "$dir_unix/$file")))
    done
    [ $(($(registry_value EstimatedSize))) -eq $(((bytes + 1023) / 1024)) ] ||
        fail "EstimatedSize should be $(((bytes + 1023) / 1024)) KB"
}

# check_only_there DIR HIVE START_MENU OTHER_HIVE OTHER_START_MENU: the
# installation is in the one place and leaves the other kind's alone.
check_only_there() {
    check_installation "$1" "$2" "$3"
    ! key_exists "$4\\$UNINSTALL_KEY" || fail "an entry under $4 too"
    [ ! -e "$(unix_path "$5\\$SHORTCUT_NAME")" ] || fail "a shortcut in $5 too"
}

# check_removed DIR HIVE START_MENU
check_removed() {
    local dir=$1 hive=$2 start_menu=$3 dir_unix left
    dir_unix=$(unix_path "$dir")
    if [ -n "$extra_file" ]; then
        left=$(ls -A "$dir_unix" 2>/dev/null) || true
        [ "$left" = "$extra_file" ] || fail "the folder should hold only the user's $extra_file, holds: $(echo $left)"
        echo "   folder $dir kept with only the user's $extra_file"
    else
        [ ! -e "$dir_unix" ] || fail "$dir is left: $(ls -A "$dir_unix")"
        echo "   folder $dir removed"
    fi
    [ ! -e "$(unix_path "$start_menu\\$SHORTCUT_NAME")" ] || fail "the shortcut is left"
    [ ! -e "$(unix_path "$start_menu\\$NOTICES_SHORTCUT_NAME")" ] || fail "the notices' shortcut is left"
    echo "   shortcuts removed"
    ! key_exists "$hive\\$UNINSTALL_KEY" || fail "the entry $hive\\$UNINSTALL_KEY is left"
    echo "   entry $hive\\$UNINSTALL_KEY removed"
}

# uninstall_command HIVE NAME: the entry's UninstallString or
# QuietUninstallString, split into the program and its arguments.
uninstall_command() {
    local command
    registry_read "$1\\$UNINSTALL_KEY" || fail "no entry $1\\$UNINSTALL_KEY"
    command=$(registry_value "$2")
    uninstaller=$(sed -n 's/^"\([^"]*\)".*$/\1/p' <<<"$command")
    uninstaller_arguments=$(sed -n 's/^"[^"]*" *//p' <<<"$command")
    [ -n "$uninstaller" ] || fail "$2 is not a quoted program: $command"
    echo "== Uninstall: $command"
}

# Presses Return until the window is gone: through the last pages, whose
# buttons answer only once the work is done.
return_until_closed() {  # WINDOW WHAT
    local deadline=$((SECONDS + WINDOW_SECONDS))
    while xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; do
        [ $SECONDS -lt $deadline ] || fail "$2: the window stays open"
        xdotool windowfocus "$1" key --clearmodifiers Return 2>/dev/null || true
        sleep 0.3
    done
    echo "   Return until the window closed: $2"
}

# Starts the program as a click on the shortcut does, waits for its window,
# keeps a picture of it, closes it with Alt+F4 and expects exit code 0.
start_through_shortcut() {  # SHORTCUT PICTURE
    wine start /wait /unix "$(unix_path "$1")" &
    local pid=$! window
    window=$(wait_for_window "$title")
    import -window "$window" "$2"
    echo "   started through the shortcut: window '$title', $(identify -format '%wx%h, %k colours' "$2")"
    close_and_expect_success "$window" "$pid"
}

# round NAME DIR HIVE START_MENU OTHER_HIVE OTHER_START_MENU SETUP_ARGUMENT...
# A silent install, the program's start and a silent uninstall.
round() {
    local name=$1 dir=$2 hive=$3 start_menu=$4 other_hive=$5 other_start_menu=$6
    shift 6
    echo "== Install for $name: $(basename "$setup") $*"
    local status=0
    wine "$setup" "$@" || status=$?
    [ "$status" -eq 0 ] || fail "the installer ended with $status"
    check_only_there "$dir" "$hive" "$start_menu" "$other_hive" "$other_start_menu"
    # The uninstaller exists only as the setup writes it.
    python3 "$(dirname "$0")/pe-hardening.py" --fixed-base-allowed "$(unix_path "$dir")/$UNINSTALLER_NAME" ||
        fail "the uninstaller lacks the loader's protections"

    start_through_shortcut "$start_menu\\$SHORTCUT_NAME" "$prefix/window.png"
    [ -z "$outdir" ] || cp "$prefix/window.png" "$outdir/window-${name// /-}.png"

    uninstall_command "$hive" QuietUninstallString
    # The uninstaller copies itself to the temporary folder, starts the copy
    # and ends at once.
    # shellcheck disable=SC2086 # the arguments are split as a shell would
    wine "$uninstaller" $uninstaller_arguments || fail "the uninstaller did not start"
    settle
    check_removed "$dir" "$hive" "$start_menu"
}

extra_file=
round "the current user" "$local_appdata\\Programs\\$FOLDER_NAME" HKCU "$user_start_menu" \
    HKLM "$common_start_menu" /S
round "all users" "$program_files\\$FOLDER_NAME" HKLM "$common_start_menu" \
    HKCU "$user_start_menu" /S /ALLUSERS

# A folder of the user's choice that already holds a file of theirs, with
# an umlaut in its name as in many German user names.
chosen='C:\Übungen\Mathematik'
mkdir -p "$(unix_path "$chosen")"
echo "meine Notizen" >"$(unix_path "$chosen")/$USER_FILE"
extra_file=$USER_FILE
round "the current user into a chosen folder" "$chosen" HKCU "$user_start_menu" \
    HKLM "$common_start_menu" /S "/D=$chosen"
extra_file=

# All users chosen on the installer's second page, and the uninstaller's
# pages as "Apps & Features" opens them through UninstallString.
echo "== Install through the pages: $(basename "$setup")"
wine "$setup" &
installer_pid=$!
window=$(wait_for_window "$INSTALLER_TITLE")
pages_up_to_the_folder_for_all_users "$window"
return_until_closed "$window" "installed, finish page closed"
status=0
wait "$installer_pid" || status=$?
[ "$status" -eq 0 ] || fail "the installer ended with $status"
check_only_there "$program_files\\$FOLDER_NAME" HKLM "$common_start_menu" HKCU "$user_start_menu"

uninstall_command HKLM UninstallString
[ -z "$uninstaller_arguments" ] || fail "UninstallString should have no arguments"
wine "$uninstaller" || fail "the uninstaller did not start"
window=$(wait_for_window "$UNINSTALLER_TITLE")
return_until_closed "$window" "uninstalled"
settle
check_removed "$program_files\\$FOLDER_NAME" HKLM "$common_start_menu"

echo "== All rounds passed"
