// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// What the command-line tools ask of the console they write to.
#pragma once

#include <cstdio>

/// Whether `stream` is shown on a terminal (not a file or a pipe); false where that cannot be
/// told.
bool is_terminal(std::FILE *stream);
