# SPDX-License-Identifier: MIT
# GoogleTest for the suites in plain C++ (tests/solver, tests/form), and
# quadratik_add_gtest, which registers one of them with CTest.

# A cross build for which Debian has no GoogleTest package (Windows) builds
# it from Debian's source package, googletest, with the cross compiler.
set(QUADRATIK_GOOGLETEST_SOURCE_DIR "" CACHE PATH
    "Build GoogleTest from this source folder (/usr/src/googletest) instead of the installed one")
if(QUADRATIK_GOOGLETEST_SOURCE_DIR)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # Its warnings are not ours to fix, and never fail the build.
    set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
    add_subdirectory(${QUADRATIK_GOOGLETEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL)
    set(CMAKE_COMPILE_WARNING_AS_ERROR ${QUADRATIK_WERROR})
    if(NOT TARGET GTest::gtest_main)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# The test program becomes CTest tests as the system it is built for has it
# (quadratik_platform_gtest in cmake/platform/: each test case a test of its
# own, or under Wine, where every process start is slow, the program once as
# a whole).
function(quadratik_add_gtest target)
    quadratik_platform_gtest(${target})
endfunction()
