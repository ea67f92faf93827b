# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening a Debian build gets from dpkg-buildflags, for every other build too (CPack's
# package, a plain `cmake --build`): a strong stack protector, source fortification, format
# string checks, a read-only relocation table bound at start (relro, now) and position-
# independent executables. Each is added only where the flags a packager passes in CXXFLAGS,
# CPPFLAGS (through CXXFLAGS) or LDFLAGS say nothing of it, so theirs always win.
# These are GCC's and Clang's flags for an ELF target: elsewhere the toolchain's defaults stand.
if(NOT (CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF"))
  return()
endif()

include(CheckPIESupported)

set(quorvia_packager_cxx_flags "${CMAKE_CXX_FLAGS}")
set(quorvia_packager_link_flags "${CMAKE_EXE_LINKER_FLAGS}")

if(NOT quorvia_packager_cxx_flags MATCHES "-f(no-)?stack-protector")
  add_compile_options(-fstack-protector-strong)
endif()
# Fortification works only in optimised code and warns without it.
if(NOT quorvia_packager_cxx_flags MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
if(NOT quorvia_packager_cxx_flags MATCHES "-Wformat")
  add_compile_options(-Wformat -Werror=format-security)
endif()
if(NOT quorvia_packager_link_flags MATCHES "-z,?(no)?relro")
  add_link_options(LINKER:-z,relro)
endif()
if(NOT quorvia_packager_link_flags MATCHES "-z,?(now|lazy)")
  add_link_options(LINKER:-z,now)
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)
