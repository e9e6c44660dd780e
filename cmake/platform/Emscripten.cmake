# SPDX-License-Identifier: MIT
# What a WebAssembly build (Emscripten, `make web`) adds (chosen by the
# top-level CMakeLists.txt after the target system's name). Only the solver,
# solver-table and the page's solver module are built for the browser
# (QUADRATIK_WITH_WINDOW OFF), on MPFR at 64 bits (QUADRATIK_SOFT_EXTENDED):
# wasm's long double is binary128, not the x87 format.

# The memory grows as a program needs it (solver-table buffers its output
# in pieces of 1 MiB) instead of being fixed at the start.
add_link_options(-sALLOW_MEMORY_GROWTH=1)

# No program with a window is built here; the functions exist so that the
# interface of the platform files is the same everywhere.
function(quadratik_platform_program target)
endfunction()

function(quadratik_platform_startup target)
endfunction()
