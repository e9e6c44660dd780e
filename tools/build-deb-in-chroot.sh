#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the source package of the checked-out commit (tools/build-deb.sh)
# with sbuild in a clean Debian 12 chroot, as a distribution's build daemon
# does: the chroot holds only Debian's essential and build-essential
# packages, and each build installs debian/control's Build-Depends into a
# throwaway copy of it (an overlay that schroot drops afterwards), so a
# build dependency missing from debian/control fails the build or its
# tests, which dh_auto_test runs there.
#   tools/build-deb-in-chroot.sh WORK_DIR CHROOT_DIR
# The chroot is made once by sbuild-createchroot (debootstrap, from the
# mirror in /etc/apt) into CHROOT_DIR, a cache outside the work tree, and
# registered with schroot; later runs find it there. A second caller
# waits for the first.
set -euo pipefail
work=$(realpath -m "$1")
chroot_dir=$(realpath -m "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-2}
suite=bookworm
arch=$(dpkg --print-architecture)
# schroot knows chroots by name, for the whole machine: the name carries the
# chroot's folder, so that two caches (two users, or runs with their own
# HOME) never take each other's.
prefix=quadratik-$suite-$(printf '%s' "$chroot_dir" | sha256sum | cut -c1-8)
name=$prefix-$arch-sbuild
mirror=$(sed -n 's/^URIs: \(http[^ ]*\/debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
mirror=${mirror:-http://deb.debian.org/debian}

mkdir -p "$(dirname "$chroot_dir")"
exec 8> "$chroot_dir.lock"
flock 8
if [ ! -e "$chroot_dir/.complete" ] || ! schroot --list 2>/dev/null | grep -qx "chroot:$name"; then
    start=$SECONDS
    rm -rf "$chroot_dir"
    rm -f /etc/schroot/chroot.d/"$name"-*
    echo "build-deb-in-chroot: making the $suite chroot in $chroot_dir from $mirror"
    sbuild-createchroot --chroot-prefix="$prefix" --arch="$arch" \
        "$suite" "$chroot_dir" "$mirror" > "$chroot_dir.log" 2>&1 ||
        { tail -n 40 "$chroot_dir.log"; exit 1; }
    touch "$chroot_dir/.complete"
    echo "build-deb-in-chroot: the chroot took $((SECONDS - start)) s"
fi
flock -u 8

JOBS=$jobs "$root/tools/build-deb.sh" --source-only "$work" > "$work.source.log" 2>&1 ||
    { cat "$work.source.log"; exit 1; }
mv "$work.source.log" "$work/source.log"
cd "$work"
status=0
sbuild --chroot="$name" --dist="$suite" --arch="$arch" --arch-any --no-arch-all \
    --no-run-lintian --no-run-piuparts --no-run-autopkgtest --jobs="$jobs" \
    --build-dir="$work" quadratik_*.dsc > "$work/sbuild.out" 2>&1 || status=$?
# sbuild's summary from its log: what it installed, the tests' result, its
# times and its verdict.
log=$(ls "$work"/quadratik_*_"$arch".build 2>/dev/null | head -n1)
[ -n "$log" ] || log=$work/sbuild.out
grep -E 'newly installed|tests passed|tests failed|^(Status|Build-Time|Install-Time|Package-Time|Build-Space):' "$log" || true
if [ "$status" -ne 0 ]; then
    echo "build-deb-in-chroot: FAILED (the whole log: $log)"
    tail -n 80 "$log"
    exit "$status"
fi
ls "$work"/*.deb
echo "build-deb-in-chroot: built in a clean $suite chroot"
