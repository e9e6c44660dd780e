# SPDX-License-Identifier: MIT
# Everything that makes the program install like a desktop program: the menu
# entry, the AppStream metainfo, the manual page and the documentation a
# Debian system keeps of every package (changelog, copyright). The Debian
# package itself is built from debian/ (`make deb`). Included by
# cmake/platform/Linux.cmake; the top-level CMakeLists.txt sets
# QUADRATIK_APP_ID.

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
install(FILES ${packaging_binary}/changelog.gz ${PROJECT_SOURCE_DIR}/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
