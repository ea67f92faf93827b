// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_writer.h"

#include "utf8_text.h"

#include <utility>

QString TextWriter::add_utf8(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return utf8_text(bytes);
    // Never more code units than bytes.
    return take_text(write_utf16(bytes, start_text(bytes.size())));
}

char16_t *TextWriter::start_text(qsizetype units)
{
    m_text = QString(units, Qt::Uninitialized);
    return reinterpret_cast<char16_t *>(m_text.data());
}

QString TextWriter::take_text(char16_t *end)
{
    const qsizetype size = end - reinterpret_cast<const char16_t *>(m_text.constData());
    if (size == 0) {
        m_text = QString();
        return QStringLiteral("");
    }
    // Only the written part is kept; the room left over stays with the text, as a QString's
    // capacity.
    m_text.truncate(size);
    return std::exchange(m_text, QString());
}
