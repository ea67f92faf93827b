// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Converting validated UTF-8 bytes to text without losing anything.
#pragma once

#include <QByteArrayView>
#include <QString>

/// The text of well-formed UTF-8 `bytes`, character for character. QString::fromUtf8 drops
/// one U+FEFF at the start; inside the bank it is part of the text, so it is put back.
inline QString utf8_text(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QChar(0xfeff) + QString::fromUtf8(bytes);
    return QString::fromUtf8(bytes);
}

/// Writes the UTF-16 code units of well-formed UTF-8 `bytes` at `out`, character for
/// character (a U+FEFF at the start included), and returns the end of what it wrote: at most
/// one unit per byte.
char16_t *write_utf16(QByteArrayView bytes, char16_t *out);
