# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Desktop integration: what `cmake --install` puts where, and the Debian package `cpack -G DEB`
# builds from the same rules. The program and the bank tool go to bin/; the desktop entry, the
# AppStream metadata and the icon in every usual hicolor size go under share/, all named by the
# application's reverse-domain id so menus and software centres can match them up; the manual
# pages go to share/man, compressed as Debian's tools compress them; the sample question file to
# share/doc/quorvia/examples. The copyright file and the
# changelog in Debian's formats go only into CPack's package (share/doc/quorvia): a distribution
# writes its own, from debian/ for Debian, and the news of a release are in the AppStream
# metadata's <releases>.
include(GNUInstallDirs)

# packaging/screenshots/ is published under this address, where software centres and catalogue
# tools fetch the screenshots the AppStream metadata names.
set(QUORVIA_SCREENSHOTS_URL "${QUORVIA_WEBSITE_URL}/quorvia/screenshots"
    CACHE STRING "The address packaging/screenshots/ is published under")
set(QUORVIA_PACKAGE_CONTACT "TALUVE online Academy <quorvia@academy.taluve.example>"
    CACHE STRING "Maintainer of the Debian package")

set(QUORVIA_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(QUORVIA_PACKAGING_BINARY_DIR ${CMAKE_BINARY_DIR}/packaging)

# Icon sizes drawn from data/icon.png at build time; 192 is the picture itself.
set(QUORVIA_ICON_SIZES 16 22 24 32 48 64 128)
set(QUORVIA_ICON_SOURCE ${PROJECT_SOURCE_DIR}/data/icon.png)

add_executable(quorvia-icon-sizes ${QUORVIA_PACKAGING_DIR}/icon_sizes.cpp)
target_link_libraries(quorvia-icon-sizes PRIVATE Qt6::Gui)
set_target_properties(quorvia-icon-sizes PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(icon_tree ${QUORVIA_PACKAGING_BINARY_DIR}/icons)
set(scaled_icons)
foreach(size IN LISTS QUORVIA_ICON_SIZES)
  list(APPEND scaled_icons ${icon_tree}/${size}x${size}/apps/${QUORVIA_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${scaled_icons}
  COMMAND quorvia-icon-sizes ${QUORVIA_ICON_SOURCE} ${icon_tree} ${QUORVIA_APP_ID} ${QUORVIA_ICON_SIZES}
  DEPENDS quorvia-icon-sizes ${QUORVIA_ICON_SOURCE}
  COMMENT "Scaling the icon to the menu sizes"
  VERBATIM)
add_custom_target(quorvia-icons ALL DEPENDS ${scaled_icons})

# Windows: the executables' icon and version resources, the installer and the zip instead of
# the rest, which is for a Linux desktop.
if(WIN32)
  include(${PROJECT_SOURCE_DIR}/src/platform/windows_package.cmake)
  return()
endif()

# The metadata carries the website and the screenshots' address, both build settings, and the
# version.
string(REPLACE "&" "&amp;" QUORVIA_WEBSITE_URL_XML "${QUORVIA_WEBSITE_URL}")
string(REGEX REPLACE "/+$" "" QUORVIA_SCREENSHOTS_URL_XML "${QUORVIA_SCREENSHOTS_URL}")
string(REPLACE "&" "&amp;" QUORVIA_SCREENSHOTS_URL_XML "${QUORVIA_SCREENSHOTS_URL_XML}")
set(QUORVIA_METAINFO ${QUORVIA_PACKAGING_BINARY_DIR}/${QUORVIA_APP_ID}.metainfo.xml)
configure_file(${QUORVIA_PACKAGING_DIR}/${QUORVIA_APP_ID}.metainfo.xml.in ${QUORVIA_METAINFO} @ONLY)

# Manual pages and the changelog, gzip'ed at the highest level without a name or time stamp in
# the header, so the package is the same on every build.
function(quorvia_gzip input output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${input} ${output}
    DEPENDS ${input}
    VERBATIM)
endfunction()
set(QUORVIA_MAN_PAGES quorvia.6 quorvia-bank.1)
set(compressed_docs)
foreach(page IN LISTS QUORVIA_MAN_PAGES)
  quorvia_gzip(${QUORVIA_PACKAGING_DIR}/man/${page} ${QUORVIA_PACKAGING_BINARY_DIR}/man/${page}.gz)
  list(APPEND compressed_docs ${QUORVIA_PACKAGING_BINARY_DIR}/man/${page}.gz)
endforeach()
quorvia_gzip(${QUORVIA_PACKAGING_DIR}/changelog ${QUORVIA_PACKAGING_BINARY_DIR}/changelog.gz)
list(APPEND compressed_docs ${QUORVIA_PACKAGING_BINARY_DIR}/changelog.gz)
add_custom_target(quorvia-docs ALL DEPENDS ${compressed_docs})

# The copyright file in Debian's machine-readable form. The CC-BY-SA-4.0 text, which Debian
# does not keep in /usr/share/common-licenses, comes from LICENSES/ as a field's continuation
# lines: each line indented by one space, an empty line written as " .".
set(cc_by_sa_file ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${cc_by_sa_file})
file(READ ${cc_by_sa_file} QUORVIA_CC_BY_SA_TEXT)
string(REGEX REPLACE "\n+$" "" QUORVIA_CC_BY_SA_TEXT "${QUORVIA_CC_BY_SA_TEXT}")
string(REPLACE "\n" "\n " QUORVIA_CC_BY_SA_TEXT " ${QUORVIA_CC_BY_SA_TEXT}")
string(REGEX REPLACE " +\n" "\n" QUORVIA_CC_BY_SA_TEXT "${QUORVIA_CC_BY_SA_TEXT}")
string(REPLACE "\n\n" "\n .\n" QUORVIA_CC_BY_SA_TEXT "${QUORVIA_CC_BY_SA_TEXT}")
string(REPLACE "\n\n" "\n .\n" QUORVIA_CC_BY_SA_TEXT "${QUORVIA_CC_BY_SA_TEXT}")
set(QUORVIA_COPYRIGHT ${QUORVIA_PACKAGING_BINARY_DIR}/copyright)
configure_file(${QUORVIA_PACKAGING_DIR}/copyright.in ${QUORVIA_COPYRIGHT} @ONLY)

install(TARGETS quorvia quorvia-bank RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QUORVIA_PACKAGING_BINARY_DIR}/man/quorvia.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${QUORVIA_PACKAGING_BINARY_DIR}/man/quorvia-bank.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# A small question file for authors to start from, and for the CSV program to play.
install(FILES ${PROJECT_SOURCE_DIR}/docs/examples/questions.csv
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorvia/examples)
# Only CPack installs this component (CPACK_INSTALL_CMAKE_PROJECTS below).
install(FILES ${QUORVIA_COPYRIGHT} ${QUORVIA_PACKAGING_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorvia
        COMPONENT cpack-debian-docs EXCLUDE_FROM_ALL)
install(FILES ${QUORVIA_PACKAGING_DIR}/${QUORVIA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUORVIA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS QUORVIA_ICON_SIZES)
  install(FILES ${icon_tree}/${size}x${size}/apps/${QUORVIA_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${QUORVIA_ICON_SOURCE}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/192x192/apps
        RENAME ${QUORVIA_APP_ID}.png)

# Debian package: `cpack -G DEB` in the build directory. Its dependencies come from the
# libraries the program links (dpkg-shlibdeps), so they follow the Qt the build used.
set(CPACK_GENERATOR DEB)
# Everything `cmake --install` installs, and the copyright file and the changelog.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};cpack-debian-docs;/")
set(CPACK_PACKAGE_NAME quorvia)
set(CPACK_PACKAGE_VENDOR "TALUVE online Academy")
set(CPACK_PACKAGE_CONTACT "${QUORVIA_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exam training game of the TALUVE online Academy")
# Debian shows the extended description as it is: lines of at most 80 characters with the
# space that CPack puts before each.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quorvia drills the academy's bank of single-choice exam questions in shuffled\n"
    "rounds until every question has been answered correctly as often as the chosen\n"
    "mastery level asks, with streak scoring and a results screen.\n"
    "\n"
    "The bank tool quorvia-bank lets the academy's authors check, lint, preview and\n"
    "convert question banks with the program's own loaders and question screen.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quorvia)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORVIA_WEBSITE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries: the window names DejaVu Sans as its font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# On a Wayland desktop Qt's Wayland platform plugin lets the program run without XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)

if(BUILD_TESTING)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/desktop ${CMAKE_BINARY_DIR}/tests/desktop)
endif()
