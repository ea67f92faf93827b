# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The build step that turns the pictures in data/ into base64 constants.
add_executable(embed_base64 ${CMAKE_CURRENT_LIST_DIR}/embed_base64.cpp)
target_link_libraries(embed_base64 PRIVATE Qt6::Core)
set_target_properties(embed_base64 PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
