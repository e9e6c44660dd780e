#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One Quadratik per machine, whichever package an admin uses first, in a
# fresh Wine prefix of its own that is removed at the end:
#   - the setup (for the current user; for all users; for all users into a
#     chosen folder; for the current user into a chosen folder that holds a
#     file of the user's), then the MSI: the MSI takes the setup's place.
#     One entry under "Apps & features" remains, the MSI's; one copy of the
#     program, the built one, in the setup's folder for all users, else in
#     Program Files; the setup's uninstaller, entry, shortcuts and, for the
#     current user, its files and folder are gone, the user's file is kept;
#   - the MSI, then the setup (for the current user; for all users; with
#     its pages): the setup changes nothing and ends with its exit code for
#     this case; with its pages it first shows its German message, read
#     back by OCR and compared with the text in quadratik.nsi.
# After each round the MSI's removal leaves nothing behind but the user's
# file. Both packages' entries name the same publisher and web pages. It
# prints the entries under "Apps & features" after each step.
#   setup-and-msi.sh SETUP MSI EXE PUBLISHER ABOUT_URL HELP_URL
# EXE is the program both packages carry.
set -euo pipefail

setup=$(realpath "$1")
package=$(realpath "$2")
exe=$(realpath "$3")
publisher=$4
about_url=$5
help_url=$6
here=$(cd "$(dirname "$0")" && pwd)
lib=$(cd "$here/../lib" && pwd)
. "$lib/program-window.sh"
. "$lib/windows-package.sh"

# The setup's exit code when the MSI is installed and its message, from
# the setup itself, as the message box shows it.
nsi="$here/../../packaging/windows/quadratik.nsi"
exit_msi_installed=$(sed -n 's/^!define EXIT_MSI_INSTALLED \([0-9][0-9]*\)$/\1/p' "$nsi")
msi_message=$(sed -n 's/^LangString MsiInstalled ${LANG_GERMAN} "\(.*\)"$/\1/p' "$nsi" |
    sed 's/\$(^NameDA)/Quadratik/g; s/\$\\r\$\\n/ /g; s/\$\\"/"/g; s/  */ /g')
[ -n "$msi_message" ] || { echo "FAIL: quadratik.nsi has no message MsiInstalled" >&2; exit 1; }
[ -n "$exit_msi_installed" ] || { echo "FAIL: quadratik.nsi defines no EXIT_MSI_INSTALLED" >&2; exit 1; }
readonly FILES="$NOTICES_NAME $LICENSE_NAME quadratik.exe"
readonly USER_FILE=Notizen.txt
readonly UNINSTALL_HIVES=(HKLM HKCU)
readonly UNINSTALL_ROOT='Software\Microsoft\Windows\CurrentVersion\Uninstall'

. "$lib/wine-session.sh"

program_files_folder="$(win_variable ProgramFiles)\\$FOLDER_NAME"
user_folder="$(win_variable LOCALAPPDATA)\\Programs\\$FOLDER_NAME"
user_menu="$(win_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
common_menu="$(win_variable ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs"
chosen='C:\Übungen\Mathematik'

# Prints "HIVE\key<TAB>InstallLocation" of every entry named Quadratik
# under "Apps & features", for one user and for all.
entries() {
    local hive
    for hive in "${UNINSTALL_HIVES[@]}"; do
        registry_entries_named "$hive\\$UNINSTALL_ROOT" Quadratik InstallLocation
    done
}

show_entries() {  # WHEN
    echo "   entries under \"Apps & features\" $1:"
    entries | sed 's/^/     /;s/\t/   InstallLocation = /'
}

installed_by_setup() {  # HIVE: the setup's own entry is there
    key_exists "$1\\$UNINSTALL_KEY"
}

# The entry read last names the publisher and the project's pages.
check_entry_names() {  # WHOSE
    [ "$(registry_value Publisher)" = "$publisher" ] || fail "$1 entry's Publisher should be $publisher"
    [ "$(registry_value URLInfoAbout)" = "$about_url" ] || fail "$1 entry's URLInfoAbout should be $about_url"
    [ "$(registry_value HelpLink)" = "$help_url" ] || fail "$1 entry's HelpLink should be $help_url"
}

# msiexec /i|/x: msiexec's exit code in $status; its log's end when it
# failed.
msiexec() {
    echo "== msiexec $1 $(basename "$package") /qn"
    status=0
    rm -f "$prefix/drive_c/msiexec.log"
    wine msiexec "$1" "$(winepath -w "$package")" /qn /l 'C:\msiexec.log' || status=$?
    settle
    echo "   exit code $status"
    [ "$status" -eq 0 ] || iconv -f UTF-16 -t UTF-8 "$prefix/drive_c/msiexec.log" 2>/dev/null | tail -n 20 || true
}

run_setup() {  # ARGUMENT...: the setup's exit code in $status
    echo "== $(basename "$setup") $*"
    status=0
    wine "$setup" "$@" || status=$?
    settle
    echo "   exit code $status"
}

# The folder as the user's own file leaves it: absent, or holding only it.
folder_left() {  # FOLDER KEEPS_USER_FILE
    local listing
    listing=$(ls -A "$(unix_path "$1")" 2>/dev/null | tr '\n' ' ') || true
    if [ "$2" = yes ]; then
        [ "$listing" = "$USER_FILE " ] || fail "$1 should hold only the user's $USER_FILE, holds: $listing"
    else
        [ ! -e "$(unix_path "$1")" ] || fail "$1 is left: $listing"
    fi
}

# expect_msi_only FOLDER [EXTRA]: one entry, the MSI's, naming FOLDER; the
# program there and nowhere else; its shortcuts, once, pointing there.
expect_msi_only() {
    local folder=$1 extra=${2:-} listing entry name menu found target
    listing=$(ls -A "$(unix_path "$folder")" 2>/dev/null | sort | tr '\n' ' ') || true
    echo "   folder $folder: $listing"
    [ "$listing" = "$(printf '%s\n' $FILES $extra | sort | tr '\n' ' ')" ] ||
        fail "$folder should hold exactly: $FILES $extra"
    cmp -s "$(unix_path "$folder")/quadratik.exe" "$exe" || fail "quadratik.exe is not the built program"
    [ "$folder" = "$user_folder" ] || [ ! -e "$(unix_path "$user_folder")" ] || fail "$user_folder is left"
    [ "$folder" = "$program_files_folder" ] || [ ! -e "$(unix_path "$program_files_folder")" ] ||
        fail "$program_files_folder is left"

    entry=$(entries)
    [ "$(grep -c . <<<"$entry")" -eq 1 ] || fail "there should be exactly one entry"
    registry_read "$(cut -f1 <<<"$entry")" || fail "no entry"
    [ "$(registry_value WindowsInstaller)" = 0x1 ] || fail "the one entry should be the MSI's"
    [ "$(registry_value InstallLocation)" = "$folder\\" ] || fail "the entry should name $folder"
    check_entry_names "the MSI's"
    local hive
    for hive in "${UNINSTALL_HIVES[@]}"; do
        ! installed_by_setup "$hive" || fail "the setup's entry under $hive is left"
    done

    for name in "$SHORTCUT_NAME" "$NOTICES_SHORTCUT_NAME"; do
        found=0
        for menu in "$user_menu" "$common_menu"; do
            [ -e "$(unix_path "$menu\\$name")" ] || continue
            found=$((found + 1))
            target=$(python3 "$lib/read-shortcut.py" "$(unix_path "$menu\\$name")" | sed -n 's/^target=//p')
            echo "   shortcut $menu\\$name -> $target"
            [ "${target%\\*}" = "$folder" ] || fail "the shortcut should point into $folder"
        done
        [ "$found" -eq 1 ] || fail "there should be one shortcut $name, there are $found"
    done
}

# expect_nothing [CHOSEN_KEEPS_USER_FILE]: no entry, folder or shortcut.
expect_nothing() {
    [ -z "$(entries)" ] || fail "an entry is left: $(entries)"
    folder_left "$program_files_folder" no
    folder_left "$user_folder" no
    [ -z "${1:-}" ] || folder_left "$chosen" yes
    local menu name
    for menu in "$user_menu" "$common_menu"; do
        for name in "$SHORTCUT_NAME" "$NOTICES_SHORTCUT_NAME"; do
            [ ! -e "$(unix_path "$menu\\$name")" ] || fail "$menu\\$name is left"
        done
    done
    local kept=
    [ -z "${1:-}" ] || kept=", the user's $USER_FILE kept"
    echo "   nothing left: no entry, no folder, no shortcut$kept"
}

# setup_then_msi NAME FOLDER [KEEPS_USER_FILE] -- SETUP_ARGUMENT...
setup_then_msi() {
    local name=$1 folder=$2 keeps=
    shift 2
    [ "$1" = -- ] || { keeps=$1; shift; }
    shift
    echo "==== The setup for $name, then the MSI"
    run_setup "$@"
    [ "$status" -eq 0 ] || fail "the setup failed"
    show_entries "after the setup"
    registry_read "$(entries | cut -f1)" || fail "the setup wrote no entry"
    check_entry_names "the setup's"
    msiexec /i
    [ "$status" -eq 0 ] || fail "the MSI failed to install over the setup"
    show_entries "after the MSI"
    local extra=
    [ "$folder" != "$chosen" ] || [ -z "$keeps" ] || extra=$USER_FILE
    expect_msi_only "$folder" $extra
    msiexec /x
    [ "$status" -eq 0 ] || fail "the MSI's removal failed"
    show_entries "after the MSI's removal"
    expect_nothing $keeps
}

# The setup with its pages over the MSI: its message, read by OCR, is the
# one in quadratik.nsi, but for a few letters OCR may misread (at least
# 95 % alike, where another of its messages is less than half); Return (OK)
# ends the setup.
refused_with_message() {
    echo "== $(basename "$setup"), with its pages"
    wine "$setup" &
    local pid=$! window text
    window=$(wait_for_window "$INSTALLER_TITLE")
    import -window "$window" "$prefix/message.png"
    convert "$prefix/message.png" -colorspace gray -resize 300% "$prefix/message-large.png"
    # Lines joined, and a word the box broke after its hyphen made whole.
    text=$(tesseract "$prefix/message-large.png" stdout -l deu 2>/dev/null | tr '\n' ' ' |
        sed 's/- \+/-/g; s/  */ /g; s/ $//')
    echo "   the message reads: $text"
    python3 -c 'import difflib, sys; sys.exit(difflib.SequenceMatcher(None, sys.argv[1], sys.argv[2]).ratio() < 0.95)' \
        "$text" "$msi_message" || fail "the message should say: $msi_message"
    xdotool windowfocus --sync "$window" key --clearmodifiers Return
    status=0
    wait "$pid" || status=$?
    settle
    echo "   OK pressed, exit code $status"
}

# msi_then_setup NAME SETUP_ARGUMENT...
msi_then_setup() {
    local name=$1
    shift
    echo "==== The MSI, then the setup for $name"
    msiexec /i
    [ "$status" -eq 0 ] || fail "the MSI failed"
    expect_msi_only "$program_files_folder"
    if [ "$1" = --pages ]; then
        refused_with_message
    else
        run_setup "$@"
    fi
    show_entries "after the setup"
    [ "$status" -eq "$exit_msi_installed" ] || fail "the setup should end with $exit_msi_installed over the MSI"
    expect_msi_only "$program_files_folder"
    msiexec /x
    [ "$status" -eq 0 ] || fail "the MSI's removal failed"
    expect_nothing
}

setup_then_msi "the current user" "$program_files_folder" -- /S
setup_then_msi "all users" "$program_files_folder" -- /S /ALLUSERS
mkdir -p "$(unix_path "$chosen")"
echo "meine Notizen" >"$(unix_path "$chosen")/$USER_FILE"
setup_then_msi "all users into a chosen folder" "$chosen" yes -- /S /ALLUSERS "/D=$chosen"
setup_then_msi "the current user into a chosen folder" "$program_files_folder" yes -- /S "/D=$chosen"
msi_then_setup "the current user" /S
msi_then_setup "all users" /S /ALLUSERS
msi_then_setup "the choice its pages offer" --pages
echo "== One Quadratik per machine in every order"
