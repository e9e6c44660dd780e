#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# desktop-file-validate exits 0 on warnings and hints; a menu entry that
# draws any remark at all counts as a failure here.
#   validate-desktop-file.sh FILE
set -uo pipefail
command -v desktop-file-validate >/dev/null ||
    { echo "desktop-file-validate is missing (Debian package desktop-file-utils)"; exit 1; }
output=$(desktop-file-validate "$1" 2>&1)
status=$?
[ -z "$output" ] || echo "$output"
[ "$status" -eq 0 ] && [ -z "$output" ]
