// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The bank's JSON document: what loads, exactly, and what fails with which message.
#include "bank_loader.h"
#include "bank_test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// The same document read through Qt's own JSON parser, as an independent reference.
QuestionBank bank_through_qt(const QByteArray &json)
{
    // Checks nothing about the shape of the bank: Qt's conversions turn a missing or mistyped
    // member into an empty text or 0. Use it just for documents that load_json_bank() accepts.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // qFatal ends the whole test program, so a row that Qt's parser cannot read must not set
    // qt_agrees.
    if (error.error != QJsonParseError::NoError)
        qFatal("reference parser rejects the document: %s", qPrintable(error.errorString()));
    QuestionBank bank;
    for (const QJsonValue &entry : document.array()) {
        const QJsonObject object = entry.toObject();
        const QJsonArray answers = object.value("answers").toArray();
        bank.push_back(make_question(object.value("question").toString(), answers[0].toString(),
                                     answers[1].toString(), answers[2].toString(),
                                     object.value("correct").toInt()));
    }
    return bank;
}

// One entry without the array brackets, on a single line, so rows can join it with others by
// commas and wrap the result themselves.
const QByteArray CPU_ENTRY =
    R"({"question": "What does CPU stand for?", "answers": ["Computer Personal Unit", "Central Programming Utility", "Central Processing Unit"], "correct": 2})";

// Puts the members under test into a second entry behind a good one. The expected messages
// therefore say "entry 2", which also shows that entries count from 1 and that the first one
// passed. For example, the members "question": "q", "correct": 1 give "x entry 2: "answers" is
// missing".
QByteArray entry_with(const QByteArray &members)
{
    return "[" + CPU_ENTRY + ", {" + members + "}]";
}

} // namespace

Q_DECLARE_METATYPE(std::vector<int>)

class TestJsonBank : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test pairs each slot with the one of the same name plus _data, and runs the test once per
    // row that slot adds. Renaming one of a pair without the other breaks the link.
    void loads_data();
    void loads();
    void fails_data();
    void fails();
    void fixture_loads();
    void entry_lines_data();
    void entry_lines();
};

void TestJsonBank::loads_data()
{
    // Each row must stream its values in the order and with the exact types of these columns,
    // which is why literals are wrapped in QByteArray.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QuestionBank>("bank");
    QTest::addColumn<bool>("qt_agrees"); // Qt's parser drops a leading U+FEFF inside strings

    const Question cpu = make_question("What does CPU stand for?", "Computer Personal Unit",
                                       "Central Programming Utility", "Central Processing Unit", 2);
    QTest::newRow("compact sample entry") << "[" + CPU_ENTRY + "]" << QuestionBank{cpu} << true;
    QTest::newRow("empty array") << QByteArray("[]") << QuestionBank{} << true;
    QTest::newRow("empty array with white space inside")
        << QByteArray("[ \n ]") << QuestionBank{} << true;
    QTest::newRow("white space around and between")
        << QByteArray(" \r\n\t[\n  {\n    \"question\" : \"q\",\n    \"answers\" : [ \"a\" , \"b\" "
                      ", \"c\" ],\n"
                      "    \"correct\" : 1\n  }\n]\r\n ")
        << QuestionBank{make_question("q", "a", "b", "c", 1)} << true;
    // The unused members hold nested objects, arrays, a fraction and null, so the reader has to
    // step over whole values of every kind to find the next name.
    QTest::newRow("members in another order, extra members ignored")
        << QByteArray(
               R"([{"id": 7, "correct": 0, "tags": {"x": [1, 2.5, null, true]}, "answers": ["a", "b", "c"], "question": "q", "note": "n"}])")
        << QuestionBank{make_question("q", "a", "b", "c", 0)} << true;
    QTest::newRow("escapes")
        << QByteArray(
               R"([{"question": "Nothing \u2014 \"quoted\" \\ \/ \n\t\r\b\f", "answers": ["\ud83d\ude00", "\u00e9\u00E9", "\ud800"], "correct": 2}])")
        << QuestionBank{make_question(
               QString::fromUtf8("Nothing \u2014 \"quoted\" \\ / \n\t\r\b\f"),
               QString::fromUtf8("\U0001F600"), QString::fromUtf8("\u00e9\u00e9"),
               QString(QChar(0xd800)), 2)}
        << true;
    // The same kinds of characters as raw bytes of two, three and four: C3 A9 is U+00E9, E2 80 94
    // is U+2014, and F0 9F 98 80 is U+1F600, which takes two units in a QString.
    QTest::newRow("raw UTF-8 text")
        << QByteArray("[{\"question\": \"\xE2\x80\x94\", \"answers\": [\"\xC3\xA9\", "
                      "\"\xF0\x9F\x98\x80\", \"x\"], \"correct\": 0}]")
        << QuestionBank{make_question(QString::fromUtf8("\u2014"), QString::fromUtf8("\u00e9"),
                                      QString::fromUtf8("\U0001F600"), "x", 0)}
        << true;
    // Regression: a text that starts with U+FEFF keeps it (QString::fromUtf8 alone drops one).
    QTest::newRow("texts starting with U+FEFF keep it")
        << QByteArray("[{\"question\": \"\xEF\xBB\xBF\xEF\xBB\xBFq\", \"answers\": [\"a\", "
                      "\"\\n\xEF\xBB\xBF"
                      "b\", \"\"], \"correct\": 0}]")
        << QuestionBank{make_question(QString(QChar(0xfeff)) + QChar(0xfeff) + "q", "a",
                                      "\n" + QString(QChar(0xfeff)) + "b", "", 0)}
        << false;
    QTest::newRow("empty texts")
        << QByteArray(R"([{"question": "", "answers": ["", "", ""], "correct": 1}])")
        << QuestionBank{make_question("", "", "", "", 1)} << true;
    QTest::newRow("correct -0 is 0")
        << QByteArray(R"([{"question": "q", "answers": ["a", "b", "c"], "correct": -0}])")
        << QuestionBank{make_question("q", "a", "b", "c", 0)} << true;
    // Each earlier value (1, an empty array, 7) would be refused on its own, so the checks may
    // look at a member only once its last value is known.
    QTest::newRow("the last of duplicate members counts")
        << QByteArray(
               R"([{"question": 1, "question": "q", "answers": [], "answers": ["a", "b", "c"], "correct": 7, "correct": 2}])")
        << QuestionBank{make_question("q", "a", "b", "c", 2)} << true;
    QTest::newRow("escaped member names")
        << QByteArray(
               R"([{"qu\u0065stion": "q", "\u0061nswers": ["a", "b", "c"], "correc\u0074": 1}])")
        << QuestionBank{make_question("q", "a", "b", "c", 1)} << true;
    QTest::newRow("duplicate entries stay two questions")
        << "[" + CPU_ENTRY + "," + CPU_ENTRY + "]" << QuestionBank{cpu, cpu} << true;
}

void TestJsonBank::loads()
{
    QFETCH(QByteArray, json);
    QFETCH(QuestionBank, bank);
    QFETCH(bool, qt_agrees);
    // The loader is held against the handwritten bank first, then that bank against Qt's reading,
    // so a mistake in the expected value shows up as well.
    QCOMPARE(load_json_bank(json, "x"), bank);
    if (qt_agrees)
        QCOMPARE(bank, bank_through_qt(json));
}

void TestJsonBank::fails_data()
{
    QTest::addColumn<QByteArray>("json");
    // Qt Test stores a plain string literal streamed into a row as a QString, so messages need no
    // wrapping. They are compared whole, so any change of wording in the loader must be repeated
    // here.
    QTest::addColumn<QString>("message");

    // Documents that are not JSON.
    QTest::newRow("byte-order mark before the document")
        << QByteArray("\xEF\xBB\xBF[]")
        << "x: invalid JSON at byte 0 (line 1, column 1): the text starts with a byte-order mark; "
           "save it as UTF-8 without a byte-order mark";
    // Bytes count from 0, lines and columns from 1. The text is three bytes long, so byte 3 is its
    // end: one space after the line break, hence column 2.
    QTest::newRow("white space only") << QByteArray(" \n ")
                                      << "x: invalid JSON at byte 3 (line 2, column 2): there is "
                                         "no JSON document, the text is empty or only white space";
    QTest::newRow("text after the document")
        << QByteArray("[] x")
        << "x: invalid JSON at byte 3 (line 1, column 4): unexpected text after the document";
    QTest::newRow("two documents")
        << QByteArray("[]\n[]")
        << "x: invalid JSON at byte 3 (line 2, column 1): unexpected text after the document";
    QTest::newRow("line and column count characters")
        << QByteArray("[\n {\"question\": \"\xE2\x80\x94\" x}]")
        << "x: invalid JSON at byte 22 (line 2, column 19): expected ',' or '}' after an object "
           "member";
    QTest::newRow("unclosed array")
        << QByteArray("[")
        << "x: invalid JSON at byte 1 (line 1, column 2): unexpected end of the document";
    // The error is placed at the closing brace, byte 18, where a name had to follow, and not at
    // the comma before it.
    QTest::newRow("trailing comma") << QByteArray("[{\"question\": \"q\",}]")
                                    << "x: invalid JSON at byte 18 (line 1, column 19): expected a "
                                       "member name in double quotes";
    // Reported at the opening quote, byte 1, and not at the end of the text where the closing
    // quote was missed.
    QTest::newRow("unterminated string")
        << QByteArray("[\"abc")
        << "x: invalid JSON at byte 1 (line 1, column 2): unterminated string";
    QTest::newRow("raw control character in a string")
        << QByteArray("[\"a\x01\"]")
        << "x: invalid JSON at byte 3 (line 1, column 4): control character in a string, it must "
           "be written as an escape";
    QTest::newRow("raw line break in a string")
        << QByteArray("[\"a\nb\"]")
        << "x: invalid JSON at byte 3 (line 1, column 4): control character in a string, it must "
           "be written as an escape";
    QTest::newRow("unknown escape")
        << QByteArray("[\"\\x41\"]")
        << "x: invalid JSON at byte 2 (line 1, column 3): invalid escape sequence";
    // The position is that of the backslash, byte 2, although the first bad digit, g, is at byte
    // 6.
    QTest::newRow("short \\u escape") << QByteArray("[\"\\u12g4\"]")
                                      << "x: invalid JSON at byte 2 (line 1, column 3): invalid "
                                         "\\u escape, it needs four hexadecimal digits";
    // The 0 is already a complete number, so the complaint is about the 1 at byte 2, which stands
    // where a comma or bracket belongs.
    QTest::newRow("leading zero") << QByteArray("[01]")
                                  << "x: invalid JSON at byte 2 (line 1, column 3): expected ',' "
                                     "or ']' after an array element";
    // A malformed number is reported where it starts, byte 1, unlike the leading zero above.
    QTest::newRow("fraction without digits")
        << QByteArray("[1.]") << "x: invalid JSON at byte 1 (line 1, column 2): invalid number";
    QTest::newRow("NaN is not JSON")
        << QByteArray("[NaN]")
        << "x: invalid JSON at byte 1 (line 1, column 2): expected a JSON value";
    QTest::newRow("single quotes")
        << QByteArray("['a']")
        << "x: invalid JSON at byte 1 (line 1, column 2): expected a JSON value";
    // Valid JSON, but deeper than the reader goes; exactly that deep, the entry is misshapen.
    QTest::newRow("nested more than 512 levels")
        << QByteArray(513, '[') + QByteArray(513, ']')
        << "x: JSON at byte 512 (line 1, column 513): objects and arrays are nested more than 512 "
           "levels deep, which the reader does not accept";
    QTest::newRow("nested 512 levels")
        << QByteArray(512, '[') + QByteArray(512, ']')
        << "x entry 1: must be an object with \"question\", \"answers\" and \"correct\", it is "
           "an array";
    // A NUL shows as a box on the screen and cuts the text short for a screen reader; refused
    // wherever it stands, as in the CSV form.
    const QString nul = QStringLiteral("the escape \\u0000 stands for a NUL character, which a "
                                       "bank may not hold: the screen shows it as a box and a "
                                       "screen reader hears the text only up to it");
    QTest::newRow("NUL in a question")
        << QByteArray(R"([{"question": "a\u0000b", "answers": ["", "", ""], "correct": 0}])")
        << "x: JSON at byte 16 (line 1, column 17): " + nul;
    QTest::newRow("NUL in a member the bank does not use")
        << QByteArray("[5,\n {\"notes\": \"\\u0000\"}]")
        << "x: JSON at byte 16 (line 2, column 13): " + nul;
    // Entry 1 is a number and so misshapen, but the message names the brace at byte 10: shape
    // errors are reported only for text that parses to its end.
    QTest::newRow("a syntax error wins over an earlier misshapen entry")
        << QByteArray("[5, {\"a\": }]")
        << "x: invalid JSON at byte 10 (line 1, column 11): expected a JSON value";

    // JSON documents that are not a bank.
    QTest::newRow("top level object")
        << QByteArray("{}") << "x: the document must be a JSON array of questions, it is an object";
    QTest::newRow("top level text")
        << QByteArray(" \"q\" ")
        << "x: the document must be a JSON array of questions, it is a text";
    QTest::newRow("entry not an object") << "[" + CPU_ENTRY + ", [1]]"
                                         << "x entry 2: must be an object with \"question\", "
                                            "\"answers\" and \"correct\", it is an array";
    // Both null and 5 are wrong; loading stops with the first and does not collect the rest.
    QTest::newRow("the first misshapen entry is named")
        << "[" + CPU_ENTRY + ", null, 5]"
        << "x entry 2: must be an object with \"question\", \"answers\" and \"correct\", it is "
           "null";
    QTest::newRow("question missing") << entry_with(R"("answers": ["a", "b", "c"], "correct": 1)")
                                      << "x entry 2: \"question\" is missing";
    QTest::newRow("question in other case")
        << entry_with(R"("Question": "q", "answers": ["a", "b", "c"], "correct": 1)")
        << "x entry 2: \"question\" is missing";
    QTest::newRow("question a number")
        << entry_with(R"("question": 5, "answers": ["a", "b", "c"], "correct": 1)")
        << "x entry 2: \"question\" must be a text, it is a number";
    QTest::newRow("answers missing")
        << entry_with(R"("question": "q", "correct": 1)") << "x entry 2: \"answers\" is missing";
    QTest::newRow("answers a text")
        << entry_with(R"("question": "q", "answers": "a, b, c", "correct": 1)")
        << "x entry 2: \"answers\" must be an array of three texts, it is a text";
    QTest::newRow("two answers")
        << entry_with(R"("question": "q", "answers": ["a", "b"], "correct": 1)")
        << "x entry 2: \"answers\" must hold exactly three texts, it holds 2";
    QTest::newRow("four answers")
        << entry_with(R"("question": "q", "answers": ["a", "b", "c", "d"], "correct": 1)")
        << "x entry 2: \"answers\" must hold exactly three texts, it holds 4";
    // The message counts answers from 1, so the null at index 1 is "answer 2", whereas the
    // "correct" member counts from 0.
    QTest::newRow("an answer null")
        << entry_with(R"("question": "q", "answers": ["a", null, "c"], "correct": 1)")
        << "x entry 2: answer 2 in \"answers\" must be a text, it is null";
    QTest::newRow("correct missing") << entry_with(R"("question": "q", "answers": ["a", "b", "c"])")
                                     << "x entry 2: \"correct\" is missing";
    QTest::newRow("correct 3")
        << entry_with(R"("question": "q", "answers": ["a", "b", "c"], "correct": 3)")
        << "x entry 2: \"correct\" must be 0, 1 or 2, it is 3";
    QTest::newRow("correct -1")
        << entry_with(R"("question": "q", "answers": ["a", "b", "c"], "correct": -1)")
        << "x entry 2: \"correct\" must be 0, 1 or 2, it is -1";
    QTest::newRow("correct 1.5")
        << entry_with(R"("question": "q", "answers": ["a", "b", "c"], "correct": 1.5)")
        << "x entry 2: \"correct\" must be 0, 1 or 2, it is 1.5";
    // The written form decides, not the value: 2.0 equals an allowed index but is refused, and the
    // message repeats the number as it stands in the document.
    QTest::newRow("correct 2.0 is not an integer")
        << entry_with(R"("question": "q", "answers": ["a", "b", "c"], "correct": 2.0)")
        << "x entry 2: \"correct\" must be 0, 1 or 2, it is 2.0";
    QTest::newRow("correct 1e0 is not an integer")
        << entry_with(R"("question": "q", "answers": ["a", "b", "c"], "correct": 1e0)")
        << "x entry 2: \"correct\" must be 0, 1 or 2, it is 1e0";
    QTest::newRow("correct true")
        << entry_with(R"("question": "q", "answers": ["a", "b", "c"], "correct": true)")
        << "x entry 2: \"correct\" must be 0, 1 or 2, it is true";
    // No conversion from text to number takes place, and the message names the kind of value here
    // instead of quoting it.
    QTest::newRow("correct a text")
        << entry_with(R"("question": "q", "answers": ["a", "b", "c"], "correct": "1")")
        << "x entry 2: \"correct\" must be 0, 1 or 2, it is a text";
    // The counterpart of the duplicate row in loads_data(): the last value counts even when it is
    // the bad one, with no falling back to the earlier 1.
    QTest::newRow("a later duplicate spoils a good member")
        << entry_with(
               R"("question": "q", "answers": ["a", "b", "c"], "correct": 1, "correct": null)")
        << "x entry 2: \"correct\" must be 0, 1 or 2, it is null";
}

void TestJsonBank::fails()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    // The name "x" passed here is the prefix of every expected message.
    QCOMPARE(error_of([&] { load_json_bank(json, "x"); }), message);
}

void TestJsonBank::fixture_loads()
{
    // A pretty-printed file with raw UTF-8 and escaped quotes loads the same bank as its compact
    // form.
    QCOMPARE(load_json_bank(read_fixture("sample_bank.json"), "sample_bank.json"), sample_bank());
    QCOMPARE(load_json_bank(read_fixture("sample_bank.compact.json"), "sample_bank.compact.json"),
             sample_bank());
}

void TestJsonBank::entry_lines_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<std::vector<int>>("lines");

    const QByteArray entry = R"({"question": "q", "answers": ["a", "b", "c"], "correct": 0})";
    // The lines count from 1, with one number per entry in bank order, so entries that share a
    // line repeat it.
    QTest::newRow("all on one line") << "[" + entry + ", " + entry + "]" << std::vector<int>{1, 1};
    QTest::newRow("one entry per line") << "[\n  " + entry + ",\n  " + entry + "\n]\n"
                                        << std::vector<int>{2, 3};
    QTest::newRow("entries over several lines, line breaks escaped in texts")
        << "\n\n[\n{\n \"question\": \"one\\ntwo\",\n \"answers\": [\"a\",\n\"b\", \"c\"],\n "
           "\"correct\": 1\n},\n\n\n" +
               entry + ",\r\n" + entry + "]"
        << std::vector<int>{4, 12, 13};
    // No entries means an empty list, so the 99 that entry_lines() puts in beforehand must be
    // gone.
    QTest::newRow("empty array") << QByteArray("[\n]") << std::vector<int>{};
}

void TestJsonBank::entry_lines()
{
    QFETCH(QByteArray, json);
    QFETCH(std::vector<int>, lines);
    std::vector<int> found{99}; // whatever it held before is replaced
    const QuestionBank bank = load_json_bank(json, "x", &found);
    QCOMPARE(found, lines);
    // Asking for the lines must not change the bank: the same document loaded without the third
    // argument has to give an equal one.
    QCOMPARE(bank, load_json_bank(json, "x"));
}

QTEST_GUILESS_MAIN(TestJsonBank)
#include "test_json_bank.moc"
