# SPDX-License-Identifier: MIT
# What a Windows build adds to the program (chosen by the top-level
# CMakeLists.txt after the target system's name): its resources, that is
# the icon Explorer and the taskbar show, the version information with a
# German file description, and the manifest.

# Every program of the build in one folder, bin/, as Windows programs are
# handed out: the Makefile and the tests under Wine find them there.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The linker leaves the time of linking out of every program's header, so
# that two builds of the same source give the same bytes.
add_link_options(LINKER:--no-insert-timestamp)

# Authenticode signatures, when the build is given a certificate.
include(${CMAKE_CURRENT_LIST_DIR}/../Signing.cmake)

# quadratik_platform_program(<target>): the resources, compiled by windres;
# stripped in a release build, since what a school downloads is this one
# file, and signed after linking when the build has a certificate. Of Qt's
# plugins only the windows platform is linked: the program draws with its
# own style (on Fusion) and reads only PNG, which Qt Gui reads itself.
function(quadratik_platform_program target)
    target_link_options(${target} PRIVATE $<$<CONFIG:Release>:-s>)
    qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats styles)
    set(QUADRATIK_ICON ${PROJECT_SOURCE_DIR}/resources/icon/quadratik.ico)
    set(QUADRATIK_MANIFEST ${PROJECT_SOURCE_DIR}/app/windows/quadratik.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/app/windows/quadratik.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/quadratik.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/quadratik.rc)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/quadratik.rc APPEND PROPERTY
                 OBJECT_DEPENDS ${QUADRATIK_ICON} ${QUADRATIK_MANIFEST})
    quadratik_sign_after_link(${target})
endfunction()

# quadratik_platform_startup(<target>): the desktop is always there; the
# display check links nothing.
function(quadratik_platform_startup target)
endfunction()

# quadratik_platform_layer(<target>): the high-contrast mode's colours come
# from the toolkit's own system palette, which only its platform theme
# (a private interface of Qt Gui) hands out.
function(quadratik_platform_layer target)
    target_link_libraries(${target} PRIVATE Qt6::GuiPrivate)
endfunction()
