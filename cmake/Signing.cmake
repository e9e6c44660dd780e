# SPDX-License-Identifier: MIT
# Authenticode signatures for what a school downloads from a Windows build,
# made with osslsigncode when the build is given a code-signing certificate:
#   -DQUADRATIK_SIGN_PKCS12=<file>         the certificate with its chain and
#                                          private key, PKCS#12
#   -DQUADRATIK_SIGN_PASSWORD_FILE=<file>  its password (the file's first line),
#                                          when it has one
#   -DQUADRATIK_SIGN_TIMESTAMP_URL=<url>   an RFC 3161 time-stamping server,
#                                          optional
# Without a certificate nothing is signed and the build is as without this.
# The signatures' signing time is the build's date, so that the same
# certificate gives the same bytes each time; a server's time stamp is the
# time it was asked, which makes every signed build differ.
# quadratik.exe is signed after each link, so that the installers and the
# zip pack the signed program; the packaging rules sign what they make:
#   quadratik_sign_commands(<variable> <file>)  sets <variable> to the
#       COMMAND arguments for add_custom_command that sign <file> in place,
#       or to nothing without a certificate
#   quadratik_sign_after_link(<target>)        signs the target's file
# For example, a rule that makes a package and then signs it:
#   quadratik_sign_commands(sign_package ${package})
#   add_custom_command(OUTPUT ${package} COMMAND <packer> ... ${sign_package} ...)
# QUADRATIK_SIGN_FILE names the script that signs the files it is given,
# QUADRATIK_SIGN_NSIS_OPTIONS passes it to makensis for the uninstaller
# (-DSIGN_FILE=<script>); both are empty without a certificate.

set(QUADRATIK_SIGN_PKCS12 "" CACHE FILEPATH "PKCS#12 file with the code-signing certificate and key")
set(QUADRATIK_SIGN_PASSWORD_FILE "" CACHE FILEPATH "File whose first line is the PKCS#12 password")
set(QUADRATIK_SIGN_TIMESTAMP_URL "" CACHE STRING "RFC 3161 time-stamping server for the signatures")

set(QUADRATIK_SIGN_FILE "")
set(QUADRATIK_SIGN_NSIS_OPTIONS "")
if(QUADRATIK_SIGN_PKCS12)
    find_program(OSSLSIGNCODE osslsigncode REQUIRED)
    foreach(file QUADRATIK_SIGN_PKCS12 QUADRATIK_SIGN_PASSWORD_FILE)
        if(${file})
            file(REAL_PATH ${${file}} ${file} BASE_DIRECTORY ${CMAKE_BINARY_DIR})
            if(NOT EXISTS ${${file}})
                message(FATAL_ERROR "${file}: no such file ${${file}}")
            endif()
        endif()
    endforeach()
    set(QUADRATIK_SIGN_FILE ${CMAKE_BINARY_DIR}/packaging/windows/sign-file.sh)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/../packaging/windows/sign-file.sh.in
                   ${QUADRATIK_SIGN_FILE} @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(QUADRATIK_SIGN_NSIS_OPTIONS -DSIGN_FILE=${QUADRATIK_SIGN_FILE})
endif()

function(quadratik_sign_commands variable file)
    if(QUADRATIK_SIGN_FILE)
        set(${variable} COMMAND ${QUADRATIK_SIGN_FILE} ${file} PARENT_SCOPE)
    else()
        set(${variable} "" PARENT_SCOPE)
    endif()
endfunction()

function(quadratik_sign_after_link target)
    quadratik_sign_commands(commands $<TARGET_FILE:${target}>)
    if(commands)
        add_custom_command(TARGET ${target} POST_BUILD ${commands}
                           COMMENT "Signing $<TARGET_FILE_NAME:${target}>" VERBATIM)
    endif()
endfunction()
