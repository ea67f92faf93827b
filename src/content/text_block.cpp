// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_block.h"

#include "platform/memory_pages.h"
#include "utf8_text.h"

#include <algorithm>
#include <utility>

// Packs texts into one shared, reference-counted block. start_text hands out the write position,
// the caller fills it, and take_text terminates the text and moves m_free past it. A text that
// does not fit goes through m_spare, which take_text checks first.
TextBlock::TextBlock(qsizetype units)
    : m_block(QTypedArrayData<char16_t>::allocate(std::max<qsizetype>(units, 1)))
{
    Q_CHECK_PTR(m_block.data());
    m_free = m_block.data();
    m_block_end = m_free + std::max<qsizetype>(units, 1);
    prefer_huge_pages(m_free, std::size_t(m_block_end - m_free) * sizeof(char16_t));
}

QString TextBlock::add_utf8(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return utf8_text(bytes);
    // Never more code units than bytes.
    return take_text(write_utf16(bytes, start_text(bytes.size())));
}

char16_t *TextBlock::start_text(qsizetype units)
{
    // Strictly greater, to leave a unit for the terminating zero: with 4 units free, a text of 4
    // goes to m_spare.
    if (m_block_end - m_free > units)
        return m_free;
    m_spare = QString(units, Qt::Uninitialized);
    return reinterpret_cast<char16_t *>(m_spare.data());
}

QString TextBlock::take_text(char16_t *end)
{
    if (!m_spare.isNull()) {
        m_spare.truncate(end - reinterpret_cast<const char16_t *>(m_spare.constData()));
        return std::exchange(m_spare, QString());
    }
    char16_t *const begin = m_free;
    const qsizetype size = end - begin;
    if (size == 0)
        return QStringLiteral("");
    *end = u'\0'; // as in every QString, for utf16() and the like
    m_free = end + 1;
    // The DataPointer built next adopts a reference without adding one, so it is counted here.
    m_block.d_ptr()->ref();
    return QString(QString::DataPointer(m_block.d_ptr(), begin, size));
}
