# SPDX-License-Identifier: MIT
# What a Linux build adds to the program (chosen by the top-level
# CMakeLists.txt after the target system's name).

# quadratik_platform_program(<target>): resolve every symbol at start-up and
# keep the relocation table read-only afterwards, as Debian builds its own
# programs.
function(quadratik_platform_program target)
    target_link_options(${target} PRIVATE LINKER:-z,relro,-z,now)
endfunction()

# quadratik_platform_startup(<target>): libxcb answers, before the toolkit
# tries, whether the X display can be reached. Found by its files, so that
# cross builds need no pkg-config of their own.
function(quadratik_platform_startup target)
    find_path(XCB_INCLUDE_DIR xcb/xcb.h)
    find_library(XCB_LIBRARY xcb)
    if(NOT XCB_INCLUDE_DIR OR NOT XCB_LIBRARY)
        message(FATAL_ERROR "The display check needs libxcb: install libxcb1-dev")
    endif()
    target_include_directories(${target} PRIVATE ${XCB_INCLUDE_DIR})
    target_link_libraries(${target} PRIVATE ${XCB_LIBRARY})
endfunction()

# quadratik_platform_layer(<target>): our layer under the window needs
# nothing beyond Qt's public interface here.
function(quadratik_platform_layer target)
endfunction()
