// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bank_import.h"

#include "bank_error.h"
#include "bank_loader.h"
#include "csv_reader.h"
#include "one_line.h"
#include "utf8_check.h"
#include "utf8_text.h"
#include "white_space.h"

#include <QStringList>

#include <array>

namespace {

// Turns the raw bytes of a spreadsheet export into an ImportedBank. The bytes are first made UTF-8
// with LF line ends, then the header is read with one separator after another until one gives all
// five columns, and a second CsvReader walks the records with that separator. Whatever is read
// leniently adds an ImportChange, and what could be read in more than one way throws BankError.
// The order of COLUMNS is the index shared by all steps: slot 0 is the question, 1 to 3 are the
// answers and 4 is the correct value, in Header::column as well.
constexpr std::array<const char *, 5> COLUMNS{"question", "answer_a", "answer_b", "answer_c",
                                              "correct"};

QString byte_name(QByteArrayView bytes, qsizetype at)
{
    // The cast keeps a byte such as 0xE9 from being widened as a negative number where char is
    // signed; it comes out as "E9".
    return QString::number(static_cast<unsigned char>(bytes[at]), 16).toUpper();
}

// Where `bytes` holds a well-formed UTF-8 sequence of two bytes or more, or -1.
qsizetype first_utf8_sequence(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The lead byte gives the length to test: 0xC3 asks for 2 bytes, 0xE2 for 3. Leads 0xC0
        // and 0xC1 could only start overlong forms and those above 0xF4 lie beyond Unicode, so
        // neither counts. The size test has to come before sliced(), which must not reach past the
        // end.
        const qsizetype length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
        if (length > 0 && lead <= 0xf4 && i + length <= bytes.size() &&
            find_invalid_utf8(bytes.sliced(i, length)) < 0)
            return i;
    }
    return -1;
}

// The file's text as UTF-8, without a byte-order mark.
QByteArray decode(QByteArrayView bytes, const QString &origin, std::vector<ImportChange> &changes)
{
    const bool mark = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArrayView rest = mark ? bytes.sliced(3) : bytes;
    if (mark)
        changes.push_back({0, QStringLiteral("the byte-order mark at the start is left out")});
    const qsizetype bad = find_invalid_utf8(rest);
    if (bad < 0)
        return rest.toByteArray();
    // `bad` counts from after the mark, while the line and byte lookups below work on the whole
    // input, so the three bytes are added back: 10 becomes 13.
    const qsizetype at = bad + (mark ? 3 : 0);
    const QString place =
        QStringLiteral("%1 line %2: byte %3")
            .arg(origin, QString::number(line_of_offset(bytes, at)), byte_name(bytes, at));
    // A mark declares the file to be UTF-8, so a bad byte after it is an error and the
    // Windows-1252 reading is not tried.
    if (mark)
        throw BankError(place + QStringLiteral(" is not UTF-8, though the file starts with UTF-8's "
                                               "byte-order mark; save it as UTF-8 again"));
    const QString encoding = likely_encoding(rest);
    if (encoding == u"UTF-16")
        throw BankError(place + QStringLiteral(" is not UTF-8: the file looks saved as UTF-16; "
                                               "save it as UTF-8 (a spreadsheet's \"CSV UTF-8\")"));
    if (encoding.isEmpty())
        throw BankError(place + QStringLiteral(" is neither UTF-8 nor a character of "
                                               "Windows-1252; save the file as UTF-8 (a "
                                               "spreadsheet's \"CSV UTF-8\")"));
    // A valid multi-byte sequence beside an invalid byte means that neither encoding fits the
    // whole file; read as Windows-1252, a UTF-8 "é" would turn into "Ã©". An offset in `rest` is
    // also one in `bytes` here, because a file with a mark has already thrown.
    if (const qsizetype utf8_at = first_utf8_sequence(rest); utf8_at >= 0)
        throw BankError(place + QStringLiteral(" is not UTF-8, but line %1 is: the file mixes "
                                               "two encodings; save it as UTF-8")
                                    .arg(line_of_offset(bytes, utf8_at)));
    changes.push_back(
        {0, QStringLiteral("read as Windows-1252, as it is not UTF-8 (line %1: byte "
                           "%2 is \"%3\"), and written as UTF-8")
                .arg(line_of_offset(bytes, at))
                .arg(byte_name(bytes, at), one_line(windows_1252_text(bytes.sliced(at, 1))))});
    return windows_1252_text(rest).toUtf8();
}

QLatin1StringView separator_name(char separator)
{
    return separator == ','   ? QLatin1StringView("commas")
           : separator == ';' ? QLatin1StringView("semicolons")
                              : QLatin1StringView("tabs");
}

// The header as read with one separator: its names and where each bank column is.
struct Header {
    char separator;
    QStringList names;
    // Slot k holds the 0-based field index of COLUMNS[k], or -1 while the header has not named it.
    std::array<qsizetype, 5> column;
    // Counts distinct columns: a repeated name does not raise it, so 5 means that no slot is -1.
    int found = 0;
    QString twice; // the message for a column the header names twice
};

Header read_header(QByteArrayView text, const QString &origin, char separator)
{
    Header header{separator, {}, {}, 0, {}};
    // Zero would be a valid field index, so "not found" needs a value of its own.
    header.column.fill(-1);
    CsvReader reader(text, origin, separator);
    reader.read_record();
    for (qsizetype field = 0; field < reader.field_count(); ++field) {
        const QString name = utf8_text(reader.field(field));
        header.names << name;
        // The trimmed name serves only for matching; `names` keeps the text as written, so that
        // header_changes can report the difference.
        const QStringView bare = trim_white_space(name);
        for (std::size_t k = 0; k < COLUMNS.size(); ++k) {
            if (bare.compare(QLatin1StringView(COLUMNS[k]), Qt::CaseInsensitive) != 0)
                continue;
            // The first position stays and the repeat only sets the message. It is not thrown
            // here, since another separator may still give a header without repeats.
            if (header.column[k] >= 0) {
                header.twice = QStringLiteral("%1 line 1: the header names the column \"%2\" "
                                              "twice, as columns %3 and %4; keep one of them")
                                   .arg(origin, QLatin1StringView(COLUMNS[k]))
                                   .arg(header.column[k] + 1)
                                   .arg(field + 1);
                continue;
            }
            header.column[k] = field;
            ++header.found;
        }
    }
    return header;
}

// The header with the separator that makes it name all five columns: the comma, else the
// semicolon, else the tab.
Header find_header(QByteArrayView text, const QString &origin)
{
    std::optional<Header> best;
    std::optional<BankError> comma_failure;
    // The order is the preference: the first separator that gives all five columns without a
    // repeat wins, and later ones are not tried.
    for (const char separator : {',', ';', '\t'}) {
        try {
            Header header = read_header(text, origin, separator);
            if (header.found == int(COLUMNS.size()) && header.twice.isEmpty())
                return header;
            // Strictly more columns are needed to replace the best so far, so on a tie the earlier
            // separator's header supplies the error message.
            if (!best || header.found > best->found)
                best = std::move(header);
        } catch (const BankError &error) {
            // Only the comma's failure is kept. When `best` is empty all three readings threw, the
            // comma's among them, so the dereference below has a value.
            if (separator == ',')
                comma_failure = error;
        }
    }
    if (!best)
        throw *comma_failure;
    if (!best->twice.isEmpty())
        throw BankError(best->twice);
    // With several columns missing, the first one in the order of COLUMNS is reported.
    for (std::size_t k = 0; k < COLUMNS.size(); ++k) {
        if (best->column[k] < 0)
            throw BankError(csv_header_fault(origin, best->names, QLatin1StringView(COLUMNS[k])));
    }
    return *best;
}

// What the header says differently from the loader's, as changes at line 1.
void header_changes(const Header &header, std::vector<ImportChange> &changes)
{
    if (header.separator != ',')
        changes.push_back(
            {1, QStringLiteral("the columns are separated by %1, and written separated by commas")
                    .arg(separator_name(header.separator))});
    QStringList order;
    std::array<QString, 5> in_order;
    for (qsizetype field = 0; field < header.names.size(); ++field) {
        // Looks up the slot from the field index, the reverse of how `column` is stored; a field
        // in no slot is one the bank does not use.
        const auto k = std::find(header.column.begin(), header.column.end(), field);
        if (k == header.column.end()) {
            const QString &name = header.names[field];
            changes.push_back(
                {1, name.isEmpty()
                        ? QStringLiteral("column %1, which has no name, is left out").arg(field + 1)
                        : QStringLiteral("column %1, \"%2\", is left out: it is none "
                                         "of the bank's columns")
                              .arg(QString::number(field + 1), one_line(name))});
            continue;
        }
        const QLatin1StringView column(COLUMNS[std::size_t(k - header.column.begin())]);
        order << column;
        // This comparison is exact, unlike the one in read_header, so "Question" or " question"
        // matched there and is noted here.
        if (header.names[field] != column)
            changes.push_back({1, QStringLiteral("column \"%1\" is read as \"%2\"")
                                      .arg(one_line(header.names[field]), column)});
    }
    QStringList usual;
    for (const char *column : COLUMNS)
        usual << QLatin1StringView(column);
    // `order` leaves out foreign columns, so an extra column between two of the bank's does not
    // count as a different order.
    if (order != usual)
        changes.push_back(
            {1, QStringLiteral("the columns stand in the order %1, and are written "
                               "in the order %2")
                    .arg(order.join(QStringLiteral(", ")), usual.join(QStringLiteral(", ")))});
}

int letter_of(QStringView value)
{
    // Also turns away the empty text, so value[0] exists below. "b" gives 1, and "AB" gives -1.
    if (value.size() != 1)
        return -1;
    const char16_t c = value[0].unicode();
    return c >= u'A' && c <= u'C' ? c - u'A' : c >= u'a' && c <= u'c' ? c - u'a' : -1;
}

} // namespace

ImportedBank import_spreadsheet_csv(QByteArrayView bytes, const QString &origin)
{
    ImportedBank imported;
    QByteArray text = decode(bytes, origin, imported.changes);
    // One note covers the whole file: a single CR LF anywhere makes it say "CR LF", even if lone
    // CRs occur too.
    if (text.contains('\r')) {
        imported.changes.push_back(
            {0, QStringLiteral("the line ends %1 are read as LF, and written as LF")
                    .arg(text.contains("\r\n") ? QLatin1StringView("CR LF")
                                               : QLatin1StringView("CR"))});
        text = to_lf_line_ends(text);
    }
    // Tested after decode, so a file holding nothing but a byte-order mark counts as empty too.
    if (text.isEmpty())
        throw BankError(QStringLiteral("%1: the file is empty: it has no header, and no questions")
                            .arg(origin));

    const Header header = find_header(text, origin);
    header_changes(header, imported.changes);
    // The furthest field a record must reach. With the bank's columns at 0, 1, 2, 3 and 6 it is 6,
    // so a record needs at least 7 fields, while unused columns after that may be absent.
    const qsizetype last_column = *std::max_element(header.column.begin(), header.column.end());

    // A new reader starts at the top again, so the header has to be read past before the first
    // record.
    CsvReader reader(text, origin, header.separator);
    reader.read_record(); // the header
    while (reader.read_record()) {
        if (reader.field_count() == 0)
            continue; // an empty line, which the loader skips too
        const int line = reader.record_line();
        // Comes before the field count test, so that a short row of bare separators is left out
        // and noted instead of being refused.
        if (reader.all_fields_empty()) {
            imported.changes.push_back({line, QStringLiteral("an empty row is left out")});
            continue;
        }
        if (reader.field_count() <= last_column) {
            throw BankError(QStringLiteral("%1 line %2: the record has %3 fields and the header %4 "
                                           "columns, so which column is missing is not clear")
                                .arg(origin)
                                .arg(line)
                                .arg(reader.field_count())
                                .arg(header.names.size()));
        }
        // Surplus fields are accepted while they are empty, as with extra separators at the end of
        // a row; text in one has no column to belong to.
        for (qsizetype field = header.names.size(); field < reader.field_count(); ++field) {
            if (!reader.field(field).isEmpty())
                throw BankError(QStringLiteral("%1 line %2: field %3 holds %4, beyond the header's "
                                               "%5 columns")
                                    .arg(origin, QString::number(line), QString::number(field + 1),
                                         quoted_line(utf8_text(reader.field(field))),
                                         QString::number(header.names.size())));
        }
        const QString raw_correct = utf8_text(reader.field(header.column[4]));
        // Only the match uses the trimmed value. The raw text is compared with the letter further
        // down, so " b" is accepted as B and still noted as a change.
        const int correct = letter_of(trim_white_space(raw_correct));
        if (correct < 0)
            throw BankError(QStringLiteral("%1 line %2: correct value %3 is not A, B or C")
                                .arg(origin, QString::number(line), quoted_line(raw_correct)));
        const QString letter = answer_letter(std::size_t(correct));
        if (raw_correct != letter)
            imported.changes.push_back({line, QStringLiteral("the correct value %1 is written as "
                                                             "\"%2\"")
                                                  .arg(quoted_line(raw_correct), letter)});
        // Question and answers are taken untrimmed; the indexes are in range because of the
        // last_column test above.
        const auto text_of = [&](std::size_t k) {
            return utf8_text(reader.field(header.column[k]));
        };
        imported.bank.push_back(
            Question{text_of(0), {text_of(1), text_of(2), text_of(3)}, correct});
        // Pushed together with the entry, so entry_lines[i] belongs to bank[i] even when rows
        // before it were left out.
        imported.entry_lines.push_back(line);
    }
    return imported;
}
