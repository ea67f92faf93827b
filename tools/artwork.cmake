# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

# Artwork generator: draws data/logo.png and data/icon.png.
#     QT_QPA_PLATFORM=offscreen quorvia-artwork <out dir>
add_executable(quorvia-artwork ${CMAKE_CURRENT_LIST_DIR}/draw_artwork.cpp)
target_link_libraries(quorvia-artwork PRIVATE Qt6::Gui)
