# SPDX-License-Identifier: MIT
# Sourced by the tests that show windows under Wine: a copy of the prepared
# prefix (WINEPREFIX) for this test alone. Wine's desktop process belongs to
# a prefix's server and stays on the X display it first found, so tests on
# displays of their own cannot share one. stop_private_prefix ends its Wine
# processes and removes it.
# The prefix's files (some 700 MB, Wine's own DLLs) are linked, not copied;
# the registry, which the test's Wine writes, gets copies of its own.
private_prefix=$(mktemp -d)
cp -al "${WINEPREFIX:?names the prepared prefix}/." "$private_prefix"
for hive in "$private_prefix"/*.reg; do
    cp --remove-destination "$WINEPREFIX/$(basename "$hive")" "$hive"
done
export WINEPREFIX=$private_prefix

stop_private_prefix() {
    wineserver -k 2>/dev/null || true
    rm -rf "$private_prefix"
}
