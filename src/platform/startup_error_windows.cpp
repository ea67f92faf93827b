// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/startup_error.h"

#include <QMessageBox>

#include <cstdio>

#include <windows.h>

namespace {

// A GUI program started from the Start menu or Explorer has no standard error; one started
// with its standard error redirected (a script, a test) or from a console has one.
bool has_standard_error()
{
    const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void report_startup_error(const QString &message)
{
    if (has_standard_error()) {
        std::fprintf(stderr, "quorvia: %s\n", message.toUtf8().constData());
        std::fflush(stderr);
        return;
    }
    QMessageBox::critical(nullptr, QStringLiteral("TALUVE Quorvia"), message);
}
