#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The metainfo file on its own, then the installed tree as a software centre
# reads it, which also finds the menu entry the metainfo launches. Both fail
# on any remark above pedantic (a missing content rating is only an "info");
# nothing is fetched from the network.
#   validate-metainfo.sh PREFIX APP_ID
set -euo pipefail
prefix=$1 id=$2
command -v appstreamcli >/dev/null ||
    { echo "appstreamcli is missing (Debian package appstream)"; exit 1; }
appstreamcli validate --no-net --strict --explain "$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net --strict --explain "$prefix"
