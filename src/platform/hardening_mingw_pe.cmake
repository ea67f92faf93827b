# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The linker's part of the hardening for the Windows build with MinGW-w64, whose linker writes
# PE files (the compiler's is in hardening_gcc.cmake): the ELF-only flags have no meaning there,
# their PE counterparts do.
if(NOT (MINGW AND CMAKE_EXECUTABLE_FORMAT STREQUAL "PE"))
  return()
endif()

# MinGW keeps the stack protector's __stack_chk_fail (and fortification's checked functions) in
# libssp, which only the flag on the link line brings in.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fno-stack-protector")
  add_link_options(-fstack-protector-strong)
endif()
# Relocation at a random address anywhere in the 64-bit space (ASLR with high entropy) and no
# code run from data pages (DEP). Recent binutils set them by default; said here so that an
# older linker cannot drop them.
add_link_options(LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
