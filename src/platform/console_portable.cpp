// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Standard C++ cannot tell a terminal from a file: taken as a file, which is never wrong, only
// plainer (no progress line).
#include "platform/console.h"

bool is_terminal(std::FILE *)
{
    return false;
}
