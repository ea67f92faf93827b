// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Strict UTF-8 validation and the positions the loaders report for bad bytes.
#include "bank_loader.h"
#include "bank_test_support.h"
#include "utf8_check.h"
#include "utf8_text.h"

#include <QTest>

#include <algorithm>
#include <vector>

// Tests three layers of UTF-8 handling: find_invalid_utf8() gives the offset of the first bad
// sequence, the JSON and CSV loaders turn such an offset into a message, and write_utf16()
// converts valid bytes. Each test is a pair of slots: the one ending in _data fills a table, and
// Qt Test runs the other once per row. The conversion is held against Qt's own result, the rest
// against values worked out by hand.
class TestUtf8 : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void first_bad_offset_data();
    void first_bad_offset();
    void loaders_name_the_place_data();
    void loaders_name_the_place();
    void widened_as_qt_does_data();
    void widened_as_qt_does();
};

// The offset is -1 for valid input, else the index of the byte where the bad sequence starts, not
// of the byte that breaks it: F0 9F 98 28 fails at its fourth byte but is reported at 0.
void TestUtf8::first_bad_offset_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("offset");

    QTest::newRow("empty") << QByteArray() << qsizetype(-1);
    QTest::newRow("ASCII") << QByteArray("plain text, long enough for whole words")
                           << qsizetype(-1);
    // The length is given because the constructor would otherwise stop at the NUL.
    QTest::newRow("NUL is valid") << QByteArray("a\0b", 3) << qsizetype(-1);
    QTest::newRow("two, three and four bytes")
        << QByteArray("\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x98\x80") << qsizetype(-1);
    // The first and last characters of each length, and both sides of the surrogate gap: U+0080,
    // U+07FF, U+0800, U+D7FF, U+E000, U+FFFF, U+10000 and U+10FFFF.
    QTest::newRow("edges of the ranges")
        << QByteArray("\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80"
                      "\x80\xF4\x8F\xBF\xBF")
        << qsizetype(-1);

    QTest::newRow("stray continuation byte") << QByteArray("ab\x80") << qsizetype(2);
    QTest::newRow("overlong two bytes C0") << QByteArray("\xC0\x80") << qsizetype(0);
    QTest::newRow("overlong two bytes C1") << QByteArray("x\xC1\xBF") << qsizetype(1);
    // Would decode to U+07FF, which fits in two bytes; the four-byte row below would give U+FFFF,
    // which fits in three.
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x9F\xBF") << qsizetype(0);
    QTest::newRow("overlong four bytes") << QByteArray("\xF0\x8F\xBF\xBF") << qsizetype(0);
    QTest::newRow("surrogate D800") << QByteArray("ok\xED\xA0\x80") << qsizetype(2);
    QTest::newRow("surrogate DFFF") << QByteArray("\xED\xBF\xBF") << qsizetype(0);
    // Would decode to U+110000, one past the last code point.
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << qsizetype(0);
    QTest::newRow("F5 lead byte") << QByteArray("\xF5\x80\x80\x80") << qsizetype(0);
    QTest::newRow("FF byte") << QByteArray("abc\xFF") << qsizetype(3);
    QTest::newRow("truncated at the end") << QByteArray("ab\xE2\x80") << qsizetype(2);
    QTest::newRow("truncated four bytes") << QByteArray("\xF0\x9F\x98") << qsizetype(0);
    QTest::newRow("bad second byte") << QByteArray("\xE2\x28\xA1") << qsizetype(0);
    QTest::newRow("bad third byte") << QByteArray("\xE2\x80\x28") << qsizetype(0);
    QTest::newRow("bad fourth byte") << QByteArray("\xF0\x9F\x98\x28") << qsizetype(0);
    // Two bytes and three bytes come first, so the stray one is at 5; counting characters would
    // give 2.
    QTest::newRow("offset counts bytes, not characters")
        << QByteArray("\xC3\xA9\xE2\x80\x94\x80") << qsizetype(5);
    QTest::newRow("after a long ASCII run")
        << QByteArray("0123456789abcdefghij\xC3") << qsizetype(20);
}

void TestUtf8::first_bad_offset()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, offset);
    QCOMPARE(find_invalid_utf8(bytes), offset);
}

void TestUtf8::loaders_name_the_place_data()
{
    QTest::addColumn<bool>("csv");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("JSON") << false << QByteArray("[\"a\xFF\"]")
                          << "x: invalid UTF-8 in the JSON text at byte 3";
    // A file that is not UTF-8 is told how to be saved, and, where its bytes suggest one, in
    // which encoding it most likely is.
    const QString latin = "; save it as UTF-8 (a spreadsheet's \"CSV UTF-8\"), or run "
                          "quorvia-bank import";
    // Bytes count from 0 and lines from 1: nine bytes with the first line break, then three more,
    // put FF at 12.
    QTest::newRow("CSV, LF lines")
        << true << QByteArray("question\nab\n\xFF")
        << QString::fromUtf8("x: invalid UTF-8 at byte 12 (line 3): the file looks saved as "
                             "Windows-1252 or Latin-1 (byte FF there is \"\u00FF\")") +
               latin;
    QTest::newRow("CSV, CR LF and CR lines count once each")
        << true << QByteArray("a\r\nb\rc\n\xED\xA0\x80")
        << "x: invalid UTF-8 at byte 7 (line 4): the file looks saved as Windows-1252 (byte ED "
           "there is \"" +
               QString(QChar(0xED)) + "\")" + latin;
    QTest::newRow("CSV, bad bytes inside a quoted field")
        << true << QByteArray("question\n\"one\ntwo \xC0\xAF\"")
        << "x: invalid UTF-8 at byte 18 (line 3): the file looks saved as Windows-1252 or "
           "Latin-1 (byte C0 there is \"" +
               QString(QChar(0xC0)) + "\")" + latin;
    // The literal is split after \x93 because C, a and f are hex digits and would be read as part
    // of the escape.
    QTest::newRow("CSV in Windows-1252, with its quotation marks")
        << true
        << QByteArray("question\n\x93"
                      "Caf\xE9\x94\n")
        << QString::fromUtf8("x: invalid UTF-8 at byte 9 (line 2): the file looks saved as "
                             "Windows-1252 (byte 93 there is \"\u201C\")") +
               latin;
    // Windows-1252 assigns no character to 81, so the message names no encoding and leaves out the
    // import command.
    QTest::newRow("CSV with a byte no single-byte code page of the guess has")
        << true << QByteArray("question\nq\x81\xE9\n")
        << "x: invalid UTF-8 at byte 10 (line 2): save the file as UTF-8";
    QTest::newRow("CSV in UTF-16")
        << true << QByteArray("\xFF\xFEq\0u\0e\0", 8)
        << "x: invalid UTF-8 at byte 0 (line 1): the file looks saved as UTF-16; save it as UTF-8 "
           "(a spreadsheet's \"CSV UTF-8\")";
}

void TestUtf8::loaders_name_the_place()
{
    QFETCH(bool, csv);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    if (csv)
        QCOMPARE(error_of([&] { parse_csv_bank(bytes, "x"); }), message);
    else
        QCOMPARE(error_of([&] { load_json_bank(bytes, "x"); }), message);
}

void TestUtf8::widened_as_qt_does_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Lengths around the 8- and 16-byte steps of the ASCII path, and other characters before,
    // inside and after such runs.
    const QByteArray ascii = "The quick brown fox jumps over the lazy dog, 0123456789.";
    for (qsizetype size : {1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 56})
        QTest::newRow(qPrintable(QStringLiteral("ASCII, %1 bytes").arg(size))) << ascii.left(size);
    QTest::newRow("two, three and four bytes")
        << QByteArray("\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF");
    QTest::newRow("other characters after 16 and after 8 ASCII bytes")
        << ascii.left(16) + "\xD8\xA7" + ascii.left(8) + "\xE4\xB8\xAD" + ascii.left(20);
    // C3 is the 15th byte and A9 the 16th, so the first 8 bytes are plain ASCII but the first 16
    // are not.
    QTest::newRow("other character as the 16th byte") << ascii.left(14) + "\xC3\xA9" + "end";
    QTest::newRow("surrogate pair at the end") << ascii.left(17) + "\xF0\x90\x80\x80";
    QTest::newRow("NUL") << QByteArray("a\0b", 3);
}

void TestUtf8::widened_as_qt_does()
{
    // The loaders' own UTF-8 to UTF-16 conversion gives what Qt's does, and writes nothing
    // past the end it returns.
    QFETCH(QByteArray, bytes);
    // UTF-16 never needs more units than UTF-8 has bytes (four bytes become two units), so the
    // byte count is room enough; the 8 extra units are there to show an overrun.
    std::vector<char16_t> buffer(std::size_t(bytes.size()) + 8, u'#');
    char16_t *end = write_utf16(bytes, buffer.data());
    QCOMPARE(QStringView(buffer.data(), end).toString(), QString::fromUtf8(bytes));
    QVERIFY(std::all_of(end, buffer.data() + buffer.size(), [](char16_t c) { return c == u'#'; }));

    // A U+FEFF at the start is part of the text; Qt drops it, so it is checked apart.
    const QByteArray marked = "\xEF\xBB\xBF" + bytes;
    // Refilled for the longer text; this may move the storage, so data() is asked for again.
    buffer.assign(std::size_t(marked.size()) + 8, u'#');
    end = write_utf16(marked, buffer.data());
    QCOMPARE(QStringView(buffer.data(), end).toString(), QChar(0xfeff) + QString::fromUtf8(bytes));
}

QTEST_GUILESS_MAIN(TestUtf8)
#include "test_utf8.moc"
