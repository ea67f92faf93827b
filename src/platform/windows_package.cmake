# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows program as a Windows user expects it: built for the GUI subsystem (no console
# window beside it), the icon and the version information in each executable's resources, its
# font beside it. Included by cmake/install.cmake once the icon's PNG sizes have their rules.
enable_language(RC)

# The icon file: the PNG sizes and the picture itself, packed by a tool of this build.
add_executable(quorvia-windows-icon ${CMAKE_CURRENT_LIST_DIR}/windows_icon.cpp
               ${CMAKE_CURRENT_LIST_DIR}/windows_icon_tool.cpp)
target_include_directories(quorvia-windows-icon PRIVATE ${PROJECT_SOURCE_DIR}/src
                           ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(quorvia-windows-icon PRIVATE Qt6::Core)
set(QUORVIA_WINDOWS_ICON ${QUORVIA_PACKAGING_BINARY_DIR}/quorvia.ico)
add_custom_command(
  OUTPUT ${QUORVIA_WINDOWS_ICON}
  COMMAND quorvia-windows-icon ${QUORVIA_WINDOWS_ICON} ${scaled_icons} ${QUORVIA_ICON_SOURCE}
  DEPENDS quorvia-windows-icon ${scaled_icons} ${QUORVIA_ICON_SOURCE}
  COMMENT "Packing the icon for Windows"
  VERBATIM)
# The bank tool is made in another folder, which sees the file only through a target.
add_custom_target(quorvia-windows-icon-file DEPENDS ${QUORVIA_WINDOWS_ICON})

foreach(quorvia_target quorvia quorvia-csv quorvia-bank)
  if(quorvia_target STREQUAL quorvia-bank)
    set(quorvia_description "Quorvia bank tool")
  else()
    set(quorvia_description "Quorvia exam training")
    set_target_properties(${quorvia_target} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
  set(rc ${CMAKE_BINARY_DIR}/resources/${quorvia_target}.rc)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/windows_resources.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${QUORVIA_WINDOWS_ICON})
  target_sources(${quorvia_target} PRIVATE ${rc})
  add_dependencies(${quorvia_target} quorvia-windows-icon-file)
endforeach()

# What the Windows installer and the portable zip hold, all in one folder as Windows programs
# are laid out: the program and the bank tool, the Qt and MinGW DLLs they load, Qt's windows
# platform plugin in platforms/ (Qt looks there beside the program), the sample question file
# and the licences. `cpack` in the build folder makes quorvia-VERSION-win64-setup.exe (NSIS) and
# quorvia-VERSION-win64.zip.
set(QUORVIA_LICENCE_TEXTS
  ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt
  ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt)

# The window's font, DejaVu Sans, is not a Windows font: the program carries Debian's
# (fonts-dejavu-core) in fonts/ and loads it where the system has none
# (font_warm_up_windows.cpp). From the build machine, not the MinGW sysroot.
set(QUORVIA_CARRIED_FONTS)
foreach(font DejaVuSans DejaVuSans-Bold)
  find_file(QUORVIA_FONT_${font} ${font}.ttf PATHS /usr/share/fonts/truetype/dejavu
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  list(APPEND QUORVIA_CARRIED_FONTS ${QUORVIA_FONT_${font}})
endforeach()
# The licences of what is carried beside the program, as Debian gives them: the font's, Qt's
# (LGPL 3) and MinGW's runtime (GCC's runtime library exception, winpthreads' own).
foreach(pair "fonts-dejavu-core;DejaVu-fonts" "libqt6core6t64;Qt"
             "gcc-mingw-w64-x86-64-posix-runtime;MinGW-GCC-runtime" "mingw-w64-common;MinGW-w64")
  list(GET pair 0 package)
  list(GET pair 1 name)
  find_file(QUORVIA_COPYRIGHT_${name} copyright PATHS /usr/share/doc/${package}
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  install(FILES ${QUORVIA_COPYRIGHT_${name}} DESTINATION licences RENAME ${name}.txt)
endforeach()
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION licences RENAME LGPL-3.0.txt)

# A shared Qt leaves its plugins' CMake packages for the project to ask for.
find_package(Qt6QWindowsIntegrationPlugin REQUIRED CONFIG PATHS ${Qt6Gui_DIR} NO_DEFAULT_PATH)

install(TARGETS quorvia quorvia-bank RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              ${QUORVIA_WINDOWS_RUNTIME_DLLS}
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES ${PROJECT_SOURCE_DIR}/docs/examples/questions.csv DESTINATION examples)
install(FILES ${QUORVIA_LICENCE_TEXTS} DESTINATION licences)
install(FILES ${QUORVIA_CARRIED_FONTS} DESTINATION fonts)
# Qt's and MinGW's DLLs come with their symbol tables: stripped they are less than half the
# size and work the same. The program and the bank tool are stripped by CPack (CPACK_STRIP_FILES).
set(quorvia_installed_dlls platforms/qwindows.dll)
foreach(dll $<TARGET_FILE_NAME:Qt6::Core> $<TARGET_FILE_NAME:Qt6::Gui>
            $<TARGET_FILE_NAME:Qt6::Widgets> ${QUORVIA_WINDOWS_RUNTIME_DLLS})
  get_filename_component(name ${dll} NAME)
  list(APPEND quorvia_installed_dlls ${name})
endforeach()
install(CODE "set(quorvia_strip \"${CMAKE_STRIP}\")
              set(quorvia_installed_dlls \"${quorvia_installed_dlls}\")")
install(CODE [[
  foreach(dll IN LISTS quorvia_installed_dlls)
    execute_process(COMMAND "${quorvia_strip}" --strip-unneeded "${CMAKE_INSTALL_PREFIX}/${dll}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
]])

# A 64-bit program, and a 64-bit installer (NSIS's amd64 stubs, which Debian's nsis ships): it
# sees the 64-bit registry and Program Files as they are, and it runs where only 64-bit programs
# can, as under this build's Wine, which has no 32-bit part.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")

# Code signing: with a deployer's certificate, the program and the bank tool (in the installer
# and the zip), the installer and its uninstaller are signed; without one, all are unsigned and
# Windows warns before it runs the installer.
set(QUORVIA_SIGN_PKCS12 "" CACHE FILEPATH
    "Code-signing certificate and key (PKCS#12) for the Windows executables; empty: unsigned")
set(QUORVIA_SIGN_PASSWORD_FILE "" CACHE FILEPATH "A file holding QUORVIA_SIGN_PKCS12's password")
if(QUORVIA_SIGN_PKCS12)
  find_program(QUORVIA_OSSLSIGNCODE osslsigncode REQUIRED)
  set(quorvia_sign bash ${CMAKE_CURRENT_LIST_DIR}/windows-sign.sh ${QUORVIA_SIGN_PKCS12}
      ${QUORVIA_SIGN_PASSWORD_FILE} ${QUORVIA_WEBSITE_URL})
  list(JOIN quorvia_sign " " quorvia_sign_line)
  # After CPack's strip, which install(TARGETS) above runs: stripping would drop a signature.
  install(CODE "execute_process(COMMAND ${quorvia_sign_line}
                  \${CMAKE_INSTALL_PREFIX}/quorvia.exe \${CMAKE_INSTALL_PREFIX}/quorvia-bank.exe
                  COMMAND_ERROR_IS_FATAL ANY)")
  # NSIS runs these on the installer it has written and on the uninstaller it is about to pack
  # (%1, a path in the build folder; CPack's configuration would mangle quotes around it).
  string(APPEND CPACK_NSIS_DEFINES "\n!finalize '${quorvia_sign_line} %1'"
         "\n!uninstfinalize '${quorvia_sign_line} %1'")
endif()

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME quorvia)
set(CPACK_PACKAGE_VENDOR "TALUVE online Academy")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exam training game of the TALUVE online Academy")
# File names as the download page gives them: the installer quorvia-VERSION-win64-setup.exe,
# the zip quorvia-VERSION-win64.zip (its one folder named the same).
set(CPACK_PACKAGE_FILE_NAME quorvia-${PROJECT_VERSION}-win64-setup)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack-file-names.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PACKAGE_FILE_NAME quorvia-@PROJECT_VERSION@-win64)
endif()
]] @ONLY)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quorvia)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quorvia)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
# The Start-menu entry: quorvia.exe under the name "Quorvia".
set(CPACK_PACKAGE_EXECUTABLES quorvia Quorvia)
set(CPACK_NSIS_PACKAGE_NAME Quorvia)
set(CPACK_NSIS_DISPLAY_NAME Quorvia)
set(CPACK_NSIS_INSTALLED_ICON_NAME quorvia.exe)
set(CPACK_NSIS_URL_INFO_ABOUT "${QUORVIA_WEBSITE_URL}")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
include(CPack)
