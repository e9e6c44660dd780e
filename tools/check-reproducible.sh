#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the checked-out commit twice, one build after the other, each from
# a fresh copy of its files (dated the time of copying) in a differently
# named folder, and compares every file that is handed out for Windows:
# quadratik.exe, the setup, every MSI and the portable zip. It prints both
# SHA-256 sums of each file side by side and fails when any file differs,
# after showing where. (The Debian package is built twice by Debian's
# reprotest, tools/reprotest-deb.sh.)
#   tools/check-reproducible.sh WORK_DIR QT_WINDOWS_PREFIX
# Both builds are release builds of only what is handed out, without tests
# and developer tools. The build date is the commit's (SOURCE_DATE_EPOCH), as in
# every build from a git checkout. Changes not yet committed are not built.
set -euo pipefail

work=$(realpath -m "$1")
qt_windows=$2
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-2}

commit=$(git -C "$root" rev-parse HEAD)
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
[ -z "$(git -C "$root" status --porcelain --untracked-files=no)" ] ||
    echo "check-reproducible: note: changes not committed are not part of the builds"
echo "check-reproducible: commit $commit, build date $(date -u -d "@$SOURCE_DATE_EPOCH" '+%F %T') UTC"

rm -rf "$work"
mkdir -p "$work"

# build_once FOLDER: the source copy and the Windows build, and the files
# handed out gathered in FOLDER/out.
build_once() {
    local dir=$work/$1 start=$SECONDS
    mkdir -p "$dir/source" "$dir/out"
    git -C "$root" archive --format=tar "$commit" | tar -x -m -C "$dir/source"
    echo "check-reproducible: building in $dir"
    cmake -S "$dir/source" -B "$dir/windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$dir/source/cmake/toolchains/x86_64-w64-mingw32.cmake" \
        -DQUADRATIK_QT_WINDOWS="$qt_windows" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DBUILD_TESTING=OFF -DQUADRATIK_BUILD_BENCHMARKS=OFF > "$dir/windows.log"
    cmake --build "$dir/windows" -j"$jobs" --target installer msi portable-zip >> "$dir/windows.log"
    local file
    for file in "$dir/windows/bin/quadratik.exe" "$dir/windows"/quadratik-*.exe \
                "$dir/windows"/quadratik-*.msi "$dir/windows"/quadratik-*.zip; do
        [ ! -e "$file" ] || cp "$file" "$dir/out/"
    done
    echo "check-reproducible: built in $dir in $((SECONDS - start)) s"
}

# Where two files differ: for archives the entries that differ, for
# programs the sections that hold the first differing bytes.
show_difference() {
    local a=$1 b=$2 name
    name=$(basename "$a")
    echo "--- where $name differs"
    case $name in
        *.zip)
            diff <(unzip -Zl "$a" | sed 1,2d) <(unzip -Zl "$b" | sed 1,2d) || true
            for entry in $(unzip -Z1 "$a"); do
                cmp -s <(unzip -p "$a" "$entry") <(unzip -p "$b" "$entry") || echo "entry $entry differs"
            done ;;
    esac
    echo "   first differing bytes (offset, octal values):"
    cmp -l "$a" "$b" 2>&1 | head -n 8 | while read -r offset byte_a byte_b; do
        if [[ $offset =~ ^[0-9]+$ ]]; then
            printf '     0x%x: %s / %s\n' "$((offset - 1))" "$byte_a" "$byte_b"
        fi
    done || true
    if [[ $name == *.exe ]]; then
        echo "   sections (name, file offset, size):"
        x86_64-w64-mingw32-objdump -h "$a" | awk '/^ +[0-9]+ /{print "     " $2 " " $6 " " $3}'
    fi
    strings -a "$a" | grep -E '/(root|work|tmp|home)/' | head -n 5 | sed 's/^/   path: /' || true
}

build_once first
build_once second-build-elsewhere

status=0
printf '%-32s  %-64s  %-64s\n' file "first build (SHA-256)" "second build (SHA-256)"
for file in "$work/first/out"/* "$work/second-build-elsewhere/out"/*; do
    basename "$file"
done | sort -u | while read -r name; do
    a=$work/first/out/$name
    b=$work/second-build-elsewhere/out/$name
    sum_a=$( [ -e "$a" ] && sha256sum "$a" | cut -d' ' -f1 || echo missing)
    sum_b=$( [ -e "$b" ] && sha256sum "$b" | cut -d' ' -f1 || echo missing)
    mark=same
    [ "$sum_a" = "$sum_b" ] || mark=DIFFERENT
    printf '%-32s  %-64s  %-64s  %s\n' "$name" "$sum_a" "$sum_b" "$mark"
done | tee "$work/sums.txt"

while read -r name sum_a sum_b mark; do
    [ "$mark" = same ] && continue
    status=1
    [ "$sum_a" = missing ] || [ "$sum_b" = missing ] || \
        show_difference "$work/first/out/$name" "$work/second-build-elsewhere/out/$name"
done < "$work/sums.txt"

# The program may not name a folder of the machine that built it.
for program in "$work/first/out/quadratik.exe"; do
    paths=$(strings -a "$program" | grep -E '/(root|work|tmp|home)/' || true)
    if [ -n "$paths" ]; then
        echo "check-reproducible: ${program#"$work"/} names folders of the build machine:"
        echo "$paths" | head -n 10
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "check-reproducible: both builds gave the same bytes" ||
    echo "check-reproducible: FAILED, the builds differ"
exit "$status"
