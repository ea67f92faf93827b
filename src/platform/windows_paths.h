// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Windows sources of file_reading and file_writing ask of a path, to name a failure's
// cause as Linux does: Windows reports a directory as "access denied" and a path through a file
// as "not found".
#pragma once

#include <QDir>
#include <QString>

#include <string>

#include <windows.h>

inline std::wstring wide_path(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

inline bool is_directory(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(wide_path(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

/// Whether the nearest existing folder of `path` is a file.
inline bool passes_through_file(const QString &path)
{
    QString folder = QDir::cleanPath(QDir::fromNativeSeparators(path));
    for (qsizetype slash = folder.lastIndexOf(u'/'); slash > 0; slash = folder.lastIndexOf(u'/')) {
        folder.truncate(slash);
        const DWORD attributes = GetFileAttributesW(wide_path(folder).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES)
            return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    return false;
}

/// The words a Linux C library uses for the causes a file meets, so that a message reads the
/// same on both platforms; Windows' C library words some of them otherwise.
inline QString linux_reason(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("No such file or directory");
    case ENOTDIR:
        return QStringLiteral("Not a directory");
    case EISDIR:
        return QStringLiteral("Is a directory");
    case EACCES:
        return QStringLiteral("Permission denied");
    case ENAMETOOLONG:
        return QStringLiteral("File name too long");
    case EINVAL:
        return QStringLiteral("Invalid argument");
    case EIO:
        return QStringLiteral("Input/output error");
    case EMFILE:
        return QStringLiteral("Too many open files");
    case ENOMEM:
        return QStringLiteral("Cannot allocate memory");
    default:
        return QStringLiteral("error %1").arg(error);
    }
}
