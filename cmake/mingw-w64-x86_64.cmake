# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiling for Windows x86-64 with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix): used
# to build Qt for Windows and, chained from the toolchain file that Qt installs, the project
# (scripts/build-windows.sh). The posix flavour, whose threads are what std::thread needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(quorvia_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${quorvia_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${quorvia_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${quorvia_mingw}-windres)

# Headers, libraries and CMake packages only from the MinGW sysroot (and the prefixes Qt's
# toolchain file adds), never the machine's own; programs (moc, the host tools) from the machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${quorvia_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
