#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every file the desktop needs is installed where it looks for it: the
# program, the menu entry, the AppStream metainfo, the icon in each theme
# size (with a picture of that size), the manual page and the licence.
#   check-installed-files.sh PREFIX APP_ID "SIZE..."
set -uo pipefail
prefix=$1 id=$2 sizes=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

starts_with_bytes() {  # FILE HEX
    [ "$(head -c $((${#2} / 2)) "$1" | od -An -tx1 | tr -d ' \n')" = "$2" ]
}

program=$prefix/bin/quadratik
if [ ! -x "$program" ]; then
    fail "no executable $program"
elif ! starts_with_bytes "$program" 7f454c46; then
    fail "$program is not an ELF program"
fi

for file in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/man/man1/quadratik.1.gz share/doc/quadratik/copyright; do
    [ -s "$prefix/$file" ] || fail "missing or empty: $file"
done

# A theme lookup trusts the folder name; an icon drawn at another size would
# be scaled blurry or shown at the wrong size.
for size in $sizes; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$png" ]; then
        fail "missing icon $png"
        continue
    fi
    if ! starts_with_bytes "$png" 89504e470d0a1a0a; then
        fail "$png is not a PNG picture"
        continue
    fi
    header=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
    actual="$((16#${header:0:8}))x$((16#${header:8:8}))"
    [ "$actual" = "${size}x${size}" ] || fail "$png is $actual, its folder says ${size}x${size}"
done

svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
if [ ! -f "$svg" ]; then
    fail "missing icon $svg"
elif ! grep -q '<svg' "$svg"; then
    fail "$svg is not an SVG picture"
fi

if [ -f "$prefix/share/man/man1/quadratik.1.gz" ] &&
   ! gzip -t "$prefix/share/man/man1/quadratik.1.gz"; then
    fail "the manual page is not a valid gzip file"
fi

[ "$failures" -eq 0 ] || { echo "$failures problem(s) in $prefix"; exit 1; }
echo "all installed files present"
