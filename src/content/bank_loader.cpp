// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The two input forms of the bank. Both check everything the rest of the program relies on,
// so a broken bank stops start-up with a message instead of failing later in a session.
#include "bank_loader.h"

#include "bank_error.h"
#include "bank_file.h"
#include "base64.h"
#include "csv_reader.h"
#include "json_bank_reader.h"
#include "nearest_name.h"
#include "one_line.h"
#include "text_writer.h"
#include "utf8_check.h"
#include "utf8_text.h"
#include "white_space.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <numeric>

namespace {

int letter_index(char16_t c)
{
    switch (c) {
    case u'A':
    case u'a':
        return 0;
    case u'B':
    case u'b':
        return 1;
    case u'C':
    case u'c':
        return 2;
    default:
        return -1;
    }
}

// The index that a CSV correct value names, or -1: trimmed and upper-cased it must be A, B
// or C. No character other than a, b and c upper-cases to one of these three letters.
int correct_index(QByteArrayView raw)
{
    if (raw.size() == 1)
        return letter_index(static_cast<unsigned char>(raw[0]));
    const QString text = utf8_text(raw);
    const QStringView trimmed = trim_white_space(text);
    return trimmed.size() == 1 ? letter_index(trimmed[0].unicode()) : -1;
}

// How to mend text that is not UTF-8, naming the encoding it was most likely saved in and, for a
// single-byte one, the character the byte at `bad` stands for there.
QString encoding_advice(QByteArrayView bytes, qsizetype bad)
{
    const QString encoding = likely_encoding(bytes);
    if (encoding.isEmpty())
        return QStringLiteral("save the file as UTF-8");
    if (encoding == u"UTF-16")
        return QStringLiteral("the file looks saved as UTF-16; save it as UTF-8 (a spreadsheet's "
                              "\"CSV UTF-8\")");
    const auto byte = static_cast<unsigned char>(bytes[bad]);
    return QStringLiteral("the file looks saved as %1 (byte %2 there is \"%3\"); save it as UTF-8 "
                          "(a spreadsheet's \"CSV UTF-8\"), or run quorvia-bank import")
        .arg(encoding, QString::number(byte, 16).toUpper(),
             one_line(windows_1252_text(bytes.sliced(bad, 1))));
}

constexpr std::array<const char *, 5> COLUMNS{"question", "answer_a", "answer_b", "answer_c",
                                              "correct"};

// What a header that lacks the column `missing` most likely means instead, or an empty text:
// another separator than the comma, the name in another case or with white space around it,
// a misspelt name.
QString header_hint(const QStringList &names, const QString &missing)
{
    if (names.isEmpty())
        return QStringLiteral("the first line, where the header must be, is empty");
    for (const auto &[separator, called] :
         {std::pair{u';', "semicolons"}, std::pair{u'\t', "tabs"}}) {
        for (const QString &name : names) {
            if (!name.contains(separator))
                continue;
            for (const QString &piece : name.split(separator)) {
                if (trim_white_space(piece).compare(missing, Qt::CaseInsensitive) == 0) {
                    return QStringLiteral("it looks separated by %1, and a question file's "
                                          "columns are separated by commas (quorvia-bank import "
                                          "reads it)")
                        .arg(QLatin1StringView(called));
                }
            }
        }
    }
    QStringList others; // the names that are none of the bank's columns
    for (const QString &name : names) {
        const QStringView bare =
            trim_white_space(name.startsWith(u'\uFEFF') ? QStringView(name).sliced(1) : name);
        if (bare.compare(missing, Qt::CaseInsensitive) == 0) {
            if (bare.size() != name.size() - (name.startsWith(u'\uFEFF') ? 1 : 0))
                return QStringLiteral("it has %1, with white space around the name")
                    .arg(quoted_line(name));
            return QStringLiteral("it has %1, and column names are lower case")
                .arg(quoted_line(name));
        }
        if (std::none_of(COLUMNS.begin(), COLUMNS.end(),
                         [&](const char *column) { return name == QLatin1StringView(column); }))
            others << name;
    }
    for (const QString &name : others) {
        if (nearest_name(name, {missing}) == missing)
            return QStringLiteral("%1 is the nearest, perhaps misspelt").arg(quoted_line(name));
    }
    return {};
}

} // namespace

int line_of_offset(QByteArrayView bytes, qsizetype offset)
{
    int line = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    }
    return line;
}

QString csv_header_fault(const QString &origin, const QStringList &names, const QString &missing)
{
    QString message =
        QStringLiteral("%1 line 1: the header has no column \"%2\"").arg(origin, missing);
    if (const QString hint = header_hint(names, missing); !hint.isEmpty())
        message += QStringLiteral(": ") + hint;
    if (!names.isEmpty()) {
        constexpr qsizetype LISTED = 8;
        QStringList listed;
        for (qsizetype i = 0; i < std::min(names.size(), LISTED); ++i)
            listed << quoted_line(names[i]);
        message += (names.size() == 1 ? QStringLiteral("; the header's one column is ")
                                      : QStringLiteral("; the header's columns are ")) +
                   listed.join(QStringLiteral(", "));
        if (names.size() > LISTED)
            message += QStringLiteral(" and %1 more").arg(names.size() - LISTED);
    }
    return message;
}

QuestionBank load_embedded_bank(QByteArrayView base64_text, const QString &origin)
{
    return load_json_bank(decode_base64(base64_text, origin), origin);
}

QuestionBank load_json_bank(QByteArrayView utf8_json, const QString &origin,
                            std::vector<int> *entry_lines)
{
    if (const qsizetype bad = find_invalid_utf8(utf8_json); bad >= 0)
        throw BankError(
            QStringLiteral("%1: invalid UTF-8 in the JSON text at byte %2").arg(origin).arg(bad));
    return read_json_bank(utf8_json, origin, entry_lines);
}

QuestionBank parse_csv_bank(QByteArrayView bytes, const QString &origin,
                            std::vector<int> *entry_lines)
{
    if (entry_lines)
        entry_lines->clear();
    if (const qsizetype bad = find_invalid_utf8(bytes); bad >= 0) {
        throw BankError(QStringLiteral("%1: invalid UTF-8 at byte %2 (line %3): %4")
                            .arg(origin)
                            .arg(bad)
                            .arg(line_of_offset(bytes, bad))
                            .arg(encoding_advice(bytes, bad)));
    }
    // A line break inside a quoted field reaches the text as one LF, whatever the file uses.
    QByteArray lf_text;
    QByteArrayView text = bytes;
    if (bytes.contains('\r')) {
        lf_text = to_lf_line_ends(bytes);
        text = lf_text;
    }

    QuestionBank bank;
    CsvReader reader(text, origin);
    if (!reader.read_record())
        return bank; // an empty file: no header, no questions

    std::array<qsizetype, 5> column;
    column.fill(-1);
    for (qsizetype field = 0; field < reader.field_count(); ++field) {
        for (std::size_t k = 0; k < COLUMNS.size(); ++k) {
            if (reader.field(field) == QByteArrayView(COLUMNS[k]))
                column[k] = field; // the last column of a name counts
        }
    }
    // The header's names, kept for a message about it.
    QStringList header_names;
    for (qsizetype field = 0; field < reader.field_count(); ++field)
        header_names << utf8_text(reader.field(field));
    // A byte-order mark is not skipped, so it spoils the first column name. When that name is
    // one the header then lacks, the mark is the cause the author needs to hear about.
    bool mark_hides_column = false;
    if (text.startsWith("\xEF\xBB\xBF") && reader.field_count() > 0) {
        const QByteArrayView first_name = reader.field(0).sliced(3);
        for (std::size_t k = 0; k < COLUMNS.size(); ++k) {
            if (column[k] < 0 && first_name == QByteArrayView(COLUMNS[k]))
                mark_hides_column = true;
        }
    }

    // Generous, so that a typical file never regrows the bank; unused capacity costs no pages.
    bank.reserve(static_cast<std::size_t>(text.size() / 40 + 1));
    TextWriter texts;
    while (reader.read_record()) {
        if (reader.field_count() == 0)
            continue; // an empty line
        const int line = reader.record_line();
        if (mark_hides_column) {
            throw BankError(QStringLiteral("%1 line 1: the file starts with a byte-order mark; "
                                           "save it as UTF-8 without a byte-order mark, or run "
                                           "quorvia-bank import")
                                .arg(origin));
        }
        for (std::size_t k = 0; k < COLUMNS.size(); ++k) {
            if (column[k] < 0)
                throw BankError(
                    csv_header_fault(origin, header_names, QLatin1StringView(COLUMNS[k])));
        }
        const auto empty_row = [&] {
            return BankError(
                QStringLiteral("%1 line %2: an empty row (only commas, as a spreadsheet "
                               "writes a blank row); delete it, or run quorvia-bank "
                               "import")
                    .arg(origin)
                    .arg(line));
        };
        if (column[4] >= reader.field_count()) {
            if (reader.all_fields_empty())
                throw empty_row();
            throw BankError(QStringLiteral("%1 line %2: the record has no correct value")
                                .arg(origin)
                                .arg(line));
        }
        const QByteArrayView raw_correct = reader.field(column[4]);
        const int correct = correct_index(raw_correct);
        if (correct < 0) {
            if (reader.all_fields_empty())
                throw empty_row();
            throw BankError(QStringLiteral("%1 line %2: correct value \"%3\" is not A, B or C")
                                .arg(origin)
                                .arg(line)
                                .arg(one_line(utf8_text(raw_correct))));
        }
        // A short record that still has its correct value leaves the missing texts empty.
        const auto text_of = [&reader, &texts](qsizetype index) {
            return index < reader.field_count() ? texts.add_utf8(reader.field(index)) : QString();
        };
        bank.push_back(Question{text_of(column[0]),
                                {text_of(column[1]), text_of(column[2]), text_of(column[3])},
                                correct});
        if (entry_lines)
            entry_lines->push_back(line);
    }
    return bank;
}

QuestionBank load_csv_file(const QString &path)
{
    return parse_csv_bank(read_bank_file(path), path);
}

BankForm bank_form_of(const QString &path)
{
    if (path.endsWith(QLatin1StringView(".csv"), Qt::CaseInsensitive))
        return BankForm::Csv;
    if (path.endsWith(QLatin1StringView(".json"), Qt::CaseInsensitive))
        return BankForm::Json;
    return BankForm::Embedded;
}

LocatedBank load_bank_file(const QString &path)
{
    LocatedBank loaded{{}, {}, QStringLiteral("line")};
    switch (bank_form_of(path)) {
    case BankForm::Csv:
        loaded.bank = parse_csv_bank(read_bank_file(path), path, &loaded.entry_lines);
        break;
    case BankForm::Json:
        loaded.bank = load_json_bank(read_bank_file(path), path, &loaded.entry_lines);
        break;
    case BankForm::Embedded:
        loaded.bank = load_embedded_bank(read_bank_file(path), path);
        loaded.entry_lines.resize(loaded.bank.size());
        std::iota(loaded.entry_lines.begin(), loaded.entry_lines.end(), 1);
        loaded.place = QStringLiteral("entry");
        break;
    }
    return loaded;
}

QString find_questions_csv(const QString &program_dir, const QString &working_dir)
{
    const QString beside_program = QDir(program_dir).filePath(QStringLiteral("questions.csv"));
    if (QFileInfo::exists(beside_program))
        return beside_program;
    return QDir(working_dir).filePath(QStringLiteral("questions.csv"));
}
