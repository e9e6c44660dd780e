#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts the finished site into one folder of static files: the page, its
# style and script, the solver module (solver.js, solver.wasm from the
# Emscripten build), the program's pictures and icons, and the glyphs of the
# buttons with their key colour made transparent. Writes the service
# worker's list of files and its version, a hash of their contents.
#
#   web/build-site.sh MODULE_DIR OUT_DIR
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
resources=$here/../resources
module=$1
out=$2

rm -rf "$out"
mkdir -p "$out/pictures" "$out/glyphs" "$out/icon"
cp "$here/site/index.html" "$here/site/style.css" "$here/site/app.js" "$here/site/manifest.webmanifest" "$out/"
cp "$module/solver.js" "$module/solver.wasm" "$out/"
cp "$resources"/pictures/*.png "$out/pictures/"
cp "$resources"/icon/quadratik.png "$resources"/icon/quadratik-64.png "$resources"/icon/quadratik-128.png \
   "$resources"/icon/quadratik.svg "$out/icon/"
# The glyph pictures mark transparency by the colour of their bottom-left
# pixel, olive; the page's copies carry it as real transparency, without
# the time stamps ImageMagick would write.
for glyph in ok ok@2x retry retry@2x; do
    convert "$resources/glyphs/$glyph.png" -transparent 'rgb(128,128,0)' -strip \
        -define png:exclude-chunks=date,time "$out/glyphs/$glyph.png"
done

cd "$out"
files=$(find . -type f ! -name sw.js | LC_ALL=C sort | sed 's|^\./||')
version=$(for f in $files; do sha256sum "$f"; done | sha256sum | cut -c1-16)
list=$(printf '"./", ' ; for f in $files; do printf '"%s", ' "$f"; done)
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|${list%, }|" "$here/site/sw.js" > sw.js
echo "web: the site is in $out ($(du -sb . | cut -f1) bytes in $(echo "$files" | wc -l) files and sw.js)"
