// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The read loop that each platform's file reading shares, around its own read call.
#pragma once

#include "files.h"

#include <cerrno>

/// Reads with `read_some(buffer, room)` (the bytes read, 0 at the end, -1 with errno set) until
/// the end, into a buffer of `first_size` bytes that doubles when it fills. A regular file's size
/// plus one byte fills it in one read and shows the end without growing.
template <typename ReadSome>
std::variant<QByteArray, FileReadFailure> read_to_end(qsizetype first_size, ReadSome read_some)
{
    QByteArray bytes(first_size, Qt::Uninitialized);
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(bytes.size() * 2);
        const qsizetype got = read_some(bytes.data() + size, bytes.size() - size);
        if (got < 0)
            return FileReadFailure{FileReadFailure::Step::Read, errno};
        if (got == 0)
            break;
        size += got;
    }
    bytes.truncate(size);
    return bytes;
}
