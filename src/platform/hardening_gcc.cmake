# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The compiler's part of the hardening a Debian build gets from dpkg-buildflags, for every other
# build too (CPack's package, a plain `cmake --build`): a strong stack protector, source
# fortification and format string checks. GCC's and Clang's flags, for ELF and PE targets alike;
# the linker's part is in hardening_gcc_elf.cmake and hardening_mingw_pe.cmake. Each is added
# only where the flags a packager passes in CXXFLAGS (CPPFLAGS through CXXFLAGS) say nothing of
# it, so theirs always win.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

set(quorvia_packager_cxx_flags "${CMAKE_CXX_FLAGS}")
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
