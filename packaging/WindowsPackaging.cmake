# SPDX-License-Identifier: MIT
# The three ways the Windows program is handed out, each a target of its own
# that takes the built quadratik.exe (statically linked, one file):
#   installer     quadratik-<version>-setup.exe, made by NSIS from
#                 packaging/windows/quadratik.nsi
#   msi           quadratik-<version>-x64.msi, made by wixl from
#                 packaging/windows/quadratik.wxs, for central deployment
#   portable-zip  quadratik-<version>-portable.zip: a folder Quadratik/ with
#                 quadratik.exe, LIESMICH.txt, LICENSE.txt and DRITTANBIETER.txt
# All land in the top of the build folder and are part of every build, so
# that the tests under Wine find them. Each carries DRITTANBIETER.txt, the
# notices of everything linked into quadratik.exe. All are the same bytes
# from every build of the same source (cmake/Reproducible.cmake); with a
# certificate the setup, its uninstaller and the MSI are signed
# (cmake/Signing.cmake). Included by cmake/platform/Windows.cmake; the
# publisher and the web pages shown under "Apps & features" are the
# top-level CMakeLists.txt's QUADRATIK_PUBLISHER and the project's
# homepage, with its issue tracker as the page for help.
#
# One Quadratik per machine: the MSI takes the place of an installation by
# the setup, which it finds by the setup's entry, and the setup does not
# install over the MSI, which it finds by the MSI's upgrade code.

find_program(MAKENSIS makensis REQUIRED)
find_program(PYTHON3 python3 REQUIRED)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH windows_source_root)
set(windows_packaging_source ${CMAKE_CURRENT_LIST_DIR}/windows)
set(windows_packaging_binary ${CMAKE_BINARY_DIR}/packaging/windows)
set(windows_icon ${windows_source_root}/resources/icon/quadratik.ico)
set(windows_license ${windows_packaging_binary}/LICENSE.txt)
set(windows_readme ${windows_packaging_binary}/LIESMICH.txt)
set(windows_about_url ${PROJECT_HOMEPAGE_URL})
set(windows_help_url ${PROJECT_HOMEPAGE_URL}/issues)
# The same for every version of the MSI, so that a newer one replaces an
# older one; admins detect the installed product by it.
set(windows_msi_upgrade_code B29AB5E3-B316-43BC-871E-A6EE743B68FA)
# Where the entries under "Apps & features" are (below HKLM for all users,
# HKCU for one), the setup's entry there and its uninstaller.
set(windows_uninstall_root "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")
set(windows_uninstall_key "${windows_uninstall_root}\\Quadratik")
set(windows_uninstaller uninstall.exe)

# The texts get Windows line ends, so that every Windows editor shows their
# lines. The read-me template's leading comment lines are for this source
# tree only.
configure_file(${windows_source_root}/LICENSE ${windows_license}
               @ONLY NEWLINE_STYLE CRLF)
file(READ ${windows_packaging_source}/LIESMICH.txt.in windows_readme_text)
string(REGEX REPLACE "^(#[^\n]*\n)+" "" windows_readme_text "${windows_readme_text}")
file(CONFIGURE OUTPUT ${windows_readme} CONTENT "${windows_readme_text}"
     @ONLY NEWLINE_STYLE CRLF)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${windows_packaging_source}/LIESMICH.txt.in)

# The notices follow what the linker really pulled into quadratik.exe, read
# from its map file (which leaves the program's bytes as they are), and
# Qt's attribution files in the source kept beside the Qt it links.
# The generator is the package third_party_notices, run without writing
# its bytecode into the source tree.
set(windows_link_map ${windows_packaging_binary}/quadratik.map)
set(windows_notices ${windows_packaging_binary}/DRITTANBIETER.txt)
file(GLOB windows_notices_generator CONFIGURE_DEPENDS
     ${windows_packaging_source}/third_party_notices/*.py
     ${windows_packaging_source}/third_party_notices/*.in)
target_link_options(quadratik PRIVATE LINKER:-Map=${windows_link_map})
add_custom_command(OUTPUT ${windows_notices}
    COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${windows_packaging_source}
            ${PYTHON3} -B -m third_party_notices
            --map ${windows_link_map} --qt-prefix ${QUADRATIK_QT_WINDOWS}
            --qt-share ${QUADRATIK_QT_WINDOWS}/share/quadratik --output ${windows_notices}
    DEPENDS quadratik ${windows_notices_generator}
    COMMENT "Writing the licence notices DRITTANBIETER.txt"
    VERBATIM)
add_custom_target(notices ALL DEPENDS ${windows_notices})

# quadratik_windows_installer(<setup.exe> <version> <quadratik.exe> [SIGN_WITH <script>]),
# quadratik_windows_msi(<package.msi> <version> <quadratik.exe> [SIGN_WITH <script>]) and
# quadratik_windows_zip(<archive.zip> <quadratik.exe>): the packages of a
# program; the tests make them of older versions and of signed copies too.
# The installer and the MSI are signed (the setup's uninstaller inside it as
# well) with the build's certificate, or, given SIGN_WITH, by that script
# (packaging/windows/sign-file.sh.in configured with another certificate).
function(windows_package_signing sign_with output)
    if(sign_with)
        set(sign_commands COMMAND ${sign_with} ${output})
        set(nsis_options -DSIGN_FILE=${sign_with})
    else()
        quadratik_sign_commands(sign_commands ${output})
        set(nsis_options ${QUADRATIK_SIGN_NSIS_OPTIONS})
        set(sign_with ${QUADRATIK_SIGN_FILE})
    endif()
    set(sign_commands ${sign_commands} PARENT_SCOPE)
    set(nsis_options ${nsis_options} PARENT_SCOPE)
    set(sign_script ${sign_with} PARENT_SCOPE)
endfunction()

function(quadratik_windows_installer output version exe)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "SIGN_WITH" "")
    windows_package_signing("${arg_SIGN_WITH}" ${output})
    add_custom_command(OUTPUT ${output}
        COMMAND ${MAKENSIS} -V2 -WX -INPUTCHARSET UTF8
                -DVERSION=${version} -DPUBLISHER=${QUADRATIK_PUBLISHER}
                -DURL=${windows_about_url} -DHELP_URL=${windows_help_url}
                -DMSI_UPGRADE_CODE=${windows_msi_upgrade_code}
                -DUNINSTALL_KEY=${windows_uninstall_key} -DUNINSTALLER_NAME=${windows_uninstaller}
                -DEXE=${exe}
                -DICON=${windows_icon}
                -DLICENSE=${windows_license}
                -DNOTICES=${windows_notices}
                -DOUTFILE=${output}
                ${nsis_options}
                ${windows_packaging_source}/quadratik.nsi
        ${sign_commands}
        DEPENDS ${exe} ${windows_packaging_source}/quadratik.nsi ${windows_icon} ${windows_license}
                ${windows_notices} ${sign_script}
        COMMENT "Building the installer ${output}"
        VERBATIM)
endfunction()
function(quadratik_windows_msi output version exe)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "SIGN_WITH" "")
    windows_package_signing("${arg_SIGN_WITH}" ${output})
    add_custom_command(OUTPUT ${output}
        COMMAND ${PYTHON3} ${windows_packaging_source}/build-msi.py
                --wxs ${windows_packaging_source}/quadratik.wxs
                --version ${version} --publisher ${QUADRATIK_PUBLISHER}
                --upgrade-code ${windows_msi_upgrade_code}
                --about-url ${windows_about_url} --help-url ${windows_help_url}
                --uninstall-root ${windows_uninstall_root}
                --setup-uninstall-key ${windows_uninstall_key} --setup-uninstaller ${windows_uninstaller}
                --exe ${exe}
                --license ${windows_license} --notices ${windows_notices}
                --icon ${windows_icon} --output ${output}
        ${sign_commands}
        DEPENDS ${exe} ${windows_packaging_source}/quadratik.wxs ${windows_packaging_source}/build-msi.py
                ${windows_icon} ${windows_license} ${windows_notices} ${sign_script}
        COMMENT "Building the Windows Installer package ${output}"
        VERBATIM)
endfunction()
function(quadratik_windows_zip output exe)
    add_custom_command(OUTPUT ${output}
        COMMAND ${windows_packaging_source}/pack-zip.py ${output} Quadratik ${QUADRATIK_SOURCE_DATE_EPOCH}
                ${exe} ${windows_readme} ${windows_license} ${windows_notices}
        DEPENDS ${exe} ${windows_readme} ${windows_license} ${windows_notices}
                ${windows_packaging_source}/pack-zip.py
        COMMENT "Packing ${output}"
        VERBATIM)
endfunction()

set(windows_setup ${CMAKE_BINARY_DIR}/quadratik-${PROJECT_VERSION}-setup.exe)
quadratik_windows_installer(${windows_setup} ${PROJECT_VERSION} $<TARGET_FILE:quadratik>)
add_custom_target(installer ALL DEPENDS ${windows_setup})
set(windows_msi ${CMAKE_BINARY_DIR}/quadratik-${PROJECT_VERSION}-x64.msi)
quadratik_windows_msi(${windows_msi} ${PROJECT_VERSION} $<TARGET_FILE:quadratik>)
add_custom_target(msi ALL DEPENDS ${windows_msi})
set(windows_zip ${CMAKE_BINARY_DIR}/quadratik-${PROJECT_VERSION}-portable.zip)
quadratik_windows_zip(${windows_zip} $<TARGET_FILE:quadratik>)
add_custom_target(portable-zip ALL DEPENDS ${windows_zip})
