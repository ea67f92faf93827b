// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bank_file.h"

#include "bank_error.h"
#include "platform/file_reading.h"

// Returns the bytes that read_whole_file got, or turns its failure into a BankError whose message
// starts with `path`, so a caller never has a status to check.
QByteArray read_bank_file(const QString &path, const QString &looked_in)
{
    FileContents contents = read_whole_file(path);
    switch (contents.failure) {
    case FileContents::Failure::None:
        return std::move(contents.bytes);
    case FileContents::Failure::Open:
        // One arg call fills all three places in a single pass, so a "%2" inside the path stays as
        // it is.
        throw BankError(QStringLiteral("%1: %2: %3")
                            .arg(path,
                                 looked_in.isEmpty()
                                     ? QStringLiteral("cannot open")
                                     : QStringLiteral("cannot open (looked in %1)").arg(looked_in),
                                 contents.reason));
    case FileContents::Failure::Read:
        // Leaves for the throw below, which also ends the function for a value no case names.
        break;
    }
    throw BankError(QStringLiteral("%1: cannot read: %2").arg(path, contents.reason));
}
