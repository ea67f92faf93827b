// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The two pictures built into the program, as standard base64 of their PNG files.
// The build generates their definitions from data/logo.png and data/icon.png.
#pragma once

#include <string_view>

extern const std::string_view LOGO_B64;    // the logo, 869 x 483, RGB
extern const std::string_view FAVICON_B64; // the window icon, 192 x 192, RGBA
