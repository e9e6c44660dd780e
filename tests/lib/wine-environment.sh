# SPDX-License-Identifier: MIT
# Sourced by everything that runs Windows programs for the tests and the
# pictures: Wine without its debug output, and without the Mono and Gecko
# installers that a new prefix would otherwise offer. A script that needs
# more overrides appends them to WINEDLLOVERRIDES after ";".
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
