# SPDX-License-Identifier: MIT
# Sourced by the tests of the Windows packages: what the setup, the MSI and
# the portable zip put on a Windows machine, named as packaging/ names it
# (the setup's entry and uninstaller in WindowsPackaging.cmake, the rest in
# packaging/windows/), and the version a package's file name carries.
readonly FOLDER_NAME=Quadratik
readonly LICENSE_NAME=LICENSE.txt
readonly NOTICES_NAME=DRITTANBIETER.txt
readonly UNINSTALLER_NAME=uninstall.exe
readonly SHORTCUT_NAME=Quadratik.lnk
readonly NOTICES_SHORTCUT_NAME="Quadratik - Lizenzen.lnk"
readonly UNINSTALL_KEY='Software\Microsoft\Windows\CurrentVersion\Uninstall\Quadratik'
readonly INSTALLER_TITLE="Installation von Quadratik"
readonly UNINSTALLER_TITLE="Deinstallation von Quadratik"

# package_version FILE: the version in the name of a setup, an MSI or a
# portable zip (quadratik-1.0.0-setup.exe, quadratik-1.0.0-x64.msi,
# quadratik-1.0.0-portable.zip); fails on any other name.
package_version() {
    local version
    version=$(basename "$1" | sed -n 's/^quadratik-\(.*\)-\(setup\.exe\|x64\.msi\|portable\.zip\)$/\1/p')
    [ -n "$version" ] || { echo "cannot read the version from the name $(basename "$1")" >&2; return 1; }
    echo "$version"
}
