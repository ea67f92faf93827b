// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Strict UTF-8 validation that says where the text goes wrong.
#pragma once

#include <QByteArrayView>
#include <QString>

/// Byte offset of the first ill-formed UTF-8 sequence in `bytes`, or -1 when all of it is
/// well-formed. Overlong forms, surrogates, code points above U+10FFFF, truncated sequences
/// and stray continuation bytes are ill-formed; NUL is not. Never fails.
qsizetype find_invalid_utf8(QByteArrayView bytes);

/// `bytes` read as Windows-1252: the bytes 80..9F as that code page has them (its five unused
/// ones as the C1 controls, as Latin-1 reads them), every other byte as Latin-1. Never fails.
QString windows_1252_text(QByteArrayView bytes);

/// The encoding that text which is not UTF-8 was most likely saved in, as a message names it:
/// "UTF-16" for a UTF-16 byte-order mark or many NUL bytes; "Windows-1252" when bytes 80..9F
/// occur and all of them are that code page's characters; "Windows-1252 or Latin-1" when only
/// bytes A0..FF are above ASCII; else an empty text. Never fails.
QString likely_encoding(QByteArrayView bytes);
