# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# The build steps that turn the pictures in data/ into constants: their files as base64 text,
# and their pixels as the window shows them (the decoding and scaling code of src/ui/startup).
add_executable(embed_base64 ${CMAKE_CURRENT_LIST_DIR}/embed_base64.cpp)
target_link_libraries(embed_base64 PRIVATE Qt6::Core)
set_target_properties(embed_base64 PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

add_executable(prepare_pictures ${CMAKE_CURRENT_LIST_DIR}/prepare_pictures.cpp)
target_link_libraries(prepare_pictures PRIVATE quorvia_pictures)
set_target_properties(prepare_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
