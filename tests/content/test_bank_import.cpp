// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a question file as spreadsheets write it: what is read otherwise than the loader reads
// it and said so, what is refused, and that the bank it gives is one the loader reads back as it
// is, for hand-made cases and for the spreadsheet's own exports in fixtures/spreadsheet.
#include "bank_csv.h"
#include "bank_import.h"
#include "bank_loader.h"
#include "bank_test_support.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Runs import_spreadsheet_csv over byte arrays built in the rows and over exported sheets kept as
// fixtures, then compares the bank, the line of each entry, the notes on what was changed, or the
// message of the refusal. Qt Test fills a table from each function ending in _data and runs its
// partner once per row, so the names and types in QFETCH must match those in addColumn. Accepted
// input also goes back through bank_to_csv and parse_csv_bank, which ties the importer to the
// strict loader. The metatype declaration lets a vector of line numbers be a column of such a
// table.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

const QByteArray HEADER = "question,answer_a,answer_b,answer_c,correct\n";
const QString ORIGIN = QStringLiteral("in.csv");

// Flattens the notes to one "LINE: TEXT" string each, in the order the importer gave them, so a
// comparison checks their order as well as their wording.
QStringList changes_of(const ImportedBank &imported)
{
    QStringList lines;
    // The number is filled in first and the text last, so a percent sign within the text is not
    // taken for a place marker.
    for (const ImportChange &change : imported.changes)
        lines << QStringLiteral("%1: %2").arg(change.line).arg(change.text);
    return lines;
}

// The five notes for a header written in capitals, in column order. The last one has no line feed,
// so text joined after it must begin with one.
QString capitalised_columns()
{
    return "1: column \"Question\" is read as \"question\"\n"
           "1: column \"Answer_A\" is read as \"answer_a\"\n"
           "1: column \"Answer_B\" is read as \"answer_b\"\n"
           "1: column \"Answer_C\" is read as \"answer_c\"\n"
           "1: column \"Correct\" is read as \"correct\"";
}

// The bank of fixtures/spreadsheet/questions.fods's first sheet.
QuestionBank spreadsheet_bank()
{
    // The second question holds a line break, so its record takes two lines of an exported file
    // and the entries after it start one line later than their position suggests.
    return {
        make_question("Which city is the capital of Austria, Europe?", "Vienna", "Graz", "Linz", 0),
        make_question("Which line is the first?\n(one cell, two lines)", "the second", "the first",
                      "neither", 1),
        make_question(u"Как сказать «спасибо» по-гречески?"_s, u"ευχαριστώ"_s, u"谢谢"_s, u"شكرا"_s,
                      0),
        make_question("A height of 5'10\", written \"5 feet 10\"?", "178 cm", "150 cm; roughly",
                      "2 m", 2),
        make_question(u"Café, crème brûlée and naïve: which word has a cedilla? Façade"_s,
                      u"café"_s, u"façade"_s, u"naïve – “quoted”"_s, 1)};
}

} // namespace

// The private slots are the tests, and Qt Test calls them in the order declared here. A slot
// ending in _data is not a test of its own but supplies the rows of the slot named before the
// suffix.
class TestBankImport : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void imports_data();
    void imports();
    void refuses_data();
    void refuses();
    void reads_the_spreadsheets_exports_data();
    void reads_the_spreadsheets_exports();
};

// Rows of input that must be accepted: the bytes, the bank they give, the line each entry starts
// at, and the notes joined by line feeds. An empty notes string means that the importer must stay
// silent.
void TestBankImport::imports_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QuestionBank>("bank");
    QTest::addColumn<std::vector<int>>("lines");
    QTest::addColumn<QString>("changes"); // "LINE: what", one a line; 0 for the whole file

    // What the plain record "q,a,b,c,B" gives, with B stored as index 1. Rows that vary only the
    // file's form around that record share it.
    const QuestionBank one{make_question("q", "a", "b", "c", 1)};
    // The doubled quotes inside the quoted field come back as single ones: the second question
    // reads q, "x" and its comma stays text.
    QTest::newRow("a file the loader reads is read the same, with no change")
        << HEADER + "q,a,b,c,B\n\"q, \"\"x\"\"\",a,b,c,A\n"
        << QuestionBank{one[0], make_question("q, \"x\"", "a", "b", "c", 0)}
        << std::vector<int>{2, 3} << QString();
    QTest::newRow("byte-order mark and CR LF")
        << "\xEF\xBB\xBF" + QByteArray(HEADER).replace("\n", "\r\n") + "q,a,b,c,B\r\n"
        << one << std::vector<int>{2}
        << "0: the byte-order mark at the start is left out\n"
           "0: the line ends CR LF are read as LF, and written as LF";
    // The carriage return inside the quoted field becomes a line feed in the question too, so the
    // bank holds "q\nr".
    QTest::newRow("lone CR line ends, a line break in a field")
        << QByteArray(HEADER).replace("\n", "\r") + "\"q\rr\",a,b,c,B\r"
        << QuestionBank{make_question("q\nr", "a", "b", "c", 1)} << std::vector<int>{2}
        << "0: the line ends CR are read as LF, and written as LF";
    // Once semicolon is the separator, the bare comma in "a, b" is ordinary text and needs no
    // quotes.
    QTest::newRow("semicolons, with a quoted semicolon and an unquoted comma")
        << "question;answer_a;answer_b;answer_c;correct\n\"q; r\";a, b;b;c;B\n"_ba
        << QuestionBank{make_question("q; r", "a, b", "b", "c", 1)} << std::vector<int>{2}
        << "1: the columns are separated by semicolons, and written separated by commas";
    QTest::newRow("tabs")
        << "question\tanswer_a\tanswer_b\tanswer_c\tcorrect\nq\ta, x\tb\tc\tB\n"_ba
        << QuestionBank{make_question("q", "a, x", "b", "c", 1)} << std::vector<int>{2}
        << "1: the columns are separated by tabs, and written separated by commas";
    // Bytes 96, 93 and 94 are a dash and curly quotes in Windows-1252 but control codes in
    // Latin-1, so decoding as Latin-1 would fail here. The note names just the first byte that is
    // not UTF-8.
    QTest::newRow("Windows-1252, with characters that Latin-1 lacks")
        << HEADER + "caf\xE9 \x96 \x93x\x94,a,b,c,B\n"
        << QuestionBank{make_question(u"café – “x”"_s, "a", "b", "c", 1)} << std::vector<int>{2}
        << "0: read as Windows-1252, as it is not UTF-8 (line 2: byte E9 is \"é\"), and written "
           "as UTF-8";
    // Fields are matched to columns by name, not by place: the record's fields 4, 6, 5, 3 and 1
    // become question, answers A to C and the correct value. The notes follow the header from left
    // to right, then comes the one on order, then the record's own.
    QTest::newRow("header in capitals, white space, another order, one more column")
        << "CORRECT, Notes ,answer_c,  Question,answer_b,answer_a\n B,x,c,q,b,a\n"_ba << one
        << std::vector<int>{2}
        << "1: column \"CORRECT\" is read as \"correct\"\n"
           "1: column 2, \" Notes \", is left out: it is none of the bank's columns\n"
           "1: column \"  Question\" is read as \"question\"\n"
           "1: the columns stand in the order correct, answer_c, question, answer_b, answer_a, "
           "and are written in the order question, answer_a, answer_b, answer_c, correct\n"
           "2: the correct value \" B\" is written as \"B\"";
    QTest::newRow("a column without a name, empty")
        << "question,answer_a,answer_b,answer_c,correct,\nq,a,b,c,B,\n"_ba << one
        << std::vector<int>{2} << "1: column 6, which has no name, is left out";
    QTest::newRow("empty rows are left out, wherever they are; empty lines skipped as always")
        << HEADER + ",,,,\nq,a,b,c,B\n\n\"\",,,,\n,,,,,,\n"
        << one << std::vector<int>{3}
        << "2: an empty row is left out\n5: an empty row is left out\n"
           "6: an empty row is left out";
    // Only the correct value is trimmed; white space around the question and answer A survives
    // into the bank. The note shows the tab as an escape so that it can be seen.
    QTest::newRow("correct values trimmed and upper-cased; texts kept as they are")
        << HEADER + " q , a ,b,c,\tb \n"
        << QuestionBank{make_question(" q ", " a ", "b", "c", 1)} << std::vector<int>{2}
        << "2: the correct value \"\\tb \" is written as \"B\"";
    // Surplus fields are dropped without a note as long as they are empty; one that holds text is
    // refused, as a row of refuses_data shows.
    QTest::newRow("empty fields beyond the header are no text")
        << HEADER + "q,a,b,c,B,,\n"
        << one << std::vector<int>{2} << QString();
    // A header alone is a valid bank of no questions, whereas a file of no bytes is refused.
    QTest::newRow("a header and no records")
        << HEADER << QuestionBank{} << std::vector<int>{} << QString();
}

// The first comparison that fails ends the row, so a wrong bank is reported before wrong line
// numbers or notes.
void TestBankImport::imports()
{
    QFETCH(QByteArray, input);
    QFETCH(QuestionBank, bank);
    QFETCH(std::vector<int>, lines);
    QFETCH(QString, changes);
    const ImportedBank imported = import_spreadsheet_csv(input, ORIGIN);
    QCOMPARE(imported.bank, bank);
    QCOMPARE(imported.entry_lines, lines);
    QCOMPARE(changes_of(imported).join(u'\n'), changes);
    // What it writes, the loader reads as it is.
    QCOMPARE(parse_csv_bank(bank_to_csv(imported.bank, ORIGIN), "out.csv"), bank);
}

// Rows of input that must be refused, each with the complete message, so a change of wording in
// the importer has to be made here as well.
void TestBankImport::refuses_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");

    QTest::newRow("an empty file")
        << QByteArray() << "in.csv: the file is empty: it has no header, and no questions";
    QTest::newRow("an empty first line")
        << "\n" + HEADER
        << "in.csv line 1: the header has no column \"question\": the first line, where the "
           "header must be, is empty";
    QTest::newRow("a misspelt column")
        << "questoin,answer_a,answer_b,answer_c,correct\nq,a,b,c,A\n"_ba
        << "in.csv line 1: the header has no column \"question\": \"questoin\" is the nearest, "
           "perhaps misspelt; the header's columns are \"questoin\", \"answer_a\", \"answer_b\", "
           "\"answer_c\", \"correct\"";
    // The separator is settled before the names are checked: the message lists four split names,
    // not one long one.
    QTest::newRow("a column missing from a header separated by semicolons")
        << "question;answer_a;answer_b;correct\nq;a;b;A\n"_ba
        << "in.csv line 1: the header has no column \"answer_c\"; the header's columns are "
           "\"question\", \"answer_a\", \"answer_b\", \"correct\"";
    // Names are compared without regard to case, so "Question" and "question" collide; the columns
    // are counted from 1.
    QTest::newRow("a column twice, in two cases")
        << "Question,answer_a,answer_b,answer_c,correct,question\nq,a,b,c,A,r\n"_ba
        << "in.csv line 1: the header names the column \"question\" twice, as columns 1 and 6; "
           "keep one of them";
    QTest::newRow("a byte of no known encoding")
        << HEADER + "q\x81,a,b,c,A\n"
        << "in.csv line 2: byte 81 is neither UTF-8 nor a character of Windows-1252; save the "
           "file as UTF-8 (a spreadsheet's \"CSV UTF-8\")";
    QTest::newRow("UTF-8 mixed with Windows-1252")
        << HEADER + "caf\xC3\xA9,a,b,c,A\ncaf\xE9,a,b,c,A\n"
        << "in.csv line 3: byte E9 is not UTF-8, but line 2 is: the file mixes two encodings; "
           "save it as UTF-8";
    // The byte-order mark settles the encoding, so there is no fallback to Windows-1252 as there
    // is for a file without one.
    QTest::newRow("a byte-order mark and then not UTF-8")
        << "\xEF\xBB\xBF" + HEADER + "caf\xE9,a,b,c,A\n"
        << "in.csv line 2: byte E9 is not UTF-8, though the file starts with UTF-8's byte-order "
           "mark; save it as UTF-8 again";
    // The _ba literal keeps its zero bytes, where an array made from a plain C string would end at
    // the first of them.
    QTest::newRow("UTF-16") << "\xFF\xFEq\0u\0"_ba
                            << "in.csv line 1: byte FF is not UTF-8: the file looks saved as "
                               "UTF-16; save it as UTF-8 (a spreadsheet's \"CSV UTF-8\")";
    QTest::newRow("a record with fewer fields than the header")
        << HEADER + "q,a,b,c,A\nq,a,B\n"
        << "in.csv line 3: the record has 3 fields and the header 5 columns, so which column is "
           "missing is not clear";
    QTest::newRow("text beyond the header's columns")
        << HEADER + "q,a,b,c,A,a note\n"
        << "in.csv line 2: field 6 holds \"a note\", beyond the header's 5 columns";
    QTest::newRow("correct D") << HEADER + "q,a,b,c,D\n"
                               << "in.csv line 2: correct value \"D\" is not A, B or C";
    QTest::newRow("correct 1, which could mean A or B")
        << HEADER + "q,a,b,c,1\n"
        << "in.csv line 2: correct value \"1\" is not A, B or C";
    // A row counts as empty only if its fields all are; with text in the others, a blank correct
    // value is an error.
    QTest::newRow("correct empty in a row that is not empty")
        << HEADER + "q,a,b,c,\n"
        << "in.csv line 2: correct value \"\" is not A, B or C";
    QTest::newRow("a broken quote, named with the file's separator")
        << "question;answer_a;answer_b;answer_c;correct\n\"q\"x;a;b;c;A\n"_ba
        << "in.csv line 2: a closing quote is followed by \"x\", not by a semicolon or the end "
           "of the line; write a quote inside a quoted field as two quotes";
}

// error_of gives "(no error)" when nothing is thrown, so input accepted by mistake shows up as a
// readable mismatch.
void TestBankImport::refuses()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    QCOMPARE(error_of([&] { import_spreadsheet_csv(input, ORIGIN); }), message);
}

void TestBankImport::reads_the_spreadsheets_exports_data()
{
    // Made by tests/fixtures/spreadsheet/make-exports.sh; the expected changes are those of
    // the sheet: the header in capitals, three correct values with white space or in small
    // letters, an empty row at the end.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("changes");
    // The same line numbers hold for each export, as the separator and the kind of line end do not
    // move a record. Notes on the whole file or its separator go in front of this text.
    const QString sheet = capitalised_columns() +
                          "\n3: the correct value \" b \" is written as \"B\"\n"
                          "5: the correct value \"a\" is written as \"A\"\n"
                          "6: the correct value \"C \" is written as \"C\"\n"
                          "8: an empty row is left out";
    QTest::newRow("comma, UTF-8") << "calc-comma-utf8.csv" << sheet;
    QTest::newRow("semicolon, UTF-8")
        << "calc-semicolon-utf8.csv"
        << "1: the columns are separated by semicolons, and written separated by commas\n" + sheet;
    QTest::newRow("semicolon, quoted only where needed")
        << "calc-semicolon-unquoted.csv"
        << "1: the columns are separated by semicolons, and written separated by commas\n" + sheet;
    QTest::newRow("tab, UTF-8")
        << "calc-tab-utf8.csv"
        << "1: the columns are separated by tabs, and written separated by commas\n" + sheet;
    QTest::newRow("byte-order mark and CR LF")
        << "calc-comma-utf8-bom-crlf.csv"
        << "0: the byte-order mark at the start is left out\n"
           "0: the line ends CR LF are read as LF, and written as LF\n" +
               sheet;
}

void TestBankImport::reads_the_spreadsheets_exports()
{
    QFETCH(QString, file);
    QFETCH(QString, changes);
    const QByteArray name = ("spreadsheet/" + file).toUtf8();
    const ImportedBank imported = import_spreadsheet_csv(read_fixture(name.constData()), file);
    QCOMPARE(imported.bank, spreadsheet_bank());
    QCOMPARE(imported.entry_lines, (std::vector<int>{2, 3, 5, 6, 7}));
    QCOMPARE(changes_of(imported).join(u'\n'), changes);
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc output is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBankImport)
#include "test_bank_import.moc"
