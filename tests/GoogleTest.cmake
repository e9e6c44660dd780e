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
    add_subdirectory(${QUADRATIK_GOOGLETEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL)
    if(NOT TARGET GTest::gtest_main)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Each test case is a CTest test of its own; under Wine, where every process
# start is slow, each test program runs once as a whole instead.
function(quadratik_add_gtest target)
    if(WIN32)
        add_test(NAME ${target} COMMAND ${target})
    else()
        gtest_discover_tests(${target} NO_PRETTY_VALUES)
    endif()
endfunction()
