// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The bank text built into the program, or nothing for a build that reads questions.csv.
// The build generates its definition from data/questions.json.
#pragma once

#include <optional>
#include <string_view>

extern const std::optional<std::string_view> EMBEDDED_DATA;
