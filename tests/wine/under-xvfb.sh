#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows test program under Wine on the real Windows platform, with
# a private Xvfb as Wine's screen and a copy of the prepared prefix.
#   under-xvfb.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
lib=$(dirname "$0")/../lib
. "$lib/xvfb-session.sh"
. "$lib/wine-private-prefix.sh"
trap 'stop_private_prefix; stop_display_server' EXIT
. "$lib/wine-environment.sh"
status=0
wine "$@" || status=$?
exit "$status"
