// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The CSV question file: reading records with a header row, quoting that is refused when it
// would garble the records after it, the column rules, the reported lines, where the file is
// looked for, and writing it back.
#include "bank_csv.h"
#include "bank_loader.h"
#include "bank_test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Pairs of slots drive the CSV reader and writer from tables: a _data slot fills rows of input and
// expected result, and Qt Test then runs the slot of the same name without the suffix once per
// row, fetching the columns by name. Successful reads are compared as whole question banks,
// failures as whole messages, so a reworded message breaks rows here. Written banks are read back,
// which ties the writer's rules to the reader's. The metatype declarations let Question and the
// line lists travel through the tables as variant values.
Q_DECLARE_METATYPE(Question)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

const QByteArray HEADER = "question,answer_a,answer_b,answer_c,correct\n";

// The expected bank for rows that vary line ends, column order or empty lines without changing the
// content. The last argument counts answers from 0, so 2 stands for the letter C and 1 for B.
QuestionBank two_questions()
{
    return {make_question("What does CPU stand for?", "Computer Personal Unit",
                          "Central Programming Utility", "Central Processing Unit", 2),
            make_question("What does SQL stand for?", "Simple Query Logic",
                          "Structured Query Language", "System Query Language", 1)};
}

// Replaces the file's content with exactly these bytes, without line-end translation. The file is
// closed when the helper returns, so the caller can look for it at once. The check macros return
// from this helper alone; a failure is recorded and the caller goes on to its next line.
void write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Qt Test finds the slots by name and runs them in the order they are declared, so a new table
// must be declared as its test's name plus _data. There are no fields and no init slot: a test
// sets up what it needs itself.
class TestCsvBank : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void loads_data();
    void loads();
    void fails_data();
    void fails();
    void fixture_loads();
    void entry_lines_data();
    void entry_lines();
    void file_errors_name_the_path();
    void finds_questions_csv();
    void writes_csv_data();
    void writes_csv();
    void refuses_texts_csv_cannot_keep_data();
    void refuses_texts_csv_cannot_keep();
};

// Inputs that must load. Together they fix what the reader changes (line breaks in quoted text,
// white space around the correct value) and what it must leave as written.
void TestCsvBank::loads_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QuestionBank>("bank");

    // The letters C and B at the record ends must become the indexes 2 and 1 of two_questions().
    const QByteArray usual = HEADER + "What does CPU stand for?,Computer Personal Unit,Central "
                                      "Programming Utility,Central Processing Unit,C\n"
                                      "What does SQL stand for?,Simple Query Logic,Structured "
                                      "Query Language,System Query Language,B\n";
    QTest::newRow("LF line ends") << usual << two_questions();
    // replace() works in place, so a copy is changed and the base text stays intact for the rows
    // below.
    QTest::newRow("CR LF line ends") << QByteArray(usual).replace("\n", "\r\n") << two_questions();
    QTest::newRow("CR line ends") << QByteArray(usual).replace("\n", "\r") << two_questions();
    // Cuts off the final line feed: the end of the file must close the last record as a line end
    // would.
    QTest::newRow("no line end after the last record") << usual.chopped(1) << two_questions();
    // Fields are found by the header's names, not by position, and a column with an unknown name
    // is passed over.
    QTest::newRow("columns in another order plus one more")
        << QByteArray("correct,answer_c,question,answer_b,answer_a,notes\n"
                      "C,Central Processing Unit,What does CPU stand for?,Central Programming "
                      "Utility,Computer Personal Unit,n1\n"
                      "B,System Query Language,What does SQL stand for?,Structured Query "
                      "Language,Simple Query Logic,\n")
        << two_questions();
    // "C\n" occurs once, at the end of the first record, so this puts two empty lines between the
    // records and two more after the last. A line with nothing on it is no record, unlike a line
    // of commas, which is refused.
    QTest::newRow("empty lines between records are skipped")
        << QByteArray(usual).replace("C\n", "C\n\n\n") + "\n\n"
        << two_questions();

    // The value goes in as raw bytes, without quoting, so a row can bring its own quotes and line
    // breaks.
    const auto with_correct = [](const QByteArray &value) {
        return HEADER + "q,a,b,c," + value + "\n";
    };
    // White space around the letter and its case do not matter: " b " gives index 1.
    QTest::newRow("correct \" b \"")
        << with_correct(" b ") << QuestionBank{make_question("q", "a", "b", "c", 1)};
    QTest::newRow("correct \"c\"")
        << with_correct("c") << QuestionBank{make_question("q", "a", "b", "c", 2)};
    QTest::newRow("correct \"A\"")
        << with_correct("A") << QuestionBank{make_question("q", "a", "b", "c", 0)};
    // Tab, no-break space, ideographic space and U+001F all count as white space here.
    // QString::trimmed() leaves U+001F in place, so trimming with it alone would fail this row.
    // The literal is split before B because B is a hexadecimal digit and would be taken into the
    // escape.
    QTest::newRow("correct with Unicode white space")
        << with_correct("\t\xC2\xA0"
                        "B\xE3\x80\x80\x1F")
        << QuestionBank{make_question("q", "a", "b", "c", 1)};
    // Quotes are resolved before white space is stripped, so line breaks inside the quotes go too
    // and A is left.
    QTest::newRow("correct quoted with a line break")
        << with_correct("\"\r\nA\r\n\"") << QuestionBank{make_question("q", "a", "b", "c", 0)};

    // Stripping is for the correct value alone. Spaces and tabs in the question and answers are
    // content and must survive.
    QTest::newRow("texts are not trimmed")
        << HEADER + " q , a,b ,\tc,A\n"
        << QuestionBank{make_question(" q ", " a", "b ", "\tc", 0)};
    // Inside quotes a comma is text and two quotes stand for one, so \"\"\"a, b\"\"\" reads as "a,
    // b" with its quotes. A field of just two quotes is empty.
    QTest::newRow("quoted commas and doubled quotes")
        << HEADER + "\"What does print(\"\"a, b\"\") show?\",\"a, b\",\"\"\"a, b\"\"\",\"\",A\n"
        << QuestionBank{
               make_question("What does print(\"a, b\") show?", "a, b", "\"a, b\"", "", 0)};
    // Line breaks inside quotes are brought to a single LF. A loaded text therefore holds no
    // carriage return, which is why the writer refuses one.
    QTest::newRow("quoted CR LF becomes one LF")
        << HEADER + "\"line one\r\nline two\",a,b,c,A\r\n"
        << QuestionBank{make_question("line one\nline two", "a", "b", "c", 0)};
    QTest::newRow("quoted lone CR becomes LF")
        << HEADER + "\"one\rtwo\",a,b,c,A\r"
        << QuestionBank{make_question("one\ntwo", "a", "b", "c", 0)};
    // A quote opens a quoted field only as the field's first character. Later quotes are plain
    // text and are not halved: the four after c stay four.
    QTest::newRow("a quote inside an unquoted field is a character")
        << HEADER + "say \"hi\",a\"b,5'10\",c\"\"\"\",A\n"
        << QuestionBank{make_question("say \"hi\"", "a\"b", "5'10\"", "c\"\"\"\"", 0)};
    // The leading space makes the quotes plain characters, so the comma between them separates
    // fields: the record splits into q, then space-quote-a, then b-quote, then c and A.
    QTest::newRow("a field that starts with a space is not quoted")
        << HEADER + "q, \"a,b\",c,A\n"
        << QuestionBank{make_question("q", " \"a", "b\"", "c", 0)};
    QTest::newRow("a quoted field closed at the end of the file")
        << HEADER + "q,a,b,c,\"A\"" << QuestionBank{make_question("q", "a", "b", "c", 0)};
    // Two fields under five columns: the missing answers are read as empty. A missing correct
    // value is an error instead, as fails_data() shows.
    QTest::newRow("a short record with its correct value leaves texts empty")
        << QByteArray("correct,question,answer_a,answer_b,answer_c\nB,q\n")
        << QuestionBank{make_question("q", "", "", "", 1)};
    QTest::newRow("extra fields are ignored") << HEADER + "q,a,b,c,A,x,y\n"
                                              << QuestionBank{make_question("q", "a", "b", "c", 0)};
    // Z in the first "correct" column would be refused if it were read; B in the last one gives
    // index 1.
    QTest::newRow("the last column of a name counts")
        << QByteArray("correct,question,answer_a,answer_b,answer_c,correct\nZ,q,a,b,c,B\n")
        << QuestionBank{make_question("q", "a", "b", "c", 1)};
    QTest::newRow("UTF-8 texts")
        << HEADER + "Nothing \xE2\x80\x94 at all,\xC3\xA9,\xF0\x9F\x98\x80,c,A\n"
        << QuestionBank{make_question(QString::fromUtf8("Nothing \u2014 at all"),
                                      QString::fromUtf8("\u00e9"), QString::fromUtf8("\U0001F600"),
                                      "c", 0)};
    // Regression: a field that starts with U+FEFF keeps it (QString::fromUtf8 alone drops one).
    QTest::newRow("a field starting with U+FEFF keeps it")
        << HEADER + "\xEF\xBB\xBF\xEF\xBB\xBFq,a,b,c,A\n"
        << QuestionBank{
               make_question(QString(QChar(0xfeff)) + QChar(0xfeff) + "q", "a", "b", "c", 0)};
    // Records are not compared with one another, so equal ones keep their number and order.
    QTest::newRow("duplicate records stay two questions")
        << HEADER + "q,a,b,c,A\nq,a,b,c,A\n"
        << QuestionBank{make_question("q", "a", "b", "c", 0), make_question("q", "a", "b", "c", 0)};

    // From here on no row but the last has a record. The header is judged when the first record
    // arrives, so without one even a missing or misnamed header gives an empty bank.
    QTest::newRow("empty file") << QByteArray() << QuestionBank{};
    QTest::newRow("header only") << HEADER << QuestionBank{};
    // After the header come LF, CR LF and CR: three empty lines with three different line ends.
    QTest::newRow("header and empty lines only") << HEADER + "\n\r\n\r" << QuestionBank{};
    QTest::newRow("\"Question\" header without records")
        << QByteArray("Question,answer_a,answer_b,answer_c,correct\n") << QuestionBank{};
    QTest::newRow("byte-order mark header without records")
        << "\xEF\xBB\xBF" + HEADER << QuestionBank{};
    // The mark sticks to the name "notes", which nobody looks up, so the five needed columns are
    // still found.
    QTest::newRow("byte-order mark on a column the bank does not use")
        << "\xEF\xBB\xBFnotes," + HEADER + "n,q,a,b,c,A\n"
        << QuestionBank{make_question("q", "a", "b", "c", 0)};
}

// The file name passed in serves for messages; the bytes come from the row. Comparing whole banks
// also checks the order of the questions.
void TestCsvBank::loads()
{
    QFETCH(QByteArray, csv);
    QFETCH(QuestionBank, bank);
    QCOMPARE(parse_csv_bank(csv, "questions.csv"), bank);
}

// Rows give the complete message, in the form name, line number, reason. Where a record's value is
// at fault, the line is the one on which the record starts.
void TestCsvBank::fails_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("message");

    const auto with_correct = [](const QByteArray &value) {
        return HEADER + "q,a,b,c," + value + "\n";
    };
    QTest::newRow("correct D") << with_correct("D")
                               << "questions.csv line 2: correct value \"D\" is not A, B or C";
    QTest::newRow("correct 2") << with_correct("2")
                               << "questions.csv line 2: correct value \"2\" is not A, B or C";
    // The value is shown as it stands in the file, with its leading space, although the check
    // itself ignores that space.
    QTest::newRow("correct AB") << with_correct(" AB")
                                << "questions.csv line 2: correct value \" AB\" is not A, B or C";
    QTest::newRow("correct empty")
        << with_correct("") << "questions.csv line 2: correct value \"\" is not A, B or C";
    // Regression: the message stays one line whatever the value holds (found by fuzzing).
    QTest::newRow("control characters in the value are shown as escapes")
        << with_correct("\"\tA\r\nB\x01\x7f\"")
        << "questions.csv line 2: correct value \"\\tA\\nB\\u0001\\u007f\" is not A, B or C";
    // U+FEFF is kept, so the value is two characters long and is refused. The literal is split
    // because B would otherwise join the hexadecimal escape.
    QTest::newRow("byte-order mark is not white space")
        << with_correct("\xEF\xBB\xBF"
                        "B")
        << QString::fromUtf8("questions.csv line 2: correct value \"\uFEFFB\" is not A, B or C");

    // A header fault fails at the first record, named at line 1 where the header is, with what
    // the header holds and what it most likely means.
    QTest::newRow("\"Question\" header fails at the first record")
        << QByteArray("Question,answer_a,answer_b,answer_c,correct\nq,a,b,c,A\n")
        << "questions.csv line 1: the header has no column \"question\": it has \"Question\", and "
           "column names are lower case; the header's columns are \"Question\", \"answer_a\", "
           "\"answer_b\", \"answer_c\", \"correct\"";
    // All five names are wrong, but one message is enough: it names the first needed column that
    // is missing.
    QTest::newRow("capitalised header")
        << QByteArray("Question,Answer_A,Answer_B,Answer_C,Correct\r\nq,a,b,c,A\r\n")
        << "questions.csv line 1: the header has no column \"question\": it has \"Question\", and "
           "column names are lower case; the header's columns are \"Question\", \"Answer_A\", "
           "\"Answer_B\", \"Answer_C\", \"Correct\"";
    QTest::newRow("misspelt column")
        << QByteArray("questoin,answer_a,answer_b,answer_c,correct\nq,a,b,c,A\n")
        << "questions.csv line 1: the header has no column \"question\": \"questoin\" is the "
           "nearest, perhaps misspelt; the header's columns are \"questoin\", \"answer_a\", "
           "\"answer_b\", \"answer_c\", \"correct\"";
    QTest::newRow("misspelt column that is not the first missing")
        << QByteArray("question,answer_a,answer_b,answer_c,corect,notes\nq,a,b,c,A,n\n")
        << "questions.csv line 1: the header has no column \"correct\": \"corect\" is the "
           "nearest, perhaps misspelt; the header's columns are \"question\", \"answer_a\", "
           "\"answer_b\", \"answer_c\", \"corect\", \"notes\"";
    // A name longer than 40 characters is cut and ends in three dots: four names with their
    // semicolons take 36 characters, and "corr" fills the rest.
    QTest::newRow("header separated by semicolons")
        << QByteArray("question;answer_a;answer_b;answer_c;correct\nq;a;b;c;A\n")
        << "questions.csv line 1: the header has no column \"question\": it looks separated by "
           "semicolons, and a question file's columns are separated by commas (quorvia-bank "
           "import reads it); the header's one column is "
           "\"question;answer_a;answer_b;answer_c;corr...\"";
    // The separator hint takes precedence over the one about capitals. The cut counts a tab as the
    // two characters it is shown as: four names of 8 plus four escapes of 2 make 40.
    QTest::newRow("header separated by tabs, a name in capitals")
        << QByteArray("Question\tanswer_a\tanswer_b\tanswer_c\tcorrect\nq\ta\tb\tc\tA\n")
        << "questions.csv line 1: the header has no column \"question\": it looks separated by "
           "tabs, and a question file's columns are separated by commas (quorvia-bank import "
           "reads it); the header's one column is "
           "\"Question\\tanswer_a\\tanswer_b\\tanswer_c\\t...\"";
    // Eight of the ten names are listed and the rest counted. None of them resembles "question",
    // so no guess is offered.
    QTest::newRow("a header of many columns is listed in part")
        << QByteArray("a,b,c,d,e,f,g,h,i,j\n1,2,3,4,5,6,7,8,9,10\n")
        << "questions.csv line 1: the header has no column \"question\"; the header's columns are "
           "\"a\", \"b\", \"c\", \"d\", \"e\", \"f\", \"g\", \"h\" and 2 more";
    // The mark is named with its fix, at the line that holds it, but the load still fails only
    // at the first record.
    QTest::newRow("byte-order mark before question")
        << "\xEF\xBB\xBF" + HEADER + "\nq,a,b,c,A\n"
        << "questions.csv line 1: the file starts with a byte-order mark; save it as UTF-8 "
           "without a byte-order mark, or run quorvia-bank import";
    QTest::newRow("byte-order mark before correct, with CR LF line ends")
        << QByteArray("\xEF\xBB\xBF"
                      "correct,question,answer_a,answer_b,answer_c\r\nA,q,a,b,c\r\n")
        << "questions.csv line 1: the file starts with a byte-order mark; save it as UTF-8 "
           "without a byte-order mark, or run quorvia-bank import";
    // Without the mark the name would still be "Question", so removing it would not help. The
    // message therefore names the capital letter and shows the mark as part of the name.
    QTest::newRow("byte-order mark that is not what spoils the header")
        << "\xEF\xBB\xBFQuestion,answer_a,answer_b,answer_c,correct\nq,a,b,c,A\n"_ba
        << QString::fromUtf8("questions.csv line 1: the header has no column \"question\": it has "
                             "\"\uFEFFQuestion\", and column names are lower case; the header's "
                             "columns are \"\uFEFFQuestion\", \"answer_a\", \"answer_b\", "
                             "\"answer_c\", \"correct\"");
    QTest::newRow("empty first line")
        << "\n" + HEADER + "q,a,b,c,A\n"
        << "questions.csv line 1: the header has no column \"question\": the first line, where the "
           "header must be, is empty";
    QTest::newRow("column missing")
        << QByteArray("question,answer_a,answer_b,answer_c\nq,a,b,c\n")
        << "questions.csv line 1: the header has no column \"correct\"; the header's columns are "
           "\"question\", \"answer_a\", \"answer_b\", \"answer_c\"";
    // Column names are not stripped of white space, unlike the correct value; the message points
    // at the space instead.
    QTest::newRow("column name with a space")
        << QByteArray("question,answer_a ,answer_b,answer_c,correct\nq,a,b,c,A\n")
        << "questions.csv line 1: the header has no column \"answer_a\": it has \"answer_a \", "
           "with white space around the name; the header's columns are \"question\", "
           "\"answer_a \", \"answer_b\", \"answer_c\", \"correct\"";
    // A spreadsheet's blank rows are commas only: named as what they are, and still refused.
    const QString empty_row = " an empty row (only commas, as a spreadsheet writes a blank row); "
                              "delete it, or run quorvia-bank import";
    QTest::newRow("trailing empty rows") << HEADER + "q,a,b,c,A\n,,,,\n,,,,\n"
                                         << "questions.csv line 3:" + empty_row;
    // Three empty fields under six columns do not reach "correct", yet the row is reported as
    // empty and not as lacking its correct value.
    QTest::newRow("empty row shorter than the header")
        << "notes," + HEADER + "n,q,a,b,c,A\r\n,,\r\n"
        << "questions.csv line 3:" + empty_row;
    QTest::newRow("empty quoted fields make an empty row") << HEADER + "\"\",\"\",\"\",\"\",\"\"\n"
                                                           << "questions.csv line 2:" + empty_row;
    // Answer C holds a text, so this is a record with an empty correct value.
    QTest::newRow("a row with only its correct value empty is no empty row")
        << HEADER + ",,,c,\n"
        << "questions.csv line 2: correct value \"\" is not A, B or C";
    // Three fields end before the correct column. That is told apart from a field that is there
    // but empty, which is reported as the value "".
    QTest::newRow("short record without its correct value")
        << HEADER + "q,a,b,c,A\nq,a,b\n"
        << "questions.csv line 3: the record has no correct value";

    QTest::newRow("line counts lines, not records")
        << HEADER + "\"two\r\nlines\",a,b,c,A\r\n\r\nq,a,b,c,E\r\n"
        << "questions.csv line 5: correct value \"E\" is not A, B or C";
    QTest::newRow("line of a record that spans lines is where it starts")
        << HEADER + "q,a,b,c,A\n\"three\nline\nquestion\",a,b,c,F\n"
        << "questions.csv line 3: correct value \"F\" is not A, B or C";
    QTest::newRow("the first failing record ends the load")
        << HEADER + "q,a,b,c,A\nq,a,b,c,X\nq,a,b,c,Y\n"
        << "questions.csv line 3: correct value \"X\" is not A, B or C";
    // Quoting that cannot be read as written: read on, it would swallow or garble the records
    // after it, so the load fails at the line that shows the fault.
    QTest::newRow("a quote left open to the end of the file")
        << HEADER + "Q1,\"a,b,c,A\nQ2,x,b,c,B\n"
        << "questions.csv line 2: a quoted field opened here is never closed";
    QTest::newRow("a quote left open, CR LF line ends, no line end at the end")
        << HEADER + "q,a,b,c,A\r\n\r\nq,a,b,c,\"A\r\n\r\nq,a,b,c,B"
        << "questions.csv line 4: a quoted field opened here is never closed";
    // The two quotes after A are one quote character of the text, so the field runs on to the end
    // of the file.
    QTest::newRow("a doubled quote does not close the field")
        << HEADER + "q,a,b,c,\"A\"\"\n"
        << "questions.csv line 2: a quoted field opened here is never closed";
    // The header is read by the same quoting rules, and the open quote takes the record below it
    // into the field.
    QTest::newRow("a quote left open in the header")
        << "\"question,answer_a,answer_b,answer_c,correct\nq,a,b,c,A\n"_ba
        << "questions.csv line 1: a quoted field opened here is never closed";
    QTest::newRow("a quote left open meets the next quoted field")
        << HEADER + "Q1,\"a,b,c,A\nQ2,\"x,y\",b,c,B\n"
        << "questions.csv line 3: a closing quote is followed by \"x\", not by a comma or the end "
           "of the line; the quoted field opened on line 2 and may have lost its closing quote "
           "there";
    QTest::newRow("text after a closing quote")
        << "correct,question,answer_a,answer_b,answer_c\nA,1,\"Hey, I missed \" it\",3,c\n"_ba
        << "questions.csv line 2: a closing quote is followed by \" it\"\", not by a comma or the "
           "end of the line; write a quote inside a quoted field as two quotes";
    // White space after a closing quote is not skipped, just as a space before an opening quote
    // makes the field unquoted.
    QTest::newRow("a space between a closing quote and the comma")
        << HEADER + "q,\"a\" ,b,c,A\n"
        << "questions.csv line 2: a closing quote is followed by \" \", not by a comma or the "
           "end of the line; write a quote inside a quoted field as two quotes";
    // Thirty characters are shown before the dots, counted before escaping: the tab counts as one
    // although it is shown as two.
    QTest::newRow("long text after a closing quote is cut, control characters escaped")
        << HEADER + "q,a,b,\"c\"\t\xE2\x80\x94 and then a very long tail of words,A\n"
        << QString::fromUtf8("questions.csv line 2: a closing quote is followed by \"\\t\u2014 "
                             "and then a very long tail o...\", not by a comma or the end of the "
                             "line; write a quote inside a quoted field as two quotes");
    QTest::newRow("a bad record before the broken quote is named first")
        << HEADER + "q,a,b,c,X\nq,\"a,b,c,A\n"
        << "questions.csv line 2: correct value \"X\" is not A, B or C";
    // A NUL shows as a box on the screen and cuts the text short for a screen reader.
    const QString nul = QStringLiteral(": the text holds a NUL character, which a bank may not "
                                       "hold: the screen shows it as a box and a screen reader "
                                       "hears the text only up to it");
    QTest::newRow("NUL character") << HEADER + "q,a,b,c,A\nq,a\0,b,c,A\n"_ba
                                   << "questions.csv line 3" + nul;
    QTest::newRow("NUL in a quoted field names its own line") << HEADER + "\"q\n\n\0\",a,b,c,A\n"_ba
                                                              << "questions.csv line 4" + nul;
    // The check covers fields the bank does not keep, so a NUL is refused wherever it stands in a
    // record.
    QTest::newRow("NUL in a column the bank does not use")
        << "notes," + HEADER + "\0,q,a,b,c,A\n"_ba
        << "questions.csv line 2" + nul;
}

// The call is handed over as a lambda so that it fails inside error_of, which gives back the
// message as text.
void TestCsvBank::fails()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, message);
    QCOMPARE(error_of([&] { parse_csv_bank(csv, "questions.csv"); }), message);
}

// Goes through load_csv_file and so also covers reading from disk, where the path stands in the
// message in place of a bare name.
void TestCsvBank::fixture_loads()
{
    // Columns in another order, an extra column, CR LF line ends and quoted fields.
    QCOMPARE(load_csv_file(fixture_path("sample_bank.csv")), sample_bank());
    QCOMPARE(error_of([] { load_csv_file(fixture_path("bad_correct.csv")); }),
             fixture_path("bad_correct.csv") + " line 4: correct value \"D\" is not A, B or C");
}

void TestCsvBank::entry_lines_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<std::vector<int>>("lines");

    QTest::newRow("one record per line") << HEADER + "q,a,b,c,A\nq,a,b,c,B\n"
                                         << std::vector<int>{2, 3};
    QTest::newRow("empty lines and records over several lines")
        << HEADER + "\n\"two\nlines\",a,b,c,A\n\nq,\"a\n\n\",b,c,B\nq,a,b,c,C"
        << std::vector<int>{3, 6, 9};
    QTest::newRow("CR LF and lone CR line ends")
        << QByteArray("correct,question,answer_a,answer_b,answer_c\r\n\r\nA,\"x\r\ny\",a,b,c\rB,"
                      "q,a,b,c\r\n")
        << std::vector<int>{3, 5};
    QTest::newRow("no records") << HEADER << std::vector<int>{};
}

void TestCsvBank::entry_lines()
{
    QFETCH(QByteArray, csv);
    QFETCH(std::vector<int>, lines);
    std::vector<int> found{99}; // whatever it held before is replaced
    const QuestionBank bank = parse_csv_bank(csv, "questions.csv", &found);
    QCOMPARE(found, lines);
    // Asking for the line numbers must not change what is loaded.
    QCOMPARE(bank, parse_csv_bank(csv, "questions.csv"));
}

// Three ways in which opening fails: nothing at the path, a directory there, and a path that leads
// through a regular file.
void TestCsvBank::file_errors_name_the_path()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Paths are written in the platform's style, however they were given.
    const QString missing = dir.filePath("questions.csv");
    QCOMPARE(error_of([&] { load_csv_file(missing); }),
             QDir::toNativeSeparators(missing) + ": cannot open: No such file or directory");
    // The system's reason reads the same in every locale, like the rest of the message.
    QVERIFY(QDir(dir.path()).mkdir("folder.csv"));
    QCOMPARE(error_of([&] { load_csv_file(dir.filePath("folder.csv")); }),
             QDir::toNativeSeparators(dir.filePath("folder.csv")) +
                 ": cannot open: Is a directory");
    const QString through_file = fixture_path("sample_bank.csv") + "/questions.csv";
    QCOMPARE(error_of([&] { load_csv_file(through_file); }),
             QDir::toNativeSeparators(through_file) + ": cannot open: Not a directory");
}

void TestCsvBank::finds_questions_csv()
{
    // The program's directory comes first; the working directory is the fallback, even when
    // nothing is there, so that opening reports the missing file.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("program"));
    QVERIFY(QDir(dir.path()).mkdir("work"));
    const QString program = dir.filePath("program");
    const QString work = dir.filePath("work");

    // Four states are checked in turn: no file, one in the working directory, one in both, and one
    // in the program's directory alone. The order matters, since each step builds on the files
    // left by the one before.
    QCOMPARE(find_questions_csv(program, work), work + "/questions.csv");
    write_file(work + "/questions.csv", HEADER);
    QCOMPARE(find_questions_csv(program, work), work + "/questions.csv");
    write_file(program + "/questions.csv", HEADER);
    QCOMPARE(find_questions_csv(program, work), program + "/questions.csv");
    // With the fallback file gone the answer must stay the same, so it cannot depend on both files
    // being there.
    QVERIFY(QFile::remove(work + "/questions.csv"));
    QCOMPARE(find_questions_csv(program, work), program + "/questions.csv");
}

// The expected bytes are exact: records end in LF, and a text is quoted only when it needs to be.
void TestCsvBank::writes_csv_data()
{
    QTest::addColumn<QuestionBank>("bank");
    QTest::addColumn<QByteArray>("csv");

    QTest::newRow("empty bank") << QuestionBank{} << HEADER;
    // Spaces at the edges need no quotes because the reader keeps them, and an empty text is
    // written as nothing between its commas.
    QTest::newRow("plain texts unquoted, each letter")
        << QuestionBank{make_question("q", "a", "b", "c", 0),
                        make_question("q2", " a ", "", "c", 1),
                        make_question("q3", "a", "b", "c", 2)}
        << HEADER + "q,a,b,c,A\nq2, a ,,c,B\nq3,a,b,c,C\n";
    QTest::newRow("commas, quotes and line breaks quoted")
        << QuestionBank{make_question("What does print(\"a, b\") show?", "a, b", "\"a, b\"",
                                      "one\ntwo\n", 0)}
        << HEADER +
               "\"What does print(\"\"a, b\"\") show?\",\"a, b\",\"\"\"a, b\"\"\",\"one\ntwo\n\","
               "A\n";
    QTest::newRow("Unicode as UTF-8, a leading U+FEFF kept")
        << QuestionBank{make_question(QString(QChar(0xfeff)) + "q", QString::fromUtf8("\u2014"),
                                      QString::fromUtf8("\U0001F600"), "\t", 2)}
        << HEADER + "\xEF\xBB\xBFq,\xE2\x80\x94,\xF0\x9F\x98\x80,\t,C\n";
    // A text of one quote becomes four: the enclosing pair plus the quote doubled. A text of two
    // quotes becomes six.
    QTest::newRow("only quotes and empty lines")
        << QuestionBank{make_question("\"", "\n", "\n\n", "\"\"", 1)}
        << HEADER + "\"\"\"\",\"\n\",\"\n\n\",\"\"\"\"\"\",B\n";
}

// Checks the bytes and then the way back, so a row added to the table must hold texts that reading
// returns unchanged.
void TestCsvBank::writes_csv()
{
    QFETCH(QuestionBank, bank);
    QFETCH(QByteArray, csv);
    QCOMPARE(bank_to_csv(bank, "x"), csv);
    QCOMPARE(parse_csv_bank(csv, "x"), bank);
}

void TestCsvBank::refuses_texts_csv_cannot_keep_data()
{
    QTest::addColumn<Question>("entry");
    QTest::addColumn<QString>("obstacle");

    // Reading would bring this text back as "one\ntwo", so it is refused rather than silently
    // altered.
    QTest::newRow("carriage return") << make_question("one\r\ntwo", "a", "b", "c", 0)
                                     << "the question holds a carriage return, which CSV "
                                        "reading turns into a line feed";
    // The NUL is built from a QChar because a plain string literal would end at it and give an
    // empty text.
    QTest::newRow("NUL") << make_question("q", "a", "b", QString(QChar(0)), 0)
                         << "answer C holds a NUL character, which the bank loaders refuse";
    // U+DBFF is the first half of a surrogate pair, and the x after it is no second half.
    QTest::newRow("unpaired surrogate")
        << make_question("q", "a", QString(QChar(0xdbff)) + "x", "c", 0)
        << "answer B holds the unpaired surrogate U+DBFF, which UTF-8 cannot hold";
    // Answers A and B are both unfit; the question is checked first, then the answers in order, so
    // A is named.
    QTest::newRow("the first field in order is named")
        << make_question("q", "\r", "\r", "c", 0)
        << "answer A holds a carriage return, which CSV reading turns into a line feed";
}

// The same reason must come from csv_obstacle directly and, behind the file name and entry number,
// from bank_to_csv. Entries count from 1, and the sound one in front shows that the number follows
// the position.
void TestCsvBank::refuses_texts_csv_cannot_keep()
{
    QFETCH(Question, entry);
    QFETCH(QString, obstacle);
    QCOMPARE(csv_obstacle(entry), obstacle);
    const QuestionBank bank{make_question("fine", "a", "b", "c", 0), entry};
    QCOMPARE(error_of([&] { bank_to_csv(bank, "out.csv"); }),
             "out.csv entry 2: cannot be written as CSV: " + obstacle);
    // An empty result means no obstacle. The emoji takes two surrogates in a QString, but they
    // form a pair; a line feed, a quote and an empty text can all be written.
    QCOMPARE(csv_obstacle(make_question("paired \U0001F600", "\n", "\"", "", 0)), QString());
}

// Needs no display, as it starts a core application without a GUI. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCsvBank)
#include "test_csv_bank.moc"
