# SPDX-License-Identifier: MIT
# What a Windows build adds to the program, what it hands out and how its
# tests run under Wine (chosen by the top-level CMakeLists.txt after the
# target system's name): the program's resources, that is the icon Explorer
# and the taskbar show, the version information with a German file
# description, and the manifest; the installers and the portable zip; the
# tests' fonts and platform plugin. Every file here defines the same
# functions.

# Every program of the build in one folder, bin/, as Windows programs are
# handed out: the Makefile and the tests under Wine find them there.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The linker leaves the time of linking out of every program's header, so
# that two builds of the same source give the same bytes.
add_link_options(LINKER:--no-insert-timestamp)

# Every function of ours that keeps an array or takes a local's address on
# the stack checks a guard value before it returns, and ends the program
# instead of returning through an overwritten return address. The check
# comes from GCC's libssp, linked in statically like the other runtimes
# (the driver adds it when it links with the same option). Qt's libraries
# keep the flags of their own build.
add_compile_options(-fstack-protector-strong)
add_link_options(-fstack-protector-strong)

# Authenticode signatures, when the build is given a certificate.
include(${CMAKE_CURRENT_LIST_DIR}/../Signing.cmake)

# quadratik_platform_program(<target>): a program with a window and no
# console; the resources, compiled by windres, with the manifest made from
# app/windows/quadratik.manifest.in and the project's version; stripped in
# a release build, since what a school downloads is this one file, and
# signed after linking when the build has a certificate. Of Qt's
# plugins only the windows platform is linked: the program draws with its
# own style (on Fusion) and reads only PNG, which Qt Gui reads itself.
function(quadratik_platform_program target)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    target_link_options(${target} PRIVATE $<$<CONFIG:Release>:-s>)
    qt_import_plugins(${target} EXCLUDE_BY_TYPE imageformats styles)
    set(QUADRATIK_ICON ${PROJECT_SOURCE_DIR}/resources/icon/quadratik.ico)
    # The manifest names the program's version with four numbers.
    set(QUADRATIK_MANIFEST_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
    set(QUADRATIK_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/quadratik.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/app/windows/quadratik.manifest.in ${QUADRATIK_MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/app/windows/quadratik.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/quadratik.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/quadratik.rc)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/quadratik.rc APPEND PROPERTY
                 OBJECT_DEPENDS ${QUADRATIK_ICON} ${QUADRATIK_MANIFEST})
    quadratik_sign_after_link(${target})
endfunction()

# quadratik_platform_startup(<target>): the desktop is always there; the
# display check links nothing.
function(quadratik_platform_startup target)
endfunction()

# quadratik_platform_layer(<target>): the high-contrast mode's colours come
# from the toolkit's own system palette, which only its platform theme
# (a private interface of Qt Gui) hands out.
function(quadratik_platform_layer target)
    target_link_libraries(${target} PRIVATE Qt6::GuiPrivate)
endfunction()

# quadratik_platform_packages(): the installer, the Windows Installer
# package and the portable zip, with the licence notices
# (packaging/WindowsPackaging.cmake).
macro(quadratik_platform_packages)
    if(QUADRATIK_WITH_WINDOW)
        include(${PROJECT_SOURCE_DIR}/packaging/WindowsPackaging.cmake)
    endif()
endmacro()

# quadratik_platform_gtest(<target>): under Wine, where every process start
# is slow, a GoogleTest program runs once as a whole. It starts under the
# German locale of the offscreen tests beside it in the prepared prefix:
# a Wine process writes the locale it starts under into the prefix's
# registry, where they read their decimal mark.
function(quadratik_platform_gtest target)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT LC_ALL=de_DE.UTF-8)
endfunction()

# quadratik_platform_startup_tests(<target>): Windows reads the decimal mark
# from the user's default locale, which Wine takes from LANG: the German one
# has the comma, the American one the full stop. The start-up test program
# runs once with each, each in a copy of the prefix of its own, since Wine
# writes the locale it starts under into the prefix's registry.
function(quadratik_platform_startup_tests target)
    foreach(row "de_DE.UTF-8|," "en_US.UTF-8|.")
        string(REPLACE "|" ";" row "${row}")
        list(GET row 0 locale)
        list(GET row 1 mark)
        add_test(NAME ${target}_decimal_mark_${locale}
                 COMMAND ${PROJECT_SOURCE_DIR}/tests/lib/wine-private-run.sh $<TARGET_FILE:${target}>
                         --gtest_filter=MarkKept.*)
        set_tests_properties(${target}_decimal_mark_${locale} PROPERTIES
            ENVIRONMENT "LANG=${locale};LC_ALL=;LC_NUMERIC=;QUADRATIK_EXPECTED_DECIMAL_MARK=${mark}"
            FAIL_REGULAR_EXPRESSION "SKIPPED")
    endforeach()
endfunction()

# quadratik_platform_offscreen_test(<test>): Qt is static here, so each
# offscreen test links the offscreen platform plugin itself. That platform
# draws text with FreeType from one folder: it gets the faces the form
# names (Liberation, DejaVu), the same files as on Linux. Wine keeps the
# Linux side's QT_ variables from Windows programs; it hands WINEQT_<name>
# on as QT_<name>, so the test's QT_ variables are renamed.
function(quadratik_platform_offscreen_test name)
    qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    quadratik_offscreen_fonts(font_dir)
    get_test_property(${name} ENVIRONMENT environment)
    list(TRANSFORM environment PREPEND WINE REGEX "^QT_")
    list(APPEND environment WINEQT_QPA_FONTDIR=${font_dir})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# quadratik_offscreen_fonts(<variable>): the folder of the offscreen tests'
# faces, linked from the system's font packages once per configure run.
function(quadratik_offscreen_fonts variable)
    set(font_dir ${CMAKE_BINARY_DIR}/tests/offscreen-fonts)
    get_property(linked GLOBAL PROPERTY quadratik_offscreen_fonts_linked)
    if(NOT linked)
        file(MAKE_DIRECTORY ${font_dir})
        file(GLOB fonts
             /usr/share/fonts/truetype/liberation2/*.ttf
             /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf)
        if(NOT fonts)
            message(FATAL_ERROR "The offscreen tests need fonts-liberation2 and fonts-dejavu-core")
        endif()
        foreach(font ${fonts})
            get_filename_component(font_name ${font} NAME)
            file(CREATE_LINK ${font} ${font_dir}/${font_name} SYMBOLIC)
        endforeach()
        set_property(GLOBAL PROPERTY quadratik_offscreen_fonts_linked TRUE)
    endif()
    set(${variable} ${font_dir} PARENT_SCOPE)
endfunction()

# quadratik_platform_system_tests(): the real quadratik.exe, its installers
# and zip under Wine and Xvfb, and the tests that need Wine's real Windows
# platform (tests/wine). Called from tests/CMakeLists.txt.
macro(quadratik_platform_system_tests)
    add_subdirectory(wine)
endmacro()
