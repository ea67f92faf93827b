// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Embedded bank text: lenient base64 decoding and what reaches the JSON reader.
#include "bank_loader.h"
#include "bank_test_support.h"
#include "base64.h"

#include <QTest>

// Checks decode_base64 on its own, then load_embedded_bank, which takes such text on to a parsed
// bank. Qt Test runs a slot once for each row its matching _data slot adds, so the column names
// and types there must agree with the QFETCH calls. Failing rows compare the whole error message,
// so changed wording in the decoder or loader fails them too.
class TestBase64 : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void decodes_data();
    void decodes();
    void fails_data();
    void fails();
    void line_breaks_give_the_same_bank();
    void embedded_text_data();
    void embedded_text();
};

void TestBase64::decodes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("whole quads") << QByteArray("TWFuTWFu") << QByteArray("ManMan");
    QTest::newRow("one fill") << QByteArray("TWE=") << QByteArray("Ma");
    QTest::newRow("two fill") << QByteArray("TQ==") << QByteArray("M");
    // The 64 characters carry 6 bits each, giving 48 bytes: ABCD holds 0, 1, 2, 3, which pack to
    // 00 10 83. The hex literals join before fromHex reads them, so the break inside a byte does
    // no harm.
    QTest::newRow("all 64 data characters")
        << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
        << QByteArray::fromHex("00108310518720928b30d38f41149351559761969b71d79f8218a39259a7a29aabb"
                               "2dbafc31cb3d35db7e39ebbf3dfbf");
    QTest::newRow("line breaks and spaces skipped")
        << QByteArray("TW\nFu\r\n  IA==\n") << QByteArray("Man ");
    // The literal is split after \xff because the F that follows would otherwise be read as part
    // of the hex escape.
    QTest::newRow("bytes outside the alphabet skipped") << QByteArray("T*W\x80\xff"
                                                                      "F.u")
                                                        << QByteArray("Man");
    QTest::newRow("url-safe characters are not data")
        << QByteArray("-_TWFu_-") << QByteArray("Man");
    // Two data characters and two fills close the quad, so the valid TWFu behind it is not
    // decoded.
    QTest::newRow("fill ends the data") << QByteArray("TQ==TWFu") << QByteArray("M");
    QTest::newRow("fill completes the quad across skipped bytes")
        << QByteArray("TQ=\n=garbage") << QByteArray("M");
    QTest::newRow("one fill after three data characters ends")
        << QByteArray("TWE=TWFu") << QByteArray("Ma");
    QTest::newRow("fill before any data is skipped") << QByteArray("==TWFu") << QByteArray("Man");
    QTest::newRow("fill after one data character is skipped")
        << QByteArray("T=WFu") << QByteArray("Man");
    // After two data characters a single fill is not enough to close the quad, so F and u still
    // complete TWFu.
    QTest::newRow("data after a single early fill continues the quad")
        << QByteArray("TW=Fu") << QByteArray("Man");
    QTest::newRow("empty text") << QByteArray() << QByteArray();
    QTest::newRow("only skipped bytes") << QByteArray(" \n\t=") << QByteArray();
}

void TestBase64::decodes()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(decode_base64(text, "x"), bytes);
}

void TestBase64::fails_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    const QString padding = QStringLiteral("x: invalid base64: incorrect padding");
    QTest::newRow("two data characters without fill") << QByteArray("TQ") << padding;
    QTest::newRow("three data characters without fill") << QByteArray("TWE") << padding;
    QTest::newRow("too little fill") << QByteArray("TQ=") << padding;
    // The x is in the alphabet, so it becomes the third character of the second quad, which then
    // ends without fill.
    QTest::newRow("fill cut by data") << QByteArray("TWFuTQ=x") << padding;
    // One leftover character holds only 6 bits, less than a byte, so no fill could complete it and
    // the message differs.
    QTest::newRow("one data character")
        << QByteArray("T")
        << "x: invalid base64: number of data characters (1) cannot be 1 more than a multiple of 4";
    QTest::newRow("five data characters, skipped bytes between")
        << QByteArray("TW\nFu\nT")
        << "x: invalid base64: number of data characters (5) cannot be 1 more than a multiple of 4";
    // The fills after the lone fifth character are skipped, so the count decides the error, not
    // the padding.
    QTest::newRow("early fill does not complete a quad")
        << QByteArray("TWFuT===")
        << "x: invalid base64: number of data characters (5) cannot be 1 more than a multiple of 4";
}

void TestBase64::fails()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    QCOMPARE(error_of([&] { decode_base64(text, "x"); }), message);
}

void TestBase64::line_breaks_give_the_same_bank()
{
    // Wrapping or indenting the embedded text does not change the bank.
    const QByteArray wrapped = read_fixture("sample_bank.b64");
    // Guards the test itself: without line breaks in the fixture, the three variants below would
    // be the same text.
    QVERIFY(wrapped.count('\n') > 5);
    QByteArray one_line = wrapped;
    one_line.replace('\n', QByteArray());
    QByteArray indented = wrapped;
    indented.replace('\n', "\r\n    ");

    QCOMPARE(load_embedded_bank(one_line, "embedded bank"), sample_bank());
    QCOMPARE(load_embedded_bank(wrapped, "embedded bank"), sample_bank());
    QCOMPARE(load_embedded_bank(indented, "embedded bank"), sample_bank());
}

void TestBase64::embedded_text_data()
{
    QTest::addColumn<QByteArray>("text");
    // A size of -1 marks a row that expects the error in message.
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QString>("message");

    // W10= decodes to [], a valid bank with no entries.
    QTest::newRow("empty JSON array") << QByteArray("W10=") << qsizetype(0) << QString();
    QTest::newRow("empty JSON array, fill left out")
        << QByteArray("W10") << qsizetype(-1) << "embedded bank: invalid base64: incorrect padding";
    // Empty text passes the base64 step as zero bytes, so the error comes from the JSON step.
    QTest::newRow("empty text")
        << QByteArray() << qsizetype(-1)
        << "embedded bank: invalid JSON at byte 0 (line 1, column 1): there is no JSON document, "
           "the text is empty or only white space";
    QTest::newRow("byte-order mark before the document")
        << QByteArray("\xEF\xBB\xBF[]").toBase64() << qsizetype(-1)
        << "embedded bank: invalid JSON at byte 0 (line 1, column 1): the text starts with a "
           "byte-order mark; save it as UTF-8 without a byte-order mark";
    // The opening bracket and quote are bytes 0 and 1, so the invalid C0 is reported at byte 2.
    QTest::newRow("decoded bytes not UTF-8")
        << QByteArray("[\"\xC0\x80\"]").toBase64() << qsizetype(-1)
        << "embedded bank: invalid UTF-8 in the JSON text at byte 2";
}

void TestBase64::embedded_text()
{
    QFETCH(QByteArray, text);
    QFETCH(qsizetype, size);
    QFETCH(QString, message);
    if (size >= 0)
        QCOMPARE(qsizetype(load_embedded_bank(text, "embedded bank").size()), size);
    else
        QCOMPARE(error_of([&] { load_embedded_bank(text, "embedded bank"); }), message);
}

// The guiless main needs no display.
QTEST_GUILESS_MAIN(TestBase64)
#include "test_base64.moc"
