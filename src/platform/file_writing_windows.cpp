// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_writing.h"

#include "platform/windows_paths.h"

#include <QFileInfo>

#include <cerrno>

// Names the cause from what stands at the path when it is called, and falls back to the toolkit's
// reason.
QString write_failure_reason(const QString &path, const QString &toolkit_reason)
{
    // Comes before the parent test, which a path through a file can also meet.
    if (passes_through_file(path))
        return linux_reason(ENOTDIR);
    if (is_directory(path))
        return linux_reason(EISDIR);
    if (!is_directory(QFileInfo(QDir::fromNativeSeparators(path)).absolutePath()))
        return linux_reason(ENOENT);
    return toolkit_reason;
}
