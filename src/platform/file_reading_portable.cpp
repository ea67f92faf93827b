// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Through QFile: the reason is Qt's, in the user's language where Qt is translated.
#include "platform/file_reading.h"

#include <QFile>
#include <QFileInfo>

FileContents read_whole_file(const QString &path)
{
    FileContents contents;
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        contents.failure = FileContents::Failure::Open;
        contents.reason =
            QFileInfo(path).isDir() ? QStringLiteral("Is a directory") : file.errorString();
        return contents;
    }
    contents.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        contents.bytes.clear();
        contents.failure = FileContents::Failure::Read;
        contents.reason = file.errorString();
    }
    return contents;
}
