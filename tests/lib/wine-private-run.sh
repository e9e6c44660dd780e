#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one Windows program under Wine in a copy of the prepared prefix
# (WINEPREFIX) of its own, for a test whose Wine runs under a locale other
# than its neighbours': a Wine process that starts under another locale than
# the one in the prefix's registry writes its own there (the decimal symbol
# among it), so two tests of different locales in one prefix at once read
# each other's.
#   wine-private-run.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/wine-private-prefix.sh"
trap stop_private_prefix EXIT
wine "$@"
