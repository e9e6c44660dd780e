#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command (a Qt test) in a private accessibility session, where Qt's
# accessibility is active and so sends its events.
#   in-atspi-session.sh COMMAND [ARGUMENTS...]
set -euo pipefail
. "$(dirname "$0")/atspi-session.sh"
status=0
"$@" || status=$?
exit "$status"
