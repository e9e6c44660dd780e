#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Unpacks the portable zip as a Windows user would, into a folder on drive
# C: of a fresh Wine prefix, checks what the archive holds (one folder
# Quadratik/, which has no entry of its own, with the program, LIESMICH.txt,
# LICENSE.txt and the licence notices DRITTANBIETER.txt, the texts with
# Windows line ends), then starts the program from there under a private
# Xvfb, waits for its window, closes it with Alt+F4 and expects exit code 0
# and the folder unchanged: the program writes nothing next to itself.
#   portable-zip.sh ZIP EXPECTED_EXE_NAME [WINDOW_TITLE]
set -euo pipefail

lib=$(cd "$(dirname "$0")/../lib" && pwd)
. "$lib/program-window.sh"
. "$lib/windows-package.sh"
zip=$(realpath "$1")
exe_name=$2
title=${3:-$title}

. "$lib/wine-session.sh"

echo "== $(basename "$zip")"
entries=$(unzip -Z1 "$zip" | sort)
expected=$(printf '%s\n' "$FOLDER_NAME/$exe_name" \
    "$FOLDER_NAME/LIESMICH.txt" "$FOLDER_NAME/$LICENSE_NAME" "$FOLDER_NAME/$NOTICES_NAME" | sort)
echo "$entries" | sed 's/^/   /'
[ "$entries" = "$expected" ] || fail "the archive should hold exactly: $(echo $expected)"

target="$prefix/drive_c/Programme zum Mitnehmen"
mkdir -p "$target"
unzip -q "$zip" -d "$target"
folder="$target/$FOLDER_NAME"
for text in LIESMICH.txt "$LICENSE_NAME" "$NOTICES_NAME"; do
    lines=$(wc -l <"$folder/$text")
    crlf=$(grep -c $'\r$' "$folder/$text")
    [ "$lines" -gt 0 ] && [ "$crlf" -eq "$lines" ] || fail "$text should end every line with CR LF"
done
grep -q 'quadratik.exe' "$folder/LIESMICH.txt" || fail "LIESMICH.txt should tell how to start the program"
grep -q "$NOTICES_NAME" "$folder/LIESMICH.txt" || fail "LIESMICH.txt should name the licence notices"
echo "   LIESMICH.txt, LICENSE.txt and DRITTANBIETER.txt with Windows line ends"
before=$(ls -lR --time-style=+%s "$folder")

echo "== Started from C:\\Programme zum Mitnehmen\\$FOLDER_NAME\\$exe_name"
(cd "$folder" && wine "$exe_name") &
pid=$!
window=$(wait_for_window "$title")
echo "   window '$title' is open"
close_and_expect_success "$window" "$pid"
settle
[ "$(ls -lR --time-style=+%s "$folder")" = "$before" ] || fail "the program changed its folder"
echo "   the folder is as unpacked"
echo "== The portable zip passed"
