#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows test program under Wine on the real Windows platform, with
# a private Xvfb as Wine's screen and a copy of the prepared prefix.
#   under-xvfb.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
here=$(dirname "$0")
. "$here/../smoke/xvfb-session.sh"
. "$here/private-prefix.sh"
trap 'stop_private_prefix; stop_display_server' EXIT
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
status=0
wine "$@" || status=$?
exit "$status"
