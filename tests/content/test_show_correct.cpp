// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The build setting that decides whether a wrong answer reveals the correct one.
#include "show_correct.h"

#include <QTest>

class TestShowCorrect : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void derives_the_flag_data();
    void derives_the_flag();
};

void TestShowCorrect::derives_the_flag_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("show");

    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("Yes with a space each side") << " Yes " << true;
    QTest::newRow("YES") << "YES" << true;
    QTest::newRow("mixed case, tabs and line breaks") << "\t yEs\r\n" << true;
    QTest::newRow("Unicode white space") << QString::fromUtf8("\u00a0yes\u3000") << true;
    QTest::newRow("no, this build's value") << "no" << false;
    QTest::newRow("y") << "y" << false;
    QTest::newRow("true") << "true" << false;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("yes with more") << "yes please" << false;
    QTest::newRow("white space inside") << "y es" << false;
    QTest::newRow("byte-order mark is not white space")
        << QChar(0xfeff) + QStringLiteral("yes") << false;
    // Regression: lower-casing, not case folding; the long s folds to "s" but is no "s".
    QTest::newRow("long s") << QString::fromUtf8("ye\u017f") << false;
}

void TestShowCorrect::derives_the_flag()
{
    QFETCH(QString, setting);
    QFETCH(bool, show);
    QCOMPARE(show_correct_from(setting), show);
}

QTEST_GUILESS_MAIN(TestShowCorrect)
#include "test_show_correct.moc"
