#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Wine prefix WINEPREFIX for the Windows tests, once: a new prefix
# without the Mono and Gecko installers, in which the faces a Windows
# machine has stand in as the metric-compatible Liberation faces of the
# Linux system (Wine brings its own "MS Sans Serif" and "Tahoma").
#   WINEPREFIX=... prepare-wine-prefix.sh
set -euo pipefail
: "${WINEPREFIX:?names the prefix to prepare}"
. "$(dirname "$0")/wine-environment.sh"
unset DISPLAY WAYLAND_DISPLAY

if [ ! -f "$WINEPREFIX/.quadratik-ready" ]; then
    wineboot --init
    for face in "Courier New|Liberation Mono" "Times New Roman|Liberation Serif"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%|*}" /t REG_SZ \
            /d "${face#*|}" /f >/dev/null
    done
    wineserver --wait
    touch "$WINEPREFIX/.quadratik-ready"
fi
