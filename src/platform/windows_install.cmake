# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# What the Windows installer and the portable zip hold, all in one folder as Windows programs
# are laid out: the program and the bank tool, the Qt and MinGW DLLs they load, Qt's windows
# platform plugin in platforms/ (Qt looks there beside the program), the sample question file
# and the licences. `cpack` in the build folder makes quorvia-VERSION-win64-setup.exe (NSIS) and
# quorvia-VERSION-win64.zip.
set(QUORVIA_LICENCE_TEXTS
  ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt
  ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt)

# A shared Qt leaves its plugins' CMake packages for the project to ask for.
find_package(Qt6QWindowsIntegrationPlugin REQUIRED CONFIG PATHS ${Qt6Gui_DIR} NO_DEFAULT_PATH)

install(TARGETS quorvia quorvia-bank RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              ${QUORVIA_WINDOWS_RUNTIME_DLLS}
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES ${PROJECT_SOURCE_DIR}/docs/examples/questions.csv DESTINATION examples)
install(FILES ${QUORVIA_LICENCE_TEXTS} DESTINATION licences)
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
# A 64-bit program: under Program Files, not Program Files (x86).
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
include(CPack)
