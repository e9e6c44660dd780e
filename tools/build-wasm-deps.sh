#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds GMP and MPFR as static WebAssembly libraries with Emscripten, from
# Debian's own source packages of the host's libgmp-dev and libmpfr-dev,
# into a cache folder outside the work tree. The folder is named by the
# sources' hashes and by the configure line, so they are built again only
# when either changes; otherwise this script only prints where they are.
#
#   tools/build-wasm-deps.sh CACHE_DIR
#
# The last line it prints is the install prefix (include/ and lib/ with
# libgmp.a and libmpfr.a). Everything else goes to stderr.
set -euo pipefail

cache=$1
jobs=$(nproc)
here=$(cd "$(dirname "$0")" && pwd)

say() { echo "wasm-deps: $*" >&2; }

# Portable C without assembly, static only: the browser loads one module.
# Built with -O2 and without debug information, so the libraries hold no
# paths of the machine they were built on.
configure_options=(
    --host=none
    --disable-assembly
    --enable-static
    --disable-shared
    CFLAGS=-O2
)

host_arch=$(dpkg --print-architecture)
gmp_version=$(dpkg-query -W -f='${source:Version}' "libgmp-dev:$host_arch")
mpfr_version=$(dpkg-query -W -f='${source:Version}' "libmpfr-dev:$host_arch")

apt_dir=$cache/apt
gmp_dsc=$("$here/fetch-source-package.sh" "$apt_dir" gmp "$gmp_version")
mpfr_dsc=$("$here/fetch-source-package.sh" "$apt_dir" mpfr4 "$mpfr_version")

key=$( { sha256sum < "$gmp_dsc"; sha256sum < "$mpfr_dsc"; printf '%s\n' "${configure_options[@]}"; } \
       | sha256sum | cut -c1-16)
prefix=$cache/gmp-${gmp_version#*:}-mpfr-${mpfr_version#*:}-$key

if [ -f "$prefix/.complete" ]; then
    say "using the cached GMP and MPFR in $prefix"
    echo "$prefix"
    exit 0
fi

say "building GMP $gmp_version and MPFR $mpfr_version for WebAssembly into $prefix"
start=$SECONDS
work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
dpkg-source --no-copy -x "$gmp_dsc" "$work/gmp" >&2
dpkg-source --no-copy -x "$mpfr_dsc" "$work/mpfr" >&2

# Debian's +dfsg GMP source leaves out the manual, whose folder configure
# still writes a Makefile for: a stub that makes nothing.
if [ ! -f "$work/gmp/doc/Makefile.in" ]; then
    mkdir -p "$work/gmp/doc"
    printf 'all:\n.DEFAULT:\n\t@:\n' > "$work/gmp/doc/Makefile.in"
fi

(cd "$work/gmp" && emconfigure ./configure --prefix="$prefix" "${configure_options[@]}" \
    && emmake make -j"$jobs" && emmake make install) >&2
(cd "$work/mpfr" && emconfigure ./configure --prefix="$prefix" --with-gmp="$prefix" "${configure_options[@]}" \
    && emmake make -j"$jobs" && emmake make install) >&2
rm -rf "$work"
touch "$prefix/.complete"
say "built GMP and MPFR for WebAssembly in $((SECONDS - start)) s"
echo "$prefix"
