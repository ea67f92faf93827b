// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv_reader.h"

#include "bank_error.h"
#include "one_line.h"
#include "utf8_text.h"

#include <cstring>

QByteArray to_lf_line_ends(QByteArrayView text)
{
    QByteArray out;
    out.resize(text.size());
    char *dest = out.data();
    const char *s = text.data();
    const char *end = s + text.size();
    while (s < end) {
        const char *cr = static_cast<const char *>(std::memchr(s, '\r', end - s));
        const char *run_end = cr ? cr : end;
        std::memcpy(dest, s, run_end - s);
        dest += run_end - s;
        if (!cr)
            break;
        *dest++ = '\n';
        s = cr + 1;
        if (s < end && *s == '\n')
            ++s;
    }
    out.resize(dest - out.data());
    return out;
}

CsvReader::CsvReader(QByteArrayView text, const QString &origin, char separator)
    : m_pos(text.data()), m_end(text.data() + text.size()), m_origin(origin), m_separator(separator)
{
    m_bounds.reserve(16);
}

void CsvReader::fail_nul() const
{
    throw BankError(QStringLiteral("%1 line %2: the text holds %3")
                        .arg(m_origin, QString::number(m_line), QLatin1StringView(NUL_REFUSED)));
}

void CsvReader::fail_after_quote(int open_line) const
{
    // The stray text up to the field's end; the whole text is valid UTF-8 and the cut falls on
    // ASCII, so it decodes cleanly.
    const char *stray_end = m_pos;
    while (stray_end < m_end && *stray_end != m_separator && *stray_end != '\n')
        ++stray_end;
    QString stray = utf8_text(QByteArrayView(m_pos, stray_end - m_pos));
    constexpr qsizetype SHOWN = 30;
    if (stray.size() > SHOWN) {
        const qsizetype cut = stray[SHOWN - 1].isHighSurrogate() ? SHOWN - 1 : SHOWN;
        stray = stray.first(cut) + QStringLiteral("...");
    }
    // A field that runs over several lines before its stray text most likely lost its closing
    // quote where it opened, and this quote was meant to open another field.
    const QString hint =
        open_line == m_line
            ? QStringLiteral("write a quote inside a quoted field as two quotes")
            : QStringLiteral("the quoted field opened on line %1 and may have lost its closing "
                             "quote there")
                  .arg(open_line);
    const QLatin1StringView separator = m_separator == ','   ? QLatin1StringView("a comma")
                                        : m_separator == ';' ? QLatin1StringView("a semicolon")
                                                             : QLatin1StringView("a tab");
    throw BankError(QStringLiteral("%1 line %2: a closing quote is followed by \"%3\", not by %4 "
                                   "or the end of the line; %5")
                        .arg(m_origin, QString::number(m_line), one_line(stray), separator, hint));
}

void CsvReader::end_field(qsizetype field_start)
{
    m_bounds.emplace_back(field_start, m_fields.size() - field_start);
}

void CsvReader::read_unquoted()
{
    // Quotes are ordinary characters here (5'10" is a height, not a broken field).
    const char *run = m_pos;
    while (m_pos < m_end && *m_pos != m_separator && *m_pos != '\n' && *m_pos != '\0')
        ++m_pos;
    m_fields.append(run, m_pos - run);
    if (m_pos < m_end && *m_pos == '\0')
        fail_nul();
}

void CsvReader::read_quoted()
{
    const int open_line = m_line;
    ++m_pos; // the opening quote
    for (;;) {
        const char *run = m_pos;
        while (m_pos < m_end && *m_pos != '"' && *m_pos != '\n' && *m_pos != '\0')
            ++m_pos;
        m_fields.append(run, m_pos - run);
        if (m_pos == m_end) {
            throw BankError(QStringLiteral("%1 line %2: a quoted field opened here is never closed")
                                .arg(m_origin)
                                .arg(open_line));
        }
        if (*m_pos == '\0')
            fail_nul();
        if (*m_pos == '\n') {
            m_fields.append('\n');
            ++m_line;
            ++m_pos;
            continue;
        }
        ++m_pos; // the quote: doubled it stands for one, else it closes the field
        if (m_pos < m_end && *m_pos == '"') {
            m_fields.append('"');
            ++m_pos;
            continue;
        }
        break;
    }
    if (m_pos < m_end && *m_pos != m_separator && *m_pos != '\n')
        fail_after_quote(open_line);
}

bool CsvReader::read_record()
{
    m_fields.resize(0); // keeps the capacity for the next record
    m_bounds.clear();
    if (m_pos == m_end)
        return false;
    m_record_line = m_line;
    if (*m_pos == '\n') { // an empty line: a record without fields
        ++m_pos;
        ++m_line;
        return true;
    }

    for (;;) { // one field per pass
        const qsizetype field_start = m_fields.size();
        if (m_pos < m_end && *m_pos == '"')
            read_quoted();
        else
            read_unquoted();
        end_field(field_start);
        if (m_pos == m_end)
            return true;
        if (*m_pos == '\n') {
            ++m_pos;
            ++m_line;
            return true;
        }
        ++m_pos; // the separator; a field follows, possibly empty
    }
}
