// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// What the sources of file_reading that read with the C library's calls share: the failed
// result and the read loop around their own read call.
#pragma once

#include "platform/file_reading.h"

#include <cerrno>

/// A failed read: the step and the reason the platform's `reason_of(error)` gives.
template <typename ReasonOf>
FileContents failed_read(FileContents::Failure failure, int error, ReasonOf reason_of)
{
    FileContents contents;
    contents.failure = failure;
    contents.reason = reason_of(error);
    return contents;
}

/// Reads with `read_some(buffer, room)` (the bytes read, 0 at the end, -1 with errno set) until
/// the end, into a buffer of `first_size` bytes that doubles when it fills: a regular file's size
/// plus one byte fills it in one read and shows the end without growing.
template <typename ReadSome, typename ReasonOf>
FileContents read_to_end(qsizetype first_size, ReadSome read_some, ReasonOf reason_of)
{
    FileContents contents;
    QByteArray &bytes = contents.bytes;
    bytes = QByteArray(first_size, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(bytes.size() * 2);
        const qsizetype got = read_some(bytes.data() + size, bytes.size() - size);
        if (got < 0)
            return failed_read(FileContents::Failure::Read, errno, reason_of);
        if (got == 0)
            break;
        size += got;
    }
    bytes.truncate(size);
    return contents;
}
