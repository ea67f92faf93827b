// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Strict UTF-8 validation and the positions the loaders report for bad bytes.
#include "bank_loader.h"
#include "bank_test_support.h"
#include "utf8_check.h"

#include <QTest>

class TestUtf8 : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void first_bad_offset_data();
    void first_bad_offset();
    void loaders_name_the_place_data();
    void loaders_name_the_place();
};

void TestUtf8::first_bad_offset_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qsizetype>("offset");

    QTest::newRow("empty") << QByteArray() << qsizetype(-1);
    QTest::newRow("ASCII") << QByteArray("plain text, long enough for whole words")
                           << qsizetype(-1);
    QTest::newRow("NUL is valid") << QByteArray("a\0b", 3) << qsizetype(-1);
    QTest::newRow("two, three and four bytes")
        << QByteArray("\xC3\xA9 \xE2\x80\x94 \xF0\x9F\x98\x80") << qsizetype(-1);
    QTest::newRow("edges of the ranges")
        << QByteArray("\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80"
                      "\x80\xF4\x8F\xBF\xBF")
        << qsizetype(-1);

    QTest::newRow("stray continuation byte") << QByteArray("ab\x80") << qsizetype(2);
    QTest::newRow("overlong two bytes C0") << QByteArray("\xC0\x80") << qsizetype(0);
    QTest::newRow("overlong two bytes C1") << QByteArray("x\xC1\xBF") << qsizetype(1);
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x9F\xBF") << qsizetype(0);
    QTest::newRow("overlong four bytes") << QByteArray("\xF0\x8F\xBF\xBF") << qsizetype(0);
    QTest::newRow("surrogate D800") << QByteArray("ok\xED\xA0\x80") << qsizetype(2);
    QTest::newRow("surrogate DFFF") << QByteArray("\xED\xBF\xBF") << qsizetype(0);
    QTest::newRow("above U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << qsizetype(0);
    QTest::newRow("F5 lead byte") << QByteArray("\xF5\x80\x80\x80") << qsizetype(0);
    QTest::newRow("FF byte") << QByteArray("abc\xFF") << qsizetype(3);
    QTest::newRow("truncated at the end") << QByteArray("ab\xE2\x80") << qsizetype(2);
    QTest::newRow("truncated four bytes") << QByteArray("\xF0\x9F\x98") << qsizetype(0);
    QTest::newRow("bad second byte") << QByteArray("\xE2\x28\xA1") << qsizetype(0);
    QTest::newRow("bad third byte") << QByteArray("\xE2\x80\x28") << qsizetype(0);
    QTest::newRow("bad fourth byte") << QByteArray("\xF0\x9F\x98\x28") << qsizetype(0);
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
    QTest::newRow("CSV, LF lines")
        << true << QByteArray("question\nab\n\xFF") << "x: invalid UTF-8 at byte 12 (line 3)";
    QTest::newRow("CSV, CR LF and CR lines count once each")
        << true << QByteArray("a\r\nb\rc\n\xED\xA0\x80") << "x: invalid UTF-8 at byte 7 (line 4)";
    QTest::newRow("CSV, bad bytes inside a quoted field")
        << true << QByteArray("question\n\"one\ntwo \xC0\xAF\"")
        << "x: invalid UTF-8 at byte 18 (line 3)";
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

QTEST_GUILESS_MAIN(TestUtf8)
#include "test_utf8.moc"
