#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installed files name each other correctly: the menu entry starts the
# installed program through PATH and shows an installed icon, the metainfo
# is about this menu entry and program, the program tells Qt the same
# desktop file name (Wayland desktops match its windows to the entry by it),
# and the metainfo and Debian changelog announce the version being built.
#   check-files-agree.sh PREFIX APP_ID VERSION "ICON_SIZE..."
set -uo pipefail
prefix=$1 id=$2 version=$3 sizes=$4
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

entry() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
# The text of the first element <NAME ...>text</NAME>, or of attribute ATTR
# of the first <NAME ...> element.
element() { sed -n "s|.*<$1[^>]*>\([^<]*\)</$1>.*|\1|p" "$metainfo" | head -n1; }
attribute() { sed -n "s|.*<$1 [^>]*$2=\"\([^\"]*\)\".*|\1|p" "$metainfo" | head -n1; }

exec_line=$(entry Exec)
program=${exec_line%% *}
case $program in
    */*) fail "Exec=$exec_line names a path; the entry would only work for one prefix" ;;
    "") fail "the menu entry has no Exec" ;;
    *) [ -x "$prefix/bin/$program" ] || fail "Exec=$exec_line, but bin/$program is not installed" ;;
esac

icon=$(entry Icon)
case $icon in
    */* | *.png | *.svg) fail "Icon=$icon must be a theme name, not a file" ;;
esac
[ "$icon" = "$id" ] || fail "Icon=$icon, expected the application id $id"
for file in $(for size in $sizes; do echo "${size}x$size/apps/$icon.png"; done) scalable/apps/$icon.svg; do
    [ -f "$prefix/share/icons/hicolor/$file" ] || fail "Icon=$icon, but hicolor/$file is not installed"
done

[ "$(element id)" = "$id" ] || fail "metainfo <id> is '$(element id)', expected $id"
[ "$(element launchable)" = "$id.desktop" ] ||
    fail "metainfo launches '$(element launchable)', the menu entry is $id.desktop"
[ "$(element binary)" = "$program" ] ||
    fail "metainfo provides binary '$(element binary)', the menu entry starts '$program'"
[ "$(attribute release version)" = "$version" ] ||
    fail "newest metainfo release is '$(attribute release version)', the project is $version"

changelog=$prefix/share/doc/quadratik/changelog.gz
changelog_version=$(zcat "$changelog" 2>/dev/null | sed -n '1s/^quadratik (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] ||
    fail "Debian changelog is at '$changelog_version', the project is $version"

# QStringLiteral keeps the name as UTF-16 text in the program.
if ! strings -el "$prefix/bin/quadratik" | grep -qxF "$id"; then
    fail "the program does not set the desktop file name $id"
fi

[ "$failures" -eq 0 ] || { echo "$failures disagreement(s) in $prefix"; exit 1; }
echo "desktop file, metainfo, icons, program and changelog agree"
