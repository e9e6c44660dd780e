#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fetches one Debian source package with apt, without touching the system's
# apt state: the system's sources are turned into deb-src entries, and lists,
# cache and downloads are kept in a state folder of its own. Fetches only
# when the .dsc is not there yet.
#
#   tools/fetch-source-package.sh STATE_DIR PACKAGE VERSION
#
# Prints the path of the .dsc; apt's own output goes to stderr. apt checks
# the downloaded files against the archive's signed index, dpkg-source later
# against the .dsc's checksums.
set -euo pipefail

apt_dir=$1
package=$2
version=$3

dsc=$apt_dir/download/${package}_${version#*:}.dsc
if [ -f "$dsc" ]; then
    echo "$dsc"
    exit 0
fi

mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d" "$apt_dir/download"
: > "$apt_dir/sources.list"
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list > "$apt_dir/sources.list"
fi
rm -f "$apt_dir"/sources.list.d/*
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    sed 's/^Types: deb$/Types: deb-src/' "$file" > "$apt_dir/sources.list.d/$(basename "$file")"
done
apt=(apt-get -q
    -o Dir::State::Lists="$apt_dir/lists"
    -o Dir::Etc::SourceList="$apt_dir/sources.list"
    -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
    -o Dir::Cache="$apt_dir/cache"
    -o APT::Sandbox::User=root)
"${apt[@]}" update >&2
(cd "$apt_dir/download" && "${apt[@]}" source --download-only "$package=$version" >&2)
echo "$dsc"
