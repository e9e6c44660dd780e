#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The package's AppStream data as a software centre gets it: the metainfo
# validated on its own and with the installed tree (pedantic remarks
# included, nothing fetched from the network), then the catalog a
# distribution composes from the package's files, with its icons and its
# report. Any remark of the validator and any hint of the composer fails
# the check; the composed catalog must say the program is complete in
# German and carry its icon at every size the catalog holds.
#   tools/check-appstream.sh PACKAGE.deb WORK_DIR
set -euo pipefail
deb=$1 work=$(realpath -m "$2")
rm -rf "$work"
mkdir -p "$work/root"
dpkg-deb -x "$deb" "$work/root"
metainfo=$(find "$work/root/usr/share/metainfo" -name '*.metainfo.xml')
id=$(basename "$metainfo" .metainfo.xml)
failures=0
fail() { echo "check-appstream: FAIL: $*"; failures=$((failures + 1)); }

# The validator prints one line per remark, starting with its severity's
# letter (E, W, I, P), and exits 0 on pedantic and info remarks.
validate() {
    local output status=0
    output=$(appstreamcli "$@" --pedantic --no-net --explain 2>&1) || status=$?
    echo "\$ appstreamcli $* --pedantic --no-net --explain"
    echo "$output"
    [ "$status" -eq 0 ] || fail "appstreamcli $1 exited with $status"
    ! grep -qE '^[EWIP]: ' <<< "$output" || fail "appstreamcli $1 has remarks"
}
validate validate "$metainfo"
validate validate-tree "$work/root"

echo "\$ appstreamcli compose --no-net --origin=quadratik"
appstreamcli compose --no-net --print-report=full --origin=quadratik \
    --result-root="$work/catalog" --hints-dir="$work/hints" "$work/root"
# The report lists every hint of each unit after the explanations of all
# hints there are.
hints=$(sed -n '/^- Unit: /,$p' "$work/hints/quadratik.hints.yaml")
echo "$hints"
if grep -vE '^(- Unit: .*|  Hints: \[\])$' <<< "$hints" | grep -q .; then
    fail "appstreamcli compose gave hints"
fi

catalog=$(zcat "$work/catalog/usr/share/swcatalog/xml/quadratik.xml.gz")
languages=$(sed -n 's|.*<lang percentage="\([0-9]*\)">\(.*\)</lang>.*|\2 \1 %|p' <<< "$catalog")
echo "languages in the catalog: $languages"
[ "$languages" = "de 100 %" ] || fail "the catalog does not say the program is complete in German"
for size in $(sed -n 's|.*<icon type="cached" width="\([0-9]*\)".*|\1|p' <<< "$catalog"); do
    icon=$work/catalog/usr/share/swcatalog/icons/quadratik/${size}x$size/$id.png
    [ -f "$icon" ] || { fail "the catalog names a ${size}x$size icon it does not hold"; continue; }
    echo "catalog icon ${size}x$size: $(file -b "$icon")"
done

[ "$failures" -eq 0 ] || exit 1
echo "check-appstream: no remark from the validator, no hint from the composer"
