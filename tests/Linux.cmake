# SPDX-License-Identifier: MIT
# The tests' Linux side: the offscreen platform and the fonts come with the
# system's Qt and fontconfig; the real program is tested under Xvfb, on a
# headless Wayland compositor, over the accessibility bus, with Orca, and
# installed into a prefix.
set(offscreen_platform_environment "")
set(qt_environment_prefix "")

function(offscreen_test_platform name)
endfunction()

macro(quadratik_system_tests)
    add_subdirectory(startup)
    add_subdirectory(smoke)
    add_subdirectory(install)
    add_subdirectory(wayland)
    include(${CMAKE_CURRENT_SOURCE_DIR}/accessibility/atspi.cmake)
endmacro()
