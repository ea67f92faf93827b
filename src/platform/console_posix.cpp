// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/console.h"

#include <unistd.h>

bool is_terminal(std::FILE *stream)
{
    return isatty(fileno(stream)) != 0;
}
