# SPDX-License-Identifier: MIT
# Everything that makes the program install like a desktop program: the menu
# entry, the AppStream metainfo, the manual page, the Debian documentation and
# the CPack set-up for the .deb. Included by cmake/platform/Linux.cmake; the
# top-level CMakeLists.txt sets QUADRATIK_APP_ID and QUADRATIK_PUBLISHER.

set(packaging_source ${CMAKE_CURRENT_LIST_DIR})
set(packaging_binary ${CMAKE_BINARY_DIR}/packaging)

install(FILES ${packaging_source}/${QUADRATIK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_source}/${QUADRATIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page names the project's version.
configure_file(${packaging_source}/quadratik.1.in ${packaging_binary}/pages/quadratik.1 @ONLY)

# Debian wants the manual page and the changelog compressed at the highest
# level and without the gzip timestamp, so that rebuilding the package gives
# the same bytes.
set(compressed_files)
foreach(source ${packaging_binary}/pages/quadratik.1 ${packaging_source}/changelog)
    get_filename_component(name ${source} NAME)
    set(output ${packaging_binary}/${name}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${packaging_binary}/${name}
        COMMAND gzip -9nf ${packaging_binary}/${name}
        DEPENDS ${source}
        COMMENT "Compressing ${name}"
        VERBATIM)
    list(APPEND compressed_files ${output})
endforeach()
add_custom_target(packaging_documents ALL DEPENDS ${compressed_files})

install(FILES ${packaging_binary}/quadratik.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_binary}/changelog.gz ${packaging_source}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadratik)
set(CPACK_PACKAGE_VENDOR "${QUADRATIK_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "${QUADRATIK_PUBLISHER} <team@quadratik.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/quadratik/quadratik")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "solve quadratic equations with the p-q formula")
set(CPACK_PACKAGE_DESCRIPTION
"Quadratik solves quadratic equations a*x^2 + b*x + c = 0 with whole-number
coefficients by the p-q formula, in one German-language window. It shows the
normalised coefficients p and q, the discriminant, its square root and the
two solutions.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps finds the libraries the binary links against. It cannot see
# what Qt loads at run time: the platform plugins that open the window, and
# the fonts the window's layout is measured with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core")

# Every date in the package, its files' included, is the build's
# (cmake/Reproducible.cmake), also when cpack is run by hand.
file(CONFIGURE OUTPUT ${packaging_binary}/CPackBuildDate.cmake
     CONTENT "set(ENV{SOURCE_DATE_EPOCH} ${QUADRATIK_SOURCE_DATE_EPOCH})\n")
set(CPACK_PROJECT_CONFIG_FILE ${packaging_binary}/CPackBuildDate.cmake)

include(CPack)
