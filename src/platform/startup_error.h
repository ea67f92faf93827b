// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Telling the user why the program cannot start (a bank that cannot be loaded).
#pragma once

#include <QString>

/// Writes "quorvia: MESSAGE" on standard error. On Windows, where a program started from the
/// Start menu has no standard error, the message is shown in a message box instead, and this
/// returns once the user has closed it.
void report_startup_error(const QString &message);
