# SPDX-License-Identifier: MIT
# The steppers' ranges, read from their one home (solver/coefficientranges.h)
# for the documents the build writes, the manual page and the Windows
# read-me: QUADRATIK_MIN_A, QUADRATIK_MAX_A, ..., QUADRATIK_MAX_C.
set(quadratik_ranges_header ${PROJECT_SOURCE_DIR}/solver/coefficientranges.h)
file(STRINGS ${quadratik_ranges_header} quadratik_range_lines
     REGEX "^inline constexpr int (Min|Max)[ABC] = -?[0-9]+;$")
foreach(line IN LISTS quadratik_range_lines)
    string(REGEX MATCH "(Min|Max)([ABC]) = (-?[0-9]+)" matched "${line}")
    string(TOUPPER "QUADRATIK_${CMAKE_MATCH_1}_${CMAKE_MATCH_2}" name)
    set(${name} ${CMAKE_MATCH_3})
endforeach()
foreach(name MIN_A MAX_A MIN_B MAX_B MIN_C MAX_C)
    if(NOT DEFINED QUADRATIK_${name})
        message(FATAL_ERROR "${quadratik_ranges_header} names no ${name} in the form this file reads")
    endif()
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quadratik_ranges_header})
