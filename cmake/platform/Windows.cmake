# SPDX-License-Identifier: MIT
# What a Windows build adds to the program (chosen by the top-level
# CMakeLists.txt after the target system's name): its resources, that is
# the icon Explorer and the taskbar show, the version information with a
# German file description, and the manifest.

# quadratik_platform_program(<target>): the resources, compiled by windres.
function(quadratik_platform_program target)
    set(QUADRATIK_ICON ${PROJECT_SOURCE_DIR}/resources/icon/quadratik.ico)
    set(QUADRATIK_MANIFEST ${PROJECT_SOURCE_DIR}/app/windows/quadratik.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/app/windows/quadratik.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/quadratik.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/quadratik.rc)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/quadratik.rc APPEND PROPERTY
                 OBJECT_DEPENDS ${QUADRATIK_ICON} ${QUADRATIK_MANIFEST})
endfunction()

# quadratik_platform_startup(<target>): the desktop is always there; the
# display check links nothing.
function(quadratik_platform_startup target)
endfunction()
