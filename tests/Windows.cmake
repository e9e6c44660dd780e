# SPDX-License-Identifier: MIT
# The tests' Windows side, run under Wine. Qt is static there, so each
# offscreen test links the offscreen platform plugin itself. That platform
# draws text with FreeType from one folder: it gets the faces the form
# names (Liberation, DejaVu), the same files as on Linux. The real
# quadratik.exe is tested under Wine and Xvfb (tests/wine).
set(offscreen_font_dir ${CMAKE_CURRENT_BINARY_DIR}/offscreen-fonts)
file(MAKE_DIRECTORY ${offscreen_font_dir})
file(GLOB offscreen_fonts
     /usr/share/fonts/truetype/liberation2/*.ttf
     /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf)
if(NOT offscreen_fonts)
    message(FATAL_ERROR "The offscreen tests need fonts-liberation2 and fonts-dejavu-core")
endif()
foreach(font ${offscreen_fonts})
    get_filename_component(font_name ${font} NAME)
    file(CREATE_LINK ${font} ${offscreen_font_dir}/${font_name} SYMBOLIC)
endforeach()
# Wine keeps the Linux side's QT_ variables from Windows programs; it hands
# WINEQT_<name> on as QT_<name>.
set(qt_environment_prefix WINE)
set(offscreen_platform_environment ";WINEQT_QPA_FONTDIR=${offscreen_font_dir}")

function(offscreen_test_platform name)
    qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
endfunction()

macro(quadratik_system_tests)
    add_subdirectory(wine)
endmacro()
