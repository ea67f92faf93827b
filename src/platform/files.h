// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Files as the bank loaders and the tools meet them. Reading a file whole with the system's own
// calls, keeping the error number: QFile words the
// reason in the user's language, and the bank messages are English on every platform. The
// causes a user meets (a missing file, a directory, a path through a file, no permission) get
// the same error numbers and the same words everywhere.
#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

/// Why a file could not be read whole: the step that failed and its error number (errno's).
struct FileReadFailure {
    enum class Step { Open, Read };
    Step step;
    int error;
};

/// The whole content of the file at `path`, or why it could not be had.
std::variant<QByteArray, FileReadFailure> read_whole_file(const QString &path);

/// Why a file could not be written at `path`, given the toolkit's reason: the cause named as on
/// Linux where the platform words it otherwise (Windows says "Path not found" for a path
/// through a file or into a missing folder, "Access is denied" for a directory).
QString write_failure_reason(const QString &path, const QString &toolkit_reason);

/// The description of an error number in English, as the C library of a Linux system words it,
/// whatever the user's language and platform.
QString system_reason(int error);
