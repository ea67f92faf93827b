// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup_error.h"

#include <QMessageBox>

#include <cstdio>

void report_startup_error(const QString &message)
{
    // Standard error still reaches a terminal or a redirection that started the program.
    std::fprintf(stderr, "quorvia: %s\n", message.toUtf8().constData());
    std::fflush(stderr);
    QMessageBox::critical(nullptr, QStringLiteral("TALUVE Quorvia"), message);
}
