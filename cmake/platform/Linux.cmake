# SPDX-License-Identifier: MIT
# What a Linux build adds to the program, what it hands out and how its
# tests run (chosen by the top-level CMakeLists.txt after the target
# system's name). Every file here defines the same functions.

# quadratik_platform_program(<target>): resolve every symbol at start-up and
# keep the relocation table read-only afterwards, as Debian builds its own
# programs.
function(quadratik_platform_program target)
    target_link_options(${target} PRIVATE LINKER:-z,relro,-z,now)
endfunction()

# quadratik_link_x11_library(<target> <NAME> <header> <library> <package>):
# one of the X client libraries, found by its files, so that cross builds
# need no pkg-config of their own; <package> is the Debian package to
# install where it is missing.
function(quadratik_link_x11_library target name header library package)
    find_path(${name}_INCLUDE_DIR ${header})
    find_library(${name}_LIBRARY ${library})
    if(NOT ${name}_INCLUDE_DIR OR NOT ${name}_LIBRARY)
        message(FATAL_ERROR "The X display's checks need ${library}: install ${package}")
    endif()
    target_include_directories(${target} PRIVATE ${${name}_INCLUDE_DIR})
    target_link_libraries(${target} PRIVATE ${${name}_LIBRARY})
endfunction()

# quadratik_platform_startup(<target>): libxcb answers, before the toolkit
# tries, whether the X display can be reached.
function(quadratik_platform_startup target)
    quadratik_link_x11_library(${target} XCB xcb/xcb.h xcb libxcb1-dev)
endfunction()

# quadratik_platform_layer(<target>): libxcb tells our layer whether the
# toolkit's X connection has broken, and Xlib lets it answer when Xlib finds
# that first (platform/hostsystem_linux.cpp).
function(quadratik_platform_layer target)
    quadratik_link_x11_library(${target} XCB xcb/xcb.h xcb libxcb1-dev)
    quadratik_link_x11_library(${target} X11_XLIB X11/Xlib.h X11 libx11-dev)
endfunction()

# quadratik_platform_packages(): the program's menu entry, metainfo, manual
# page and documentation (packaging/Packaging.cmake), which the Debian
# package built from debian/ installs.
macro(quadratik_platform_packages)
    if(QUADRATIK_WITH_WINDOW)
        include(${PROJECT_SOURCE_DIR}/packaging/Packaging.cmake)
    endif()
endmacro()

# quadratik_platform_gtest(<target>): each test case of a GoogleTest program
# is a CTest test of its own.
function(quadratik_platform_gtest target)
    gtest_discover_tests(${target} NO_PRETTY_VALUES)
endfunction()

# quadratik_platform_startup_tests(<target>): the start-up test program
# (tests/solver) needs no runs of its own here.
function(quadratik_platform_startup_tests target)
endfunction()

# quadratik_platform_offscreen_test(<test>): the offscreen platform and the
# fonts come with the system's Qt and fontconfig.
function(quadratik_platform_offscreen_test name)
endfunction()

# quadratik_platform_system_tests(): the real program, started from outside
# as a user starts it: under Xvfb, without a display, installed into a
# prefix, on a headless Wayland compositor, over the accessibility bus and
# with Orca. Called from tests/CMakeLists.txt.
macro(quadratik_platform_system_tests)
    add_subdirectory(startup)
    add_subdirectory(smoke)
    add_subdirectory(install)
    add_subdirectory(wayland)
    include(${PROJECT_SOURCE_DIR}/tests/accessibility/atspi.cmake)
endmacro()
