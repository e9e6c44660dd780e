#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package of the checked-out commit twice with Debian's
# reprotest, from the source package tools/build-deb.sh makes: a control
# build, and a second build that varies everything reprotest can vary on
# this machine. The .deb files must be the same bit for bit; their SHA-256
# sums from both builds are printed side by side.
#   tools/reprotest-deb.sh WORK_DIR
# Varied: the environment's variables, the build folder's path, the order
# in which the file system lists a folder (disorderfs), HOME, the locale,
# PATH, the time zone, the umask, the clock (faketime, months ahead), the
# kernel's reported version and machine (setarch), the number of
# processors and the host and domain name.
# Not varied: the user and group, which needs a second user account set up
# for reprotest (user_group.available) that a build machine does not have;
# and address space randomisation, under which Debian 12's GCC (12.2)
# writes other location lists into the debugging information of one
# function (seen in platform/accessibility/displayaccessible.cpp: the same
# machine code, but the variable tracking orders its work by addresses), so
# that the program's build ID differs although its code does not.
# The tests are left out of both builds (nocheck): they change nothing in
# the package, and dh_auto_test runs them in `make deb`.
set -euo pipefail
work=$(realpath -m "$1")
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-2}
variations=+all,-user_group,-aslr

JOBS=$jobs "$root/tools/build-deb.sh" --source-only "$work" > "$work.source.log" 2>&1 ||
    { cat "$work.source.log"; exit 1; }
mv "$work.source.log" "$work/source.log"
cd "$work"
source_dir=$(find . -maxdepth 1 -mindepth 1 -type d -name 'quadratik-*')
echo "reprotest-deb: variations $variations"
status=0
# Each build writes the sums of its packages beside the log, under the
# name of its build folder (reprotest keeps the second build's files only
# when they differ). The build dependencies were checked by `make
# deps-deb`; the builds do not check them again, since check-deb's
# autopkgtest, installing the package beside them, leaves the triggers of
# packages such as desktop-file-utils pending for a moment, which
# dpkg-checkbuilddeps counts as missing.
reprotest --verbosity 1 --store-dir="$work/store" --variations="$variations" --min-cpus="$jobs" \
    --build-command="DEB_BUILD_OPTIONS='nocheck parallel=$jobs' dpkg-buildpackage --no-sign --no-check-builddeps --build=binary && sha256sum ../*.deb > $work/sums-\$(basename \$PWD)" \
    "$source_dir" '../*.deb' -- null > "$work/reprotest.log" 2>&1 || status=$?
grep -E '^INFO:reprotest:build "|^INFO:reprotest.build:.* variation|^WARNING' "$work/reprotest.log" || true
tail -n 20 "$work/reprotest.log" | sed -n '/=====/,$p'

control=$work/sums-const_build_path varied=$work/sums-build-experiment-1
printf '%-36s  %-64s  %s\n' file "control build (SHA-256)" "varied build (SHA-256)"
for name in $(sed 's|.*/||' "$control"); do
    printf '%-36s  %-64s  %s\n' "$name" "$(grep "/$name\$" "$control" | cut -d' ' -f1)" \
        "$(grep "/$name\$" "$varied" 2>/dev/null | cut -d' ' -f1 || echo missing)"
done
[ "$status" -eq 0 ] && echo "reprotest-deb: both builds gave the same bytes" ||
    { echo "reprotest-deb: FAILED, the builds differ (the whole log: $work/reprotest.log)"; tail -n 60 "$work/reprotest.log"; }
exit "$status"
