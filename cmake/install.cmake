# Desktop integration: what `cmake --install` puts where, and the Debian package `cpack -G DEB`
# builds from the same rules. The program goes to bin/; the desktop entry, the AppStream
# metadata and the icon in every usual hicolor size go under share/, all named by the
# application's reverse-domain id so menus and software centres can match them up.
include(GNUInstallDirs)

set(QUORVIA_APP_ID example.taluve.academy.Quorvia)
set(QUORVIA_SCREENSHOT_URL "${QUORVIA_WEBSITE_URL}/quorvia/screenshot-question.png"
    CACHE STRING "The screenshot the AppStream metadata points software centres to")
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

# The metadata carries the website and the screenshot address, both build settings.
string(REPLACE "&" "&amp;" QUORVIA_WEBSITE_URL_XML "${QUORVIA_WEBSITE_URL}")
string(REPLACE "&" "&amp;" QUORVIA_SCREENSHOT_URL_XML "${QUORVIA_SCREENSHOT_URL}")
set(QUORVIA_METAINFO ${QUORVIA_PACKAGING_BINARY_DIR}/${QUORVIA_APP_ID}.metainfo.xml)
configure_file(${QUORVIA_PACKAGING_DIR}/${QUORVIA_APP_ID}.metainfo.xml.in ${QUORVIA_METAINFO} @ONLY)

install(TARGETS quorvia RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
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
set(CPACK_PACKAGE_NAME quorvia)
set(CPACK_PACKAGE_VENDOR "TALUVE online Academy")
set(CPACK_PACKAGE_CONTACT "${QUORVIA_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exam training game of the TALUVE online Academy")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Quorvia drills the academy's bank of single-choice exam questions in shuffled rounds until "
    "every question has been answered correctly as often as the chosen mastery level asks, with "
    "streak scoring and a results screen.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quorvia)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORVIA_WEBSITE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# On a Wayland desktop Qt's Wayland platform plugin lets the program run without XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)

if(BUILD_TESTING)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/desktop ${CMAKE_BINARY_DIR}/tests/desktop)
endif()
