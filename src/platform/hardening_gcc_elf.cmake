# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The linker's part of the hardening a Debian build gets from dpkg-buildflags (the compiler's is
# in hardening_gcc.cmake): a read-only relocation table bound at start (relro, now) and
# position-independent executables. Each is added only where the flags a packager passes in
# LDFLAGS say nothing of it, so theirs always win.
# These are GCC's and Clang's flags for an ELF target: elsewhere the toolchain's defaults stand.
if(NOT (CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF"))
  return()
endif()

include(CheckPIESupported)

set(quorvia_packager_link_flags "${CMAKE_EXE_LINKER_FLAGS}")
if(NOT quorvia_packager_link_flags MATCHES "-z,?(no)?relro")
  add_link_options(LINKER:-z,relro)
endif()
if(NOT quorvia_packager_link_flags MATCHES "-z,?(now|lazy)")
  add_link_options(LINKER:-z,now)
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)
