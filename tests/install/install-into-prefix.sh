#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build tree into a fresh, empty prefix, so that files left over
# from an earlier run cannot hide one that is no longer installed.
#   install-into-prefix.sh CMAKE BUILD_DIR CONFIG PREFIX
set -euo pipefail
cmake=$1 build=$2 config=$3 prefix=$4
rm -rf "$prefix"
"$cmake" --install "$build" --config "$config" --prefix "$prefix"
