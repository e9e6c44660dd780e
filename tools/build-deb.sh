#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages of the checked-out commit from debian/, as a
# distribution builds them: the orig tarball, made from git so that every
# run gives the same bytes, the source package (.dsc, .debian.tar.xz), and
# with dpkg-buildpackage the binary package of the build machine (its
# tests run in dh_auto_test) and, for each architecture named after the
# folder, one cross-built with the cross and nocheck profiles.
#   tools/build-deb.sh [--source-only] OUT_DIR [HOST_ARCH...]
# The upstream version is debian/changelog's and must be the project's
# (CMakeLists.txt), the maintainer the project's publisher. Changes not
# yet committed are not built.
set -euo pipefail

source_only=
if [ "${1:-}" = --source-only ]; then
    source_only=1
    shift
fi
out=$(realpath -m "$1")
shift
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-2}
commit=$(git -C "$root" rev-parse HEAD)

version=$(git -C "$root" show "$commit:debian/changelog" | dpkg-parsechangelog -l- -SVersion)
upstream=${version%-*}
project_version=$(git -C "$root" show "$commit:CMakeLists.txt" |
    sed -n 's/^project(quadratik VERSION \([^ ]*\) .*/\1/p')
[ "$upstream" = "$project_version" ] || {
    echo "build-deb: debian/changelog is at $version, the project at $project_version" >&2
    exit 1
}
publisher=$(git -C "$root" show "$commit:CMakeLists.txt" |
    sed -n 's/^set(QUADRATIK_PUBLISHER "\(.*\)")$/\1/p')
git -C "$root" show "$commit:debian/control" | grep -q "^Maintainer: $publisher <" || {
    echo "build-deb: debian/control's Maintainer is not the publisher '$publisher'" >&2
    exit 1
}
[ -z "$(git -C "$root" status --porcelain --untracked-files=no)" ] ||
    echo "build-deb: note: changes not committed are not part of the packages"

rm -rf "$out"
mkdir -p "$out"
# The orig tarball is the upstream tree without debian/: git dates every
# member with the commit's time and orders them by name, and xz on one
# thread compresses the same way on every machine.
git -C "$root" archive --format=tar --prefix="quadratik-$upstream/" "$commit" -- . ':(exclude)debian' |
    xz -6 -T1 > "$out/quadratik_$upstream.orig.tar.xz"
git -C "$root" archive --format=tar --prefix="quadratik-$upstream/" "$commit" | tar -x -C "$out"
cd "$out/quadratik-$upstream"

# The source package alone is for a build elsewhere (reprotest, a clean
# chroot), which checks the build dependencies itself; a package being
# installed beside this build at that moment (check-deb's autopkgtest)
# leaves its triggers pending, and dpkg-checkbuilddeps would count their
# packages as missing.
if [ -n "$source_only" ]; then
    dpkg-buildpackage --build=source --no-sign --no-check-builddeps
    exit 0
fi
dpkg-buildpackage --build=full --no-sign -j"$jobs"
for arch in "$@"; do
    dpkg-buildpackage --build=any --no-sign -j"$jobs" --host-arch="$arch" --build-profiles=cross,nocheck
done
for file in "$out"/quadratik*; do
    [ -f "$file" ] && echo "build-deb: $(basename "$file") ($(stat -c %s "$file") bytes)"
done
