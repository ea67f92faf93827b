# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows build (MinGW-w64, cross-built on Debian: scripts/build-windows.sh). Included by the
# top CMakeLists.txt before any target is made.

# The DLLs a program of this build loads: Qt's, and MinGW's C++ runtime, its unwinder, its
# threads and the stack protector's libssp. QUORVIA_WINDOWS_RUNTIME_DLLS lists MinGW's; the
# installer and the zip carry them beside the program.
set(QUORVIA_WINDOWS_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "MinGW's ${dll} not found (${CMAKE_CXX_COMPILER} -print-file-name)")
  endif()
  list(APPEND QUORVIA_WINDOWS_RUNTIME_DLLS ${found})
endforeach()

# When cross-building, the build's own tools (the embedder, the picture preparation, the bank
# tool's embed) and the tests run under Wine.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  get_target_property(quorvia_qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
  if(NOT quorvia_qt_core_dll)
    get_target_property(quorvia_qt_core_dll Qt6::Core IMPORTED_LOCATION)
  endif()
  get_filename_component(quorvia_qt_bin "${quorvia_qt_core_dll}" DIRECTORY)
  set(dll_dirs ${quorvia_qt_bin})
  foreach(dll IN LISTS QUORVIA_WINDOWS_RUNTIME_DLLS)
    get_filename_component(dir ${dll} DIRECTORY)
    list(APPEND dll_dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dll_dirs)
  list(JOIN dll_dirs ";" QUORVIA_WINE_DLL_PATH)
  set(QUORVIA_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
  # The fonts the offscreen platform is given under Wine: the carried DejaVu Sans and, where
  # installed, the fallback font the Linux suites have for the scripts DejaVu Sans lacks.
  set(QUORVIA_CARRIED_FONT_DIR ${CMAKE_BINARY_DIR}/wine-fonts)
  file(MAKE_DIRECTORY ${QUORVIA_CARRIED_FONT_DIR})
  foreach(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
               /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
               /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
    if(EXISTS ${font})
      get_filename_component(name ${font} NAME)
      file(CREATE_LINK ${font} ${QUORVIA_CARRIED_FONT_DIR}/${name} SYMBOLIC)
    endif()
  endforeach()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
endif()
