// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a bank input file whole, with the error wording the loaders share.
#pragma once

#include <QByteArray>
#include <QString>

/// The whole content of the file at `path`. Throws BankError naming `path` and the system's
/// reason when it cannot be opened or read; `looked_in`, when given, says where the file was
/// searched for.
QByteArray read_bank_file(const QString &path, const QString &looked_in = {});
