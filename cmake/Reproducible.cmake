# SPDX-License-Identifier: MIT
# Two builds of the same commit give the same bytes, in whatever folder and
# at whatever time they run: the build has one date, the commit's, and no
# machine's paths end up in what it makes. Included from the top-level
# CMakeLists.txt.
#
# QUADRATIK_SOURCE_DATE_EPOCH, the build's date in seconds since 1970:
# SOURCE_DATE_EPOCH from the environment when it is set, else the time of
# the checked-out commit, else (a source tree without git) the date of the
# newest entry in packaging/changelog. CMake's own run during a build gets
# the variable from the rule below; that one gives way to the commit's time,
# so that a commit made since is seen.
set(environment_date "$ENV{SOURCE_DATE_EPOCH}")
set(QUADRATIK_SOURCE_DATE_EPOCH "")
if(environment_date AND NOT environment_date STREQUAL "${QUADRATIK_SOURCE_DATE_EPOCH_OF_RULES}")
    set(QUADRATIK_SOURCE_DATE_EPOCH ${environment_date})
else()
    execute_process(COMMAND git log -1 --format=%ct
                    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                    OUTPUT_VARIABLE QUADRATIK_SOURCE_DATE_EPOCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT QUADRATIK_SOURCE_DATE_EPOCH AND environment_date)
    set(QUADRATIK_SOURCE_DATE_EPOCH ${environment_date})
elseif(NOT QUADRATIK_SOURCE_DATE_EPOCH)
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog changelog_trailer
         REGEX "^ -- .*>  " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${changelog_trailer}")
    execute_process(COMMAND date -d "${changelog_date}" +%s
                    OUTPUT_VARIABLE QUADRATIK_SOURCE_DATE_EPOCH
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT QUADRATIK_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "The build's date is not a number of seconds: '${QUADRATIK_SOURCE_DATE_EPOCH}'")
endif()

# The tools that date what they write (Qt's resource compiler stamps every
# file with its modification time, the package tools their archives) take
# the build's date instead, whether the build runs from make or by hand.
set(QUADRATIK_SOURCE_DATE_EPOCH_OF_RULES ${QUADRATIK_SOURCE_DATE_EPOCH} CACHE INTERNAL "")
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${QUADRATIK_SOURCE_DATE_EPOCH}")

# QUADRATIK_AT_BUILD_DATE: a command prefix for tools that write the clock's
# time into their output and know no SOURCE_DATE_EPOCH (wixl and msibuild
# date an MSI's summary information): they run with the clock stopped at
# the build's date, in UTC, by Debian's faketime.
set(ENV{SOURCE_DATE_EPOCH} ${QUADRATIK_SOURCE_DATE_EPOCH})
string(TIMESTAMP build_date "%Y-%m-%d %H:%M:%S" UTC)
if(environment_date)
    set(ENV{SOURCE_DATE_EPOCH} ${environment_date})
else()
    unset(ENV{SOURCE_DATE_EPOCH})
endif()
set(QUADRATIK_AT_BUILD_DATE ${CMAKE_COMMAND} -E env TZ=UTC faketime "${build_date}")

# File names the compiler writes into the binaries (__FILE__, debug
# information) are relative to the source folder, and generated files are
# named from a neutral "build" folder; the last map given wins, so a build
# folder inside the source folder is still mapped as such.
add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.>
                    $<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_BINARY_DIR}=build>)
