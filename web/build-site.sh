#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Puts the finished site into one folder of static files, and the whole page
# into one file to hand out.
#
# The page is written from its template with the texts and places of the
# window's form description, the form core's start and constants and which
# element shows which field of its view (fill-page.py). Its style sheets and
# scripts are files beside it, the form's places in the style sheet, so that
# the site has no inline script and no style attribute and runs under the
# strict security policy of web/content-security-policy.txt. Beside it in
# the site: the solver's WebAssembly, the program's pictures and icons, the
# manifest and the service worker, with its list of files and its version,
# a hash of their contents; and a gzip and a brotli copy of every text file
# and of the WebAssembly, for servers that send those. The single file holds
# everything, with a policy of its own (bundle.py). The glyphs of the
# buttons get their key colour made transparent. HOSTING_DIR gets the
# site's security policy as the usual web servers take it.
#
#   web/build-site.sh MODULE_DIR OUT_DIR SINGLE_FILE HOSTING_DIR
#
# MODULE_DIR holds the Emscripten build's solver.wasm, and the
# form core's start, constants and field places as form-events writes them
# (core-start.lines, core-constants.lines, core-fields.lines).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
resources=$here/../resources
form_ui=$here/../window/form1.ui
module=$1
out=$2
single_file=$(realpath -m "$3")
hosting=$4

rm -rf "$out"
mkdir -p "$out/pictures" "$out/icon"
parts=$(mktemp -d)
trap 'rm -rf "$parts"' EXIT

cp "$here/site/manifest.webmanifest" "$out/"
# The solver as Emscripten links it, made smaller by Binaryen's optimiser
# for size; check-web checks that it answers every triple as the linked one
# does (tests/web/wasm-table.js).
wasm-opt -Os "$module/solver.wasm" -o "$parts/solver.wasm"
cp "$parts/solver.wasm" "$out/"
cp "$resources"/pictures/*.png "$out/pictures/"
cp "$resources"/icon/quadratik.png "$resources"/icon/quadratik-64.png "$resources"/icon/quadratik-128.png \
   "$resources"/icon/quadratik-192.png "$resources"/icon/quadratik-512.png "$resources"/icon/quadratik-maskable-512.png \
   "$resources"/icon/quadratik.svg "$out/icon/"
# The glyph pictures mark transparency by the colour of their bottom-left
# pixel, olive; the page's copies carry it as real transparency, without
# the time stamps ImageMagick would write. They go inside the page.
mkdir -p "$parts/glyphs"
for glyph in ok ok@2x retry retry@2x; do
    convert "$resources/glyphs/$glyph.png" -transparent 'rgb(128,128,0)' -strip \
        -define png:exclude-chunks=date,time "$parts/glyphs/$glyph.png"
done

# The page's parts in one folder: its style sheet begins with the form's
# places.
scripts="fit.js app.js load-solver.js"
for f in $scripts noscript.css; do cp "$here/site/$f" "$parts/"; done
cp -r "$out/pictures" "$out/icon" "$parts/"
python3 "$here/fill-page.py" "$form_ui" "$here/site/index.html" \
    "$module/core-start.lines" "$module/core-constants.lines" "$module/core-fields.lines" "$parts/places.css" \
    > "$parts/filled.html"
cat "$parts/places.css" "$here/site/style.css" > "$parts/style.css"
cp "$parts/filled.html" "$out/index.html"
python3 "$here/bundle.py" --style "$parts/style.css" "$parts" > "$out/style.css"
for f in $scripts noscript.css; do cp "$parts/$f" "$out/"; done
python3 "$here/bundle.py" --single-file "$parts/filled.html" "$parts" > "$single_file"

# The site's security policy for nginx, Apache and Caddy, from its one home.
policy=$(cat "$here/content-security-policy.txt")
mkdir -p "$hosting"
printf '%s\n' "$policy" > "$hosting/content-security-policy.txt"
printf '# In the server or location block of the site.\nadd_header Content-Security-Policy "%s" always;\n' \
    "$policy" > "$hosting/nginx.conf"
printf '# In the site'"'"'s <Directory>, <VirtualHost> or .htaccess (needs mod_headers).\nHeader always set Content-Security-Policy "%s"\n' \
    "$policy" > "$hosting/apache.conf"
printf '# In the site'"'"'s block of the Caddyfile.\nheader Content-Security-Policy "%s"\n' \
    "$policy" > "$hosting/Caddyfile"

cd "$out"
files=$(find . -type f ! -name sw.js | LC_ALL=C sort | sed 's|^\./||')
version=$(for f in $files; do sha256sum "$f"; done | sha256sum | cut -c1-16)
list=$(printf '"./", ' ; for f in $files; do printf '"%s", ' "$f"; done)
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|${list%, }|" "$here/site/sw.js" > sw.js

# Compressed copies of what compresses: text and WebAssembly, not PNG. No
# names or times inside, so that a build gives the same bytes.
find . -type f \( -name '*.html' -o -name '*.css' -o -name '*.js' -o -name '*.webmanifest' -o -name '*.svg' -o -name '*.wasm' \) \
    | LC_ALL=C sort | while read -r f; do
    gzip -9 -n -k -f "$f"
    brotli -q 11 -k -f "$f"
done

size() { stat -c %s "$1"; }
echo "web: the site is in $out ($(du -sb --exclude='*.gz' --exclude='*.br' . | cut -f1) bytes in $(echo "$files" | wc -l) files and sw.js;" \
     "solver.wasm $(size solver.wasm) bytes, $(size solver.wasm.gz) with gzip, $(size solver.wasm.br) with brotli)"
echo "web: the single file is $single_file ($(size "$single_file") bytes)"
echo "web: the site's security policy for nginx, Apache and Caddy is in $hosting"
