// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A CSV record reader over UTF-8 bytes: fields separated by commas (or, for spreadsheet
// exports, another separator), double-quoted fields that may
// hold commas, doubled quotes and line breaks. A quote inside a field that does not start with
// one is an ordinary character; a quoted field must be closed, and its closing quote followed
// by a comma or a line end, else the text is refused: read on, it would swallow or garble the
// records after it.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

/// `text` with every CR LF and every lone CR turned into one LF. Never fails.
QByteArray to_lf_line_ends(QByteArrayView text);

class CsvReader {
  public:
    /// Reads `text`, whose line ends must all be LF; `text` must outlive the reader.
    /// `origin` starts every error message. `separator` is ',', ';' or '\t'.
    CsvReader(QByteArrayView text, const QString &origin, char separator = ',');

    /// Reads the next record; false at the end of the text. An empty line is a record with
    /// no fields. Throws BankError naming the line when the record holds a NUL character, when
    /// a quoted field is still open at the end of the text (the line where it opened), or when
    /// anything but the separator or a line end follows a closing quote.
    bool read_record();

    /// The physical line (1-based) where the current record starts.
    int record_line() const { return m_record_line; }
    qsizetype field_count() const { return static_cast<qsizetype>(m_bounds.size()); }
    /// The bytes of field `index` of the current record, valid until the next read.
    QByteArrayView field(qsizetype index) const
    {
        const auto &[start, length] = m_bounds[static_cast<std::size_t>(index)];
        return QByteArrayView(m_fields.constData() + start, length);
    }

    /// Whether every field of the current record is empty: the row a spreadsheet writes for a
    /// blank one (an empty line has no fields, and is one too).
    bool all_fields_empty() const
    {
        return std::all_of(m_bounds.begin(), m_bounds.end(),
                           [](const auto &bounds) { return bounds.second == 0; });
    }

  private:
    [[noreturn]] void fail_nul() const;
    [[noreturn]] void fail_after_quote(int open_line) const;
    void read_unquoted();
    void read_quoted();
    void end_field(qsizetype field_start);

    const char *m_pos;
    const char *m_end;
    QString m_origin;
    char m_separator;
    int m_line = 1;
    int m_record_line = 0;
    QByteArray m_fields; // the current record's field bytes, one after the other
    std::vector<std::pair<qsizetype, qsizetype>> m_bounds;
};
