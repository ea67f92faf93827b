// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Strict UTF-8 validation that says where the text goes wrong.
#pragma once

#include <QByteArrayView>

/// Byte offset of the first ill-formed UTF-8 sequence in `bytes`, or -1 when all of it is
/// well-formed. Overlong forms, surrogates, code points above U+10FFFF, truncated sequences
/// and stray continuation bytes are ill-formed; NUL is not. Never fails.
qsizetype find_invalid_utf8(QByteArrayView bytes);
