# SPDX-License-Identifier: MIT
# Chooses, once per build, how the solver carries its extended intermediates
# (solver/extended.h): the target's own long double where it has a 64-bit
# significand (x87 80-bit: x86 with GCC, Clang or MinGW), otherwise MPFR at
# 64 bits. Included by the top-level CMakeLists.txt before any of its
# subdirectories, so that solver/, tools/, tests/ and bench/ all see the same
# decision. Sets
#   QUADRATIK_EXTENDED_MPFR       ON when the solver uses MPFR
#   QUADRATIK_COMPARE_EXTENDED    ON when a second, MPFR-based solver is built
#                                 beside the hardware one, for the tests that
#                                 compare the two
# and the imported target MPFR::MPFR when MPFR is found. Both are decided
# again on every configure from the options of that run, so reconfiguring a
# build folder with QUADRATIK_SOFT_EXTENDED turned on or off gives what a new
# folder with the same options would.
include(CheckCXXSourceCompiles)

option(QUADRATIK_SOFT_EXTENDED
       "Use MPFR for the extended intermediates even where long double has a 64-bit significand" OFF)

check_cxx_source_compiles([=[
#include <limits>
static_assert(std::numeric_limits<long double>::radix == 2
              && std::numeric_limits<long double>::digits == 64,
              "no 64-bit significand");
int main() { return 0; }
]=] QUADRATIK_LONG_DOUBLE_HAS_64_BIT_SIGNIFICAND)

# MPFR stands on GMP, or, built with --with-mini-gmp (the WebAssembly
# build, tools/build-wasm-deps.sh), on GMP's one-file mini-gmp, which it
# carries inside libmpfr and which its header must be told of.
option(MPFR_MINI_GMP "MPFR was built on mini-gmp and needs no GMP library" OFF)
find_path(MPFR_INCLUDE_DIR mpfr.h)
find_library(MPFR_LIBRARY mpfr)
if(NOT MPFR_MINI_GMP)
    find_library(GMP_LIBRARY gmp)
endif()
if(MPFR_INCLUDE_DIR AND MPFR_LIBRARY AND (GMP_LIBRARY OR MPFR_MINI_GMP))
    add_library(MPFR::MPFR UNKNOWN IMPORTED GLOBAL)
    set_target_properties(MPFR::MPFR PROPERTIES
        IMPORTED_LOCATION "${MPFR_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${MPFR_INCLUDE_DIR}")
    if(MPFR_MINI_GMP)
        set_target_properties(MPFR::MPFR PROPERTIES INTERFACE_COMPILE_DEFINITIONS MPFR_USE_MINI_GMP)
    else()
        set_target_properties(MPFR::MPFR PROPERTIES INTERFACE_LINK_LIBRARIES "${GMP_LIBRARY}")
    endif()
    set(mpfr_found ON)
else()
    set(mpfr_found OFF)
endif()

if(QUADRATIK_SOFT_EXTENDED OR NOT QUADRATIK_LONG_DOUBLE_HAS_64_BIT_SIGNIFICAND)
    set(QUADRATIK_EXTENDED_MPFR ON)
else()
    set(QUADRATIK_EXTENDED_MPFR OFF)
endif()

# Where the hardware path is taken on the build machine itself, the tests
# compare it with the MPFR path; a cross build runs only its own path. An
# MPFR solver has nothing to compare with, whatever the cache still holds
# from a long double configuration of the same folder. The option is read,
# and created with its default, only where the solver uses long double: a
# folder first configured for MPFR gets the long double default when it is
# switched over.
if(QUADRATIK_EXTENDED_MPFR)
    set(QUADRATIK_COMPARE_EXTENDED OFF)
else()
    set(compare_default OFF)
    if(BUILD_TESTING AND NOT CMAKE_CROSSCOMPILING)
        set(compare_default ON)
    endif()
    option(QUADRATIK_COMPARE_EXTENDED
           "Build an MPFR solver beside the long double one and test that they agree" ${compare_default})
endif()

if((QUADRATIK_EXTENDED_MPFR OR QUADRATIK_COMPARE_EXTENDED) AND NOT mpfr_found)
    # One line that names the package.
    message(FATAL_ERROR "The extended arithmetic needs MPFR here: install libmpfr-dev")
endif()

if(QUADRATIK_EXTENDED_MPFR)
    message(STATUS "Extended arithmetic: MPFR at 64 bits")
elseif(QUADRATIK_COMPARE_EXTENDED)
    message(STATUS "Extended arithmetic: long double (x87 extended), compared with MPFR at 64 bits")
else()
    message(STATUS "Extended arithmetic: long double (x87 extended)")
endif()
