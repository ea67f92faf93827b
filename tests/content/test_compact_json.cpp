// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a bank as JSON: the compact ASCII form (the embedded form and the bank tool's dump)
// and the one-entry-per-line form that authors keep in data/questions.json.
#include "bank_json.h"
#include "bank_loader.h"
#include "bank_test_support.h"

#include <QTest>

// Checks two writers that turn a question bank into JSON: one gives a single line of printable
// ASCII, the other one entry per line in UTF-8. Rows that pair a text with its expected JSON fix
// which characters become escapes in each form. Whole banks then go through a writer and back
// through load_json_bank and must come out equal, so writers and loader have to change together.
// The tests share no state and can run in any order.
class TestCompactJson : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void writes_the_sample_entry();
    void writes_the_fixture_like_the_reference();
    void escapes_data();
    void escapes();
    void round_trips_data();
    void round_trips();
    void lines_form_reproduces_the_shipped_file();
    void lines_form_escapes_data();
    void lines_form_escapes();
};

void TestCompactJson::writes_the_sample_entry()
{
    const QuestionBank bank{make_question("What does CPU stand for?", "Computer Personal Unit",
                                          "Central Programming Utility", "Central Processing Unit",
                                          2)};
    QCOMPARE(
        bank_to_compact_json(bank),
        QByteArray(
            R"([{"question": "What does CPU stand for?", "answers": ["Computer Personal Unit", "Central Programming Utility", "Central Processing Unit"], "correct": 2}])"));
    // An empty bank gives the two brackets alone, with no space between them.
    QCOMPARE(bank_to_compact_json({}), QByteArray("[]"));
}

// The writer's output has no line end while the fixture closes with one, so the test adds it
// before comparing byte for byte.
void TestCompactJson::writes_the_fixture_like_the_reference()
{
    // sample_bank.compact.json was written by a reference JSON writer in its default form.
    QCOMPARE(bank_to_compact_json(sample_bank()) + '\n', read_fixture("sample_bank.compact.json"));
}

void TestCompactJson::escapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("em dash") << QString::fromUtf8("Nothing \u2014 you")
                             << QByteArray(R"("Nothing \u2014 you")");
    QTest::newRow("quotes and backslashes") << R"(say "a\b")" << QByteArray(R"("say \"a\\b\"")");
    QTest::newRow("slash stays") << "a/b" << QByteArray(R"("a/b")");
    QTest::newRow("short escapes") << "\n\r\t\b\f" << QByteArray(R"("\n\r\t\b\f")");
    // The NUL is built from QChar(0) because a plain string literal would end at it. 0x7f is
    // escaped too, although JSON lets it stand as it is.
    QTest::newRow("other control characters")
        << QString(QChar(0)) + "\x01\x1f\x7f" << QByteArray(R"("\u0000\u0001\u001f\u007f")");
    QTest::newRow("Latin-1 and lower-case hex")
        << QString::fromUtf8("\u00e9\u00ff") << QByteArray(R"("\u00e9\u00ff")");
    // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give d83d and its lower ten,
    // 0x200, give de00.
    QTest::newRow("beyond the BMP as two escapes")
        << QString::fromUtf8("\U0001F600") << QByteArray(R"("\ud83d\ude00")");
    QTest::newRow("byte-order mark") << QString(QChar(0xfeff)) << QByteArray(R"("\ufeff")");
    QTest::newRow("lone surrogate") << QString(QChar(0xdc00)) << QByteArray(R"("\udc00")");
    QTest::newRow("empty") << "" << QByteArray(R"("")");
}

void TestCompactJson::escapes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, json);
    const QByteArray written = bank_to_compact_json({make_question(text, "", "", "", 0)});
    QCOMPARE(written, R"([{"question": )" + json + R"(, "answers": ["", "", ""], "correct": 0}])");
}

void TestCompactJson::round_trips_data()
{
    QTest::addColumn<QuestionBank>("bank");

    QTest::newRow("empty") << QuestionBank{};
    QTest::newRow("sample") << sample_bank();
    QString every_bmp_unit;
    // Takes every seventh unit: 1, 8, 15 and so on. It starts above NUL and stops before the
    // surrogates, which would be unpaired here. The backslash, 92, is among them but the quote,
    // 34, is not, so answer A brings one.
    for (char16_t unit = 1; unit < 0xd800; unit += 7)
        every_bmp_unit += QChar(unit);
    QTest::newRow("control, ASCII and non-ASCII texts") << QuestionBank{
        make_question(every_bmp_unit, "\"\\/", QString::fromUtf8("\U0010FFFF\U0001F600"), "\n", 1),
        make_question("", "", "", "", 2)};
}

void TestCompactJson::round_trips()
{
    QFETCH(QuestionBank, bank);
    const QByteArray json = bank_to_compact_json(bank);
    for (const char byte : json)
        QVERIFY2(byte >= 0x20 && byte < 0x7f, "the compact form is printable ASCII only");
    QCOMPARE(load_json_bank(json, "x"), bank);
    QCOMPARE(load_json_bank(bank_to_json_lines(bank), "x"), bank);
}

void TestCompactJson::lines_form_reproduces_the_shipped_file()
{
    // The shipped file must equal the writer's output byte for byte, so an edit that only changes
    // its spacing or escapes fails here even though the file still loads.
    const QByteArray shipped = read_fixture("../../data/questions.json");
    QCOMPARE(bank_to_json_lines(load_json_bank(shipped, "questions.json")), shipped);
    // Unlike the compact form, an empty bank keeps its brackets on separate lines and ends with a
    // line feed.
    QCOMPARE(bank_to_json_lines({}), QByteArray("[\n]\n"));
}

void TestCompactJson::lines_form_escapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("em dash as UTF-8")
        << QString::fromUtf8("Nothing \u2014 you") << QByteArray("\"Nothing \xE2\x80\x94 you\"");
    // The edges of the UTF-8 lengths: U+07FF is the last character of two bytes, U+0800 the first
    // of three and U+FFFF the last.
    QTest::newRow("two- and three-byte characters")
        << QString::fromUtf8("\u00e9\u07ff\u0800\uffff")
        << QByteArray("\"\xC3\xA9\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\"");
    QTest::newRow("beyond the BMP as four bytes")
        << QString::fromUtf8("\U0001F600\U0010FFFF")
        << QByteArray("\"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\"");
    QTest::newRow("quotes and backslashes") << R"(say "a\b")" << QByteArray(R"("say \"a\\b\"")");
    // U+0085 is escaped as a control character, while U+00E9 in the row above, also beyond ASCII,
    // is written as UTF-8.
    QTest::newRow("control characters") << QString(QChar(1)) + "\n\t\x1f\x7f" + QChar(0x85)
                                        << QByteArray(R"("\u0001\n\t\u001f\u007f\u0085")");
    QTest::newRow("invisible separators and byte-order mark")
        << QString(QChar(0x2028)) + QChar(0x2029) + QChar(0xfeff)
        << QByteArray(R"("\u2028\u2029\ufeff")");
    // UTF-8 has no bytes for half a pair, so an escape is the one way to keep it. The low half
    // comes first and an "x" stands between, so the two cannot join.
    QTest::newRow("unpaired surrogates stay escapes")
        << QString(QChar(0xdc00)) + "x" + QChar(0xd83d) << QByteArray(R"("\udc00x\ud83d")");
}

void TestCompactJson::lines_form_escapes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, json);
    // The text stands once as a question and once as answer B, so both places must escape alike.
    // Two entries also show the comma after the first and none after the last.
    const QuestionBank bank{make_question(text, "a", "b", "c", 1),
                            make_question("q", "", text, "", 2)};
    const QByteArray written = bank_to_json_lines(bank);
    QCOMPARE(written, "[\n  {\"question\": " + json +
                          R"(, "answers": ["a", "b", "c"], "correct": 1},)" +
                          "\n  {\"question\": \"q\", \"answers\": [\"\", " + json +
                          ", \"\"], \"correct\": 2}\n]\n");
    QCOMPARE(load_json_bank(written, "x"), bank);
}

QTEST_GUILESS_MAIN(TestCompactJson)
#include "test_compact_json.moc"
