// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv_reader.h"

#include "bank_error.h"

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

CsvReader::CsvReader(QByteArrayView text, const QString &origin)
    : m_pos(text.data()), m_end(text.data() + text.size()), m_origin(origin)
{
    m_bounds.reserve(16);
}

void CsvReader::fail_nul() const
{
    throw BankError(
        QStringLiteral("%1 line %2: contains a NUL character").arg(m_origin).arg(m_line));
}

void CsvReader::end_field(qsizetype field_start)
{
    m_bounds.emplace_back(field_start, m_fields.size() - field_start);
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
        bool quoted = m_pos < m_end && *m_pos == '"';
        if (quoted)
            ++m_pos;
        for (;;) {
            if (quoted) {
                const char *run = m_pos;
                while (m_pos < m_end && *m_pos != '"' && *m_pos != '\n' && *m_pos != '\0')
                    ++m_pos;
                m_fields.append(run, m_pos - run);
                if (m_pos == m_end) { // a quote left open runs to the end of the text
                    end_field(field_start);
                    return true;
                }
                if (*m_pos == '\0')
                    fail_nul();
                if (*m_pos == '\n') {
                    m_fields.append('\n');
                    ++m_line;
                    ++m_pos;
                    continue;
                }
                ++m_pos; // the quote: doubled it stands for one, else it closes
                if (m_pos < m_end && *m_pos == '"') {
                    m_fields.append('"');
                    ++m_pos;
                    continue;
                }
                quoted = false;
            }
            // Unquoted text, or text after a closing quote: quotes are ordinary here.
            const char *run = m_pos;
            while (m_pos < m_end && *m_pos != ',' && *m_pos != '\n' && *m_pos != '\0')
                ++m_pos;
            m_fields.append(run, m_pos - run);
            if (m_pos < m_end && *m_pos == '\0')
                fail_nul();
            break;
        }
        end_field(field_start);
        if (m_pos == m_end)
            return true;
        if (*m_pos == '\n') {
            ++m_pos;
            ++m_line;
            return true;
        }
        ++m_pos; // the comma; a field follows, possibly empty
    }
}
