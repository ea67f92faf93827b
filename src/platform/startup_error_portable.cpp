// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Standard error is where a desktop's session log and a terminal show a program's messages.
#include "platform/startup_error.h"

#include <cstdio>

void report_startup_error(const QString &message)
{
    std::fprintf(stderr, "quorvia: %s\n", message.toUtf8().constData());
}
