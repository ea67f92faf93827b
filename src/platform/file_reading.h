// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a file whole, with the system's own reason when that fails.
#pragma once

#include <QByteArray>
#include <QString>

/// A file's whole content, or why it could not be had.
struct FileContents {
    enum class Failure { None, Open, Read };
    QByteArray bytes;
    Failure failure = Failure::None;
    QString reason; // the system's words for the failure, in English where it has them
};

/// Reads the file at `path` whole. Never throws: a failure is in the result.
FileContents read_whole_file(const QString &path);
