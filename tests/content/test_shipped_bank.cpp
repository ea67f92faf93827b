// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The bank the program ships, read through the program's own loader: every figure the
// authors promise about it holds, so an edit that breaks one fails here.
#include "bank_test_support.h"
#include "embedded_bank.h"
#include "load_questions.h"

#include <QHash>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <array>
#include <limits>

// Loads the embedded bank once and counts over it, so each figure here has to change together with
// the data. initTestCase() fills m_bank before the other slots run, and they only read it; Qt Test
// skips them when it fails. The last test takes another path: it runs the bank tool as a process
// on the JSON source and compares its printed summary. Question is declared a metatype so that
// whole entries can be a column of a test data table.
Q_DECLARE_METATYPE(Question)

namespace {

// The one character outside printable ASCII that the bank's texts may contain.
const QChar EM_DASH(0x2014);

// The order of the answers counts: the same three answers in another order make a different entry.
bool same_entry(const Question &a, const Question &b)
{
    return a.question == b.question && a.answers == b.answers && a.correct == b.correct;
}

// Every text of an entry: the question and its three answers.
std::array<const QString *, 4> texts_of(const Question &q)
{
    // The pointers lead into `q` itself, so they are valid only while that entry lives.
    return {&q.question, &q.answers[0], &q.answers[1], &q.answers[2]};
}

} // namespace

class TestShippedBank : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void correct_answers_are_spread_as_promised();
    void seven_entries_have_one_empty_answer();
    void repeated_questions_form_the_promised_groups();
    void texts_are_single_lines_of_promised_length_and_characters();
    void sample_entries_appear_word_for_word_data();
    void sample_entries_appear_word_for_word();
    void bank_tool_summarises_the_source();

  private:
    QuestionBank m_bank;
};

void TestShippedBank::initTestCase()
{
    QVERIFY2(EMBEDDED_DATA.has_value(), "this test reads the embedded bank");
    m_bank = load_questions();
    QCOMPARE(m_bank.size(), std::size_t(300));
}

void TestShippedBank::correct_answers_are_spread_as_promised()
{
    std::array<int, 3> per_letter{};
    for (const Question &q : m_bank) {
        // Checked before the cast below: -1 would become a huge index and write outside the array.
        QVERIFY(q.correct >= 0 && q.correct <= 2);
        ++per_letter[static_cast<std::size_t>(q.correct)];
    }
    // The three counts add up to the whole bank: 63 + 166 + 71 = 300. The extra parentheses keep
    // the macro from splitting its argument at the commas.
    QCOMPARE(per_letter, (std::array<int, 3>{63, 166, 71}));
}

void TestShippedBank::seven_entries_have_one_empty_answer()
{
    int with_empty = 0;
    int empty_is_correct = 0;
    for (const Question &q : m_bank) {
        QVERIFY2(!q.question.isEmpty(), "a question text is empty");
        const auto empty = std::count_if(q.answers.begin(), q.answers.end(),
                                         [](const QString &a) { return a.isEmpty(); });
        // With at most one empty answer, at least two choices with text remain in every entry.
        QVERIFY2(empty <= 1, qPrintable(q.question));
        if (empty == 1) {
            ++with_empty;
            if (q.answers[static_cast<std::size_t>(q.correct)].isEmpty())
                ++empty_is_correct;
        }
    }
    QCOMPARE(with_empty, 7);
    // In two of the seven the empty answer is the correct one; in the other five it is a wrong
    // choice.
    QCOMPARE(empty_is_correct, 2);
}

void TestShippedBank::repeated_questions_form_the_promised_groups()
{
    // Grouped by the exact question text. The pointers refer to entries of m_bank, which must not
    // change while the groups are in use.
    QHash<QString, QList<const Question *>> by_text;
    for (const Question &q : m_bank)
        by_text[q.question].append(&q);

    int twice = 0;
    int three_times = 0;
    int identical_groups = 0;
    int differing_groups = 0;
    for (const QList<const Question *> &group : std::as_const(by_text)) {
        if (group.size() == 1)
            continue;
        // This limit lets the next line treat every size other than 2 as 3.
        QVERIFY2(group.size() <= 3, qPrintable(group.front()->question));
        (group.size() == 2 ? twice : three_times) += 1;
        // Comparing each entry with the first is enough, and a single deviating entry makes the
        // whole group a differing one.
        const bool identical = std::all_of(group.begin(), group.end(), [&](const Question *q) {
            return same_entry(*q, *group.front());
        });
        (identical ? identical_groups : differing_groups) += 1;
    }
    QCOMPARE(twice, 26);
    QCOMPARE(three_times, 1);
    // Both splits cover the same 27 groups: 26 + 1 by size and 23 + 4 by content. That leaves 300
    // - 26 - 2 = 272 distinct question texts.
    QCOMPARE(identical_groups, 23);
    QCOMPARE(differing_groups, 4);
}

void TestShippedBank::texts_are_single_lines_of_promised_length_and_characters()
{
    qsizetype shortest = std::numeric_limits<qsizetype>::max();
    qsizetype longest = 0;
    int em_dashes = 0;
    for (const Question &q : m_bank) {
        // Lengths are taken from the questions alone, while the character check below covers the
        // answers too.
        shortest = std::min(shortest, q.question.size());
        longest = std::max(longest, q.question.size());
        for (const QString *text : texts_of(q)) {
            for (const QChar c : *text) {
                if (c == EM_DASH) {
                    ++em_dashes;
                    continue;
                }
                // Printable ASCII only: no line break, tab or other control character.
                QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7f,
                         qPrintable(QStringLiteral("U+%1 in \"%2\"")
                                        .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                        .arg(*text)));
            }
        }
    }
    QCOMPARE(shortest, 15);
    QCOMPARE(longest, 174);
    QCOMPARE(em_dashes, 12);
}

void TestShippedBank::sample_entries_appear_word_for_word_data()
{
    QTest::addColumn<Question>("sample");
    // The last argument is the index of the correct answer: 2 stands for the third, "Central
    // Processing Unit".
    QTest::newRow("CPU") << make_question("What does CPU stand for?", "Computer Personal Unit",
                                          "Central Programming Utility", "Central Processing Unit",
                                          2);
    QTest::newRow("SQL") << make_question("What does SQL stand for?", "Simple Query Logic",
                                          "Structured Query Language", "System Query Language", 1);
    QTest::newRow("function") << make_question(
        "What must happen before you can call a function?", "The function must be defined first",
        QStringLiteral("Nothing ") + EM_DASH + QStringLiteral(" you can call it anytime"),
        "You must import it from a file", 0);
}

void TestShippedBank::sample_entries_appear_word_for_word()
{
    QFETCH(Question, sample);
    // The position in the bank does not matter, and a repeated entry may match more than once.
    QVERIFY2(std::any_of(m_bank.begin(), m_bank.end(),
                         [&](const Question &q) { return same_entry(q, sample); }),
             qPrintable(sample.question));
}

void TestShippedBank::bank_tool_summarises_the_source()
{
    QProcess tool;
    tool.start(QStringLiteral(QUORVIA_BANK_TOOL),
               {QStringLiteral("check"), QStringLiteral(QUORVIA_DATA_DIR "/questions.json")});
    // Also false when the tool cannot be started or runs into the time limit. The exit code and
    // the full output are there only once it has finished.
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 0);
    // The same 63, 166 and 71 as counted in the embedded bank, so a source and an embedded copy
    // with different spreads cannot both pass.
    QCOMPARE(tool.readAllStandardOutput(), QByteArray("300 questions: A 63, B 166, C 71\n"));
}

QTEST_GUILESS_MAIN(TestShippedBank)
#include "test_shipped_bank.moc"
