# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# QUORVIA_SANITIZE: every target compiled and linked with AddressSanitizer and
# UndefinedBehaviorSanitizer; undefined behaviour ends the program like a memory error.
set(quorvia_sanitize_flags
  -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
add_compile_options(${quorvia_sanitize_flags})
add_link_options(${quorvia_sanitize_flags})

# No library is ever unloaded, so that a leak report names the library it comes from: every
# target made after this links a dlclose that does nothing, which the programs export so that the
# libraries they load call it too.
add_library(quorvia_keep_libraries_loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/keep_libraries_loaded.cpp)
link_libraries(quorvia_keep_libraries_loaded)
add_link_options(-Wl,--export-dynamic-symbol=dlclose)

# The sanitizers' options for every test, whichever directory registers it: CTest includes this
# file before it reads the tests, and the tests inherit its environment. The leak suppressions
# name only third-party libraries.
set(quorvia_sanitize_env ${CMAKE_BINARY_DIR}/sanitizer_env.cmake)
set(quorvia_lsan_supp ${PROJECT_SOURCE_DIR}/tests/lsan.supp)
file(CONFIGURE OUTPUT ${quorvia_sanitize_env} CONTENT [[
set(ENV{ASAN_OPTIONS} "print_stacktrace=1:halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1")
set(ENV{LSAN_OPTIONS} "suppressions=@quorvia_lsan_supp@")
set(ENV{UBSAN_OPTIONS} "print_stacktrace=1:halt_on_error=1")
]] @ONLY)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${quorvia_sanitize_env})
