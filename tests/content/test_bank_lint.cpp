// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Authoring checks over a loaded bank: the wording of each finding, their order, and the report
// that merges findings of several sources.
#include "bank_lint.h"
#include "bank_test_support.h"

#include <QTest>

namespace {

// Findings as "LINE: MESSAGE" lines, so that a mismatch prints readably.
QStringList shown(const std::vector<LintFinding> &findings)
{
    QStringList lines;
    for (const LintFinding &finding : findings)
        lines << QStringLiteral("%1: %2").arg(finding.line).arg(finding.message);
    return lines;
}

} // namespace

// Covers three functions on their own: lint_bank finds, merge_findings combines two lists, and
// lint_report turns a list into text. The banks and findings are built in memory, so no file is
// read.
class TestBankLint : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void findings_data();
    void findings();
    void entry_numbers_are_named_as_entries();
    void merges_sources_in_line_order();
    void report_data();
    void report();
};

// Each row is a bank and the findings it must give, in order. findings() numbers the entries 10,
// 20, 30 and so on, so "20:" means the second entry.
void TestBankLint::findings_data()
{
    QTest::addColumn<QuestionBank>("bank");
    QTest::addColumn<QStringList>("expected");

    // "q" and "Q" are different questions, and "a " and "A" are different answers: texts are
    // compared exactly, without folding case or trimming.
    const QuestionBank clean{make_question("q", "a", "b", "c", 0),
                             make_question("Q", QString::fromUtf8("a \u2014 b"), "A", "a ", 2)};
    QTest::newRow("case and a trailing space make answers differ")
        << clean << QStringList{"20: answer C has white space at its end"};
    // One character can give two findings: the leading tab is white space and also a control
    // character, and the trailing line feed is white space and also a line break. The ideographic
    // space and the no-break space count as white space too.
    QTest::newRow("white space of every kind at the ends")
        << QuestionBank{make_question("\tq", QString(QChar(0x3000)) + "a" + QChar(0xa0), "b\n", "c",
                                      1)}
        << QStringList{"10: the question has white space at its start",
                       "10: the question holds the control character U+0009",
                       "10: answer A has white space at both ends",
                       "10: answer B has white space at its end",
                       "10: answer B holds a line break"};
    // The literal is split after \x0b because the escape would otherwise take in the following "c"
    // as a further hex digit. Answer A holds two breaks and gets one finding; U+0007 occurs twice
    // in answer B and is listed once.
    QTest::newRow("line breaks of every kind, control characters listed once each")
        << QuestionBank{make_question(QString("a") + QChar(0x2028) + "b",
                                      QString("a\rb\x0b"
                                              "c"),
                                      QString("x\x07y\x1bz\x07") + QChar(0x9f), "c", 0)}
        << QStringList{"10: the question holds a line break", "10: answer A holds a line break",
                       "10: answer B holds the control characters U+0007, U+001B, U+009F"};
    // The emoji is stored as two surrogates that belong together, so the question passes; the two
    // in answer A are separated by a letter and are both reported.
    QTest::newRow("unpaired surrogates, a paired one is fine")
        << QuestionBank{make_question(QString::fromUtf8("\U0001F600?"),
                                      QString(QChar(0xd800)) + "a" + QChar(0xdfff), "b", "c", 0)}
        << QStringList{"10: answer A holds the unpaired surrogates U+D800, U+DFFF, which no "
                       "UTF-8 file can hold"};
    // Answer B is the correct one, which lengthens its finding. Being empty does not exempt A and
    // B from the check for equal answers.
    QTest::newRow("empty texts; two empty answers are also the same")
        << QuestionBank{make_question("", "", "", "c", 1)}
        << QStringList{"10: the question is empty", "10: answer A is empty",
                       "10: answer B is empty, and it is the correct answer",
                       "10: answers A and B are the same"};
    // Three equal answers give one finding that names them all, not one for each pair.
    QTest::newRow("equal answers by letter")
        << QuestionBank{make_question("q1", "x", "y", "x", 0),
                        make_question("q2", "x", "y", "y", 0),
                        make_question("q3", "x", "x", "x", 0)}
        << QStringList{"10: answers A and C are the same", "20: answers B and C are the same",
                       "30: answers A, B and C are the same"};
    QTest::newRow("an empty bank")
        << QuestionBank{}
        << QStringList{"1: the bank holds no questions: the program starts with 0 questions and "
                       "a session ends at once"};
    QTest::newRow("repeats name the first occurrence; empty questions are not repeats")
        << QuestionBank{make_question("q", "a", "b", "c", 0), make_question("", "a", "b", "c", 0),
                        make_question("q", "a", "b", "c", 1), make_question("", "a", "b", "c", 0),
                        make_question("q", "d", "e", "f", 2)}
        << QStringList{"20: the question is empty", "30: question text repeats line 10",
                       "40: the question is empty", "50: question text repeats line 10"};
}

void TestBankLint::findings()
{
    QFETCH(QuestionBank, bank);
    QFETCH(QStringList, expected);
    std::vector<int> lines;
    // Steps of ten keep line numbers apart from indexes: a finding that used the index by mistake
    // would show 0 or 1 instead of 10 or 20.
    for (std::size_t i = 0; i < bank.size(); ++i)
        lines.push_back(static_cast<int>(i + 1) * 10);
    QCOMPARE(shown(lint_bank(bank, lines)), expected);
}

void TestBankLint::entry_numbers_are_named_as_entries()
{
    const QuestionBank bank{make_question("q", "a", "b", "c", 0),
                            make_question("q", "a", "b", "c", 0)};
    // The third argument replaces the word "line" within the message, for sources whose entries
    // are counted and have no lines of their own.
    QCOMPARE(shown(lint_bank(bank, {1, 2}, QStringLiteral("entry"))),
             QStringList{"2: question text repeats entry 1"});
}

void TestBankLint::merges_sources_in_line_order()
{
    // Another source's findings join the report at their lines; at a shared line the findings
    // already there stay first, and the other source's keep their own order.
    std::vector<LintFinding> findings{
        {2, "first a"}, {5, "first b"}, {5, "first c"}, {9, "first d"}};
    merge_findings(findings, {{9, "second a"}, {1, "second b"}, {5, "second c"}, {5, "second d"}});
    QCOMPARE(shown(findings),
             (QStringList{"1: second b", "2: first a", "5: first b", "5: first c", "5: second c",
                          "5: second d", "9: first d", "9: second a"}));
    merge_findings(findings, {});
    QCOMPARE(findings.size(), std::size_t(8));
}

// The two counts take their singular or plural separately, and zero takes the plural.
void TestBankLint::report_data()
{
    QTest::addColumn<int>("finding_count");
    QTest::addColumn<int>("question_count");
    QTest::addColumn<QByteArray>("summary");

    QTest::newRow("none") << 0 << 300 << QByteArray("bank.csv: no findings in 300 questions\n");
    QTest::newRow("none in an empty bank")
        << 0 << 0 << QByteArray("bank.csv: no findings in 0 questions\n");
    QTest::newRow("one in one") << 1 << 1 << QByteArray("bank.csv: 1 warning in 1 question\n");
    QTest::newRow("several") << 3 << 2 << QByteArray("bank.csv: 3 warnings in 2 questions\n");
}

void TestBankLint::report()
{
    QFETCH(int, finding_count);
    QFETCH(int, question_count);
    QFETCH(QByteArray, summary);
    std::vector<LintFinding> findings;
    QByteArray lines;
    for (int i = 0; i < finding_count; ++i) {
        findings.push_back({i + 7, QStringLiteral("finding %1").arg(i)});
        lines += "bank.csv:" + QByteArray::number(i + 7) + ": warning: finding " +
                 QByteArray::number(i) + "\n";
    }
    QCOMPARE(lint_report("bank.csv", findings, static_cast<std::size_t>(question_count)),
             lines + summary);
}

QTEST_GUILESS_MAIN(TestBankLint)
#include "test_bank_lint.moc"
