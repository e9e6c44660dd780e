#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows Installer package under Wine's msiexec, as an administrator
# deploys it, in a fresh Wine prefix of its own that is removed at the end:
#   1. msiexec /i PACKAGE /qn installs into Program Files\Quadratik: the
#      files (the program byte for byte the built one), the Start-menu
#      shortcuts and the "Apps & features" entry (name, version, publisher,
#      folder, web pages, the product's icon) are checked, and the program started through
#      its shortcut shows its window and ends with exit code 0;
#   2. msiexec /x PACKAGE /qn leaves nothing behind;
#   3. a package of a lower version, built from the same source with an
#      older program, then the current package: one entry and one copy
#      remain, those of the current version;
#   4. the older package again does not install over the newer one;
#   5. msiexec /x removes it all.
# It prints what it finds on the way.
#   msi-roundtrip.sh PACKAGE OLDER_PACKAGE EXE OLDER_EXE ICON PUBLISHER ABOUT_URL HELP_URL
# EXE and OLDER_EXE are the programs the two packages carry, ICON the
# product icon, PUBLISHER, ABOUT_URL and HELP_URL what the entry must show.
set -euo pipefail

package=$(realpath "$1")
older_package=$(realpath "$2")
exe=$(realpath "$3")
older_exe=$(realpath "$4")
icon=$(realpath "$5")
publisher=$6
about_url=$7
help_url=$8
lib=$(cd "$(dirname "$0")/../lib" && pwd)
. "$lib/program-window.sh"
. "$lib/windows-package.sh"

readonly FILES="$NOTICES_NAME $LICENSE_NAME quadratik.exe"
readonly -a SHORTCUTS=("$SHORTCUT_NAME|quadratik.exe" "$NOTICES_SHORTCUT_NAME|$NOTICES_NAME")
readonly UNINSTALL='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
readonly PRODUCTS='HKLM\Software\Classes\Installer\Products'

version=$(package_version "$package")
older_version=$(package_version "$older_package")

. "$lib/wine-session.sh"

folder="$(win_variable ProgramFiles)\\$FOLDER_NAME"
common_start_menu="$(win_variable ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs"
user_start_menu="$(win_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"

# Prints "key<TAB>value" of each key under KEY whose DisplayName or
# ProductName is Quadratik, for the value NAME.
quadratik_keys() { registry_entries_named "$1" Quadratik "$2"; }

msiexec() {  # /i|/x PACKAGE /qn: msiexec's exit code in $status
    echo "== msiexec $1 $(basename "$2") $3"
    status=0
    wine msiexec "$1" "$(winepath -w "$2")" "$3" || status=$?
    settle
    echo "   exit code $status"
}

# Where the shortcuts are: a package for the machine puts them into the
# common Start menu; Wine's msiexec puts them into the user's.
shortcut_folder() {
    if [ -e "$(unix_path "$common_start_menu\\$SHORTCUT_NAME")" ]; then
        echo "$common_start_menu"
    else
        echo "$user_start_menu"
    fi
}

# check_installed VERSION EXE: one copy, one entry, both of this version.
check_installed() {
    local version=$1 expected_exe=$2 listing entries entry product_icon menu pair shortcut target
    listing=$(ls -A "$(unix_path "$folder")" 2>/dev/null | sort | tr '\n' ' ') || true
    echo "   folder $folder: $listing"
    [ "$listing" = "$FILES " ] || fail "the folder should hold exactly: $FILES"
    cmp -s "$(unix_path "$folder")/quadratik.exe" "$expected_exe" ||
        fail "quadratik.exe is not the program of version $version"
    echo "   quadratik.exe is the program of version $version"

    entries=$(quadratik_keys "$UNINSTALL" DisplayVersion)
    echo "$entries" | sed 's/^/   entry /'
    [ "$(grep -c . <<<"$entries")" -eq 1 ] || fail "there should be exactly one entry"
    entry=$(cut -f1 <<<"$entries")
    registry_read "$entry" || fail "no entry $entry"
    echo "     DisplayName = $(registry_value DisplayName), DisplayVersion = $(registry_value DisplayVersion)," \
         "Publisher = $(registry_value Publisher), WindowsInstaller = $(registry_value WindowsInstaller)"
    [ "$(registry_value DisplayVersion)" = "$version" ] || fail "DisplayVersion should be $version"
    [ "$(registry_value Publisher)" = "$publisher" ] || fail "Publisher should be $publisher"
    [ "$(registry_value WindowsInstaller)" = 0x1 ] || fail "the entry should be the Windows Installer's"
    echo "     InstallLocation = $(registry_value InstallLocation), URLInfoAbout = $(registry_value URLInfoAbout)," \
         "HelpLink = $(registry_value HelpLink)"
    [ "$(registry_value InstallLocation)" = "$folder\\" ] || fail "InstallLocation should be $folder\\"
    [ "$(registry_value URLInfoAbout)" = "$about_url" ] || fail "URLInfoAbout should be $about_url"
    [ "$(registry_value HelpLink)" = "$help_url" ] || fail "HelpLink should be $help_url"

    # "Apps & features" shows the icon the package registered for the product.
    product_icon=$(quadratik_keys "$PRODUCTS" ProductIcon | cut -f2)
    echo "   product icon $product_icon"
    [ -n "$product_icon" ] && cmp -s "$(unix_path "$product_icon")" "$icon" ||
        fail "the product's icon should be quadratik.ico"

    menu=$(shortcut_folder)
    for pair in "${SHORTCUTS[@]}"; do
        shortcut=${pair%%|*}
        [ -f "$(unix_path "$menu\\$shortcut")" ] || fail "no shortcut $menu\\$shortcut"
        target=$(python3 "$lib/read-shortcut.py" "$(unix_path "$menu\\$shortcut")" | sed -n 's/^target=//p')
        echo "   shortcut $menu\\$shortcut -> $target"
        [ "$target" = "$folder\\${pair#*|}" ] || fail "the shortcut should point to $folder\\${pair#*|}"
    done
}

check_nothing_left() {
    [ ! -e "$(unix_path "$folder")" ] || fail "$folder is left: $(ls -A "$(unix_path "$folder")")"
    echo "   folder $folder removed"
    local menu
    for menu in "$common_start_menu" "$user_start_menu"; do
        [ ! -e "$(unix_path "$menu\\$SHORTCUT_NAME")" ] && [ ! -e "$(unix_path "$menu\\$NOTICES_SHORTCUT_NAME")" ] ||
            fail "a shortcut is left in $menu"
    done
    echo "   shortcuts removed"
    [ -z "$(quadratik_keys "$UNINSTALL" DisplayName)" ] || fail "an entry is left"
    [ -z "$(quadratik_keys "$PRODUCTS" ProductName)" ] || fail "the product is still registered"
    echo "   no entry and no registered product left"
}

msiexec /i "$package" /qn
[ "$status" -eq 0 ] || fail "the install failed"
check_installed "$version" "$exe"

menu=$(shortcut_folder)
wine start /wait /unix "$(unix_path "$menu\\$SHORTCUT_NAME")" &
pid=$!
window=$(wait_for_window "$title")
echo "   started through the shortcut: window '$title'"
close_and_expect_success "$window" "$pid"

msiexec /x "$package" /qn
[ "$status" -eq 0 ] || fail "the removal failed"
check_nothing_left

msiexec /i "$older_package" /qn
[ "$status" -eq 0 ] || fail "the install of $older_version failed"
check_installed "$older_version" "$older_exe"
msiexec /i "$package" /qn
[ "$status" -eq 0 ] || fail "the upgrade to $version failed"
check_installed "$version" "$exe"

msiexec /i "$older_package" /qn
[ "$status" -ne 0 ] || fail "the older package should refuse to install over the newer one"
check_installed "$version" "$exe"

msiexec /x "$package" /qn
[ "$status" -eq 0 ] || fail "the removal failed"
check_nothing_left
echo "== The Windows Installer package passed"
