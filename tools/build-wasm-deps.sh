#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds MPFR as a static WebAssembly library with Emscripten, from Debian's
# own source package of the host's libmpfr-dev, on GMP's one-file mini-gmp
# (from Debian's source package of the host's libgmp-dev) instead of the
# whole GMP: MPFR rounds correctly whatever integer layer is below it, and
# the solver's 64-bit numbers are a limb or two, where GMP's fast algorithms
# never start. The library goes into a cache folder outside the work tree,
# named by the sources' hashes and by the configure line, so it is built
# again only when either changes; otherwise this script only prints where it
# is.
#
#   tools/build-wasm-deps.sh CACHE_DIR
#
# The last line it prints is the install prefix (include/ with mpfr.h and
# mini-gmp.h, lib/ with libmpfr.a, which holds mini-gmp). Everything else
# goes to stderr. A program compiled against it defines MPFR_USE_MINI_GMP
# (cmake/ExtendedArithmetic.cmake does, given MPFR_MINI_GMP=ON).
set -euo pipefail

cache=$1
jobs=$(nproc)
here=$(cd "$(dirname "$0")" && pwd)

say() { echo "wasm-deps: $*" >&2; }

# Portable C without assembly, static only: the browser loads one module.
# Built for size (-Os): the page's WebAssembly is then 84 KB instead of
# 92 KB (32 KB instead of 34 KB with brotli), and the solver's few dozen
# operations per Lösen take no noticeable time either way. No debug
# information, so the libraries hold no paths of the machine they were
# built on.
configure_options=(
    --host=none
    --disable-assembly
    --enable-static
    --disable-shared
    CFLAGS=-Os
)

# One build at a time per cache: a second run (CI builds the caches in the
# background while other checks run) waits here, then finds the finished
# build.
mkdir -p "$cache"
exec 9> "$cache/.lock"
flock 9

host_arch=$(dpkg --print-architecture)
gmp_version=$(dpkg-query -W -f='${source:Version}' "libgmp-dev:$host_arch")
mpfr_version=$(dpkg-query -W -f='${source:Version}' "libmpfr-dev:$host_arch")

apt_dir=$cache/apt
gmp_dsc=$("$here/fetch-source-package.sh" "$apt_dir" gmp "$gmp_version")
mpfr_dsc=$("$here/fetch-source-package.sh" "$apt_dir" mpfr4 "$mpfr_version")

key=$( { sha256sum < "$gmp_dsc"; sha256sum < "$mpfr_dsc"; printf '%s\n' --with-mini-gmp "${configure_options[@]}"; } \
       | sha256sum | cut -c1-16)
prefix=$cache/mpfr-${mpfr_version#*:}-mini-gmp-${gmp_version#*:}-$key

if [ -f "$prefix/.complete" ]; then
    say "using the cached MPFR in $prefix"
    echo "$prefix"
    exit 0
fi

say "building MPFR $mpfr_version on mini-gmp of GMP $gmp_version for WebAssembly into $prefix"
start=$SECONDS
work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
dpkg-source --no-copy -x "$gmp_dsc" "$work/gmp" >&2
dpkg-source --no-copy -x "$mpfr_dsc" "$work/mpfr" >&2

(cd "$work/mpfr" && emconfigure ./configure --prefix="$prefix" --with-mini-gmp="$work/gmp/mini-gmp" \
        "${configure_options[@]}" \
    && emmake make -j"$jobs" && emmake make install) >&2

# mpfr.h takes two things from GMP's header that mini-gmp.h lacks: the
# number of bits in a limb (mini-gmp has no nails, so it is the limb's size;
# MPFR's configure has found it) and the type of GMP's random state, in the
# declarations of MPFR's random functions (mini-gmp has none; MPFR's
# doc/mini-gmp gives this stand-in). The installed mini-gmp.h gets both.
numb_bits=$(sed -n 's/.*-DGMP_NUMB_BITS=\([0-9][0-9]*\).*/\1/p' "$work/mpfr/Makefile" | head -n1)
[ -n "$numb_bits" ] || { say "MPFR's configure did not tell the bits of a limb"; exit 1; }
cat >> "$prefix/include/mini-gmp.h" <<HEADER

/* For programs that include mpfr.h with MPFR_USE_MINI_GMP. */
#ifndef GMP_NUMB_BITS
#define GMP_NUMB_BITS $numb_bits
#endif
typedef long int gmp_randstate_t[1];
HEADER
rm -rf "$work"
touch "$prefix/.complete"
say "built MPFR on mini-gmp for WebAssembly in $((SECONDS - start)) s"
echo "$prefix"
