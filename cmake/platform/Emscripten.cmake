# SPDX-License-Identifier: MIT
# What a WebAssembly build (Emscripten, `make web`) adds (chosen by the
# top-level CMakeLists.txt after the target system's name). Only the solver,
# solver-table and the page's solver module are built for the browser
# (QUADRATIK_WITH_WINDOW OFF), on MPFR at 64 bits (QUADRATIK_SOFT_EXTENDED):
# wasm's long double is binary128, not the x87 format. Every file here
# defines the same functions; those about the window do nothing here.

# The memory grows as a program needs it (solver-table buffers its output
# in pieces of 1 MiB) instead of being fixed at the start.
add_link_options(-sALLOW_MEMORY_GROWTH=1)

function(quadratik_platform_program target)
endfunction()

function(quadratik_platform_startup target)
endfunction()

function(quadratik_platform_layer target)
endfunction()

# quadratik_platform_packages(): what is handed out is the web page; its
# solver module is built in web/.
macro(quadratik_platform_packages)
    add_subdirectory(${PROJECT_SOURCE_DIR}/web ${PROJECT_BINARY_DIR}/web)
endmacro()

# quadratik_platform_gtest(<target>): a GoogleTest program runs once as a
# whole, under Node (the cross-compiling emulator).
function(quadratik_platform_gtest target)
    add_test(NAME ${target} COMMAND ${target})
endfunction()

function(quadratik_platform_startup_tests target)
endfunction()

function(quadratik_platform_offscreen_test name)
endfunction()

macro(quadratik_platform_system_tests)
endmacro()
