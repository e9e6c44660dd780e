# SPDX-License-Identifier: MIT
# The two ways the Windows program is handed out, each a target of its own
# that takes the built quadratik.exe (statically linked, one file):
#   installer     quadratik-<version>-setup.exe, made by NSIS from
#                 packaging/windows/quadratik.nsi
#   portable-zip  quadratik-<version>-portable.zip: a folder Quadratik/ with
#                 quadratik.exe, LIESMICH.txt and LICENSE.txt
# Both land in the top of the build folder and are part of every build, so
# that the tests under Wine find them. Both are the same bytes from every
# build of the same source (cmake/Reproducible.cmake); with a certificate
# the setup and its uninstaller are signed (cmake/Signing.cmake). Included
# from the top-level CMakeLists.txt when the window is built for Windows.

find_program(MAKENSIS makensis REQUIRED)

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH windows_source_root)
set(windows_packaging_source ${CMAKE_CURRENT_LIST_DIR}/windows)
set(windows_packaging_binary ${CMAKE_BINARY_DIR}/packaging/windows)
set(windows_icon ${windows_source_root}/resources/icon/quadratik.ico)
set(windows_license ${windows_packaging_binary}/LICENSE.txt)
set(windows_readme ${windows_packaging_binary}/LIESMICH.txt)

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

set(windows_setup ${CMAKE_BINARY_DIR}/quadratik-${PROJECT_VERSION}-setup.exe)
quadratik_sign_commands(sign_setup ${windows_setup})
add_custom_command(OUTPUT ${windows_setup}
    COMMAND ${MAKENSIS} -V2 -WX -INPUTCHARSET UTF8
            -DVERSION=${PROJECT_VERSION}
            -DEXE=$<TARGET_FILE:quadratik>
            -DICON=${windows_icon}
            -DLICENSE=${windows_license}
            -DOUTFILE=${windows_setup}
            ${QUADRATIK_SIGN_NSIS_OPTIONS}
            ${windows_packaging_source}/quadratik.nsi
    ${sign_setup}
    DEPENDS quadratik ${windows_packaging_source}/quadratik.nsi ${windows_icon} ${windows_license}
            ${QUADRATIK_SIGN_FILE}
    COMMENT "Building the installer quadratik-${PROJECT_VERSION}-setup.exe"
    VERBATIM)
add_custom_target(installer ALL DEPENDS ${windows_setup})

set(windows_zip ${CMAKE_BINARY_DIR}/quadratik-${PROJECT_VERSION}-portable.zip)
add_custom_command(OUTPUT ${windows_zip}
    COMMAND ${windows_packaging_source}/pack-zip.py ${windows_zip} Quadratik ${QUADRATIK_SOURCE_DATE_EPOCH}
            $<TARGET_FILE:quadratik> ${windows_readme} ${windows_license}
    DEPENDS quadratik ${windows_readme} ${windows_license} ${windows_packaging_source}/pack-zip.py
    COMMENT "Packing quadratik-${PROJECT_VERSION}-portable.zip"
    VERBATIM)
add_custom_target(portable-zip ALL DEPENDS ${windows_zip})
