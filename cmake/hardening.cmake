# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The hardening a Debian build gets from dpkg-buildflags, for every other build too (CPack's
# package, a plain `cmake --build`): a strong stack protector, source fortification, format
# string checks, a read-only relocation table bound at start (relro, now) and position-
# independent executables; on Windows, whose linker writes PE files, the PE counterparts instead
# of the ELF-only ones. Each is added only where the flags a packager passes in CXXFLAGS,
# CPPFLAGS (through CXXFLAGS) or LDFLAGS say nothing of it, so theirs always win.
include(CheckPIESupported)

set(quorvia_packager_cxx_flags "${CMAKE_CXX_FLAGS}")
set(quorvia_packager_link_flags "${CMAKE_EXE_LINKER_FLAGS}")

if(NOT quorvia_packager_cxx_flags MATCHES "-f(no-)?stack-protector")
  add_compile_options(-fstack-protector-strong)
  # MinGW keeps the protector's __stack_chk_fail (and fortification's checked functions) in
  # libssp, which only the flag on the link line brings in.
  if(MINGW)
    add_link_options(-fstack-protector-strong)
  endif()
endif()
# Fortification works only in optimised code and warns without it.
if(NOT quorvia_packager_cxx_flags MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
if(NOT quorvia_packager_cxx_flags MATCHES "-Wformat")
  add_compile_options(-Wformat -Werror=format-security)
endif()
if(WIN32)
  # Windows: relocation at a random address anywhere in the 64-bit space (ASLR with high
  # entropy) and no code run from data pages (DEP). Recent binutils set them by default; said
  # here so that an older linker cannot drop them.
  add_link_options(LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
else()
  if(NOT quorvia_packager_link_flags MATCHES "-z,?(no)?relro")
    add_link_options(LINKER:-z,relro)
  endif()
  if(NOT quorvia_packager_link_flags MATCHES "-z,?(now|lazy)")
    add_link_options(LINKER:-z,now)
  endif()
endif()

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)
