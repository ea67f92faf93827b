// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says for the texts the screens compose: each outcome, badge, statistic
// and line, value by value, in the exact words.
#include "access/spoken_text.h"
#include "training_session.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Words, numbers and the pauses of a comma or a full stop (and the apostrophe of "it's"):
// nothing a screen reader would name as a symbol or spell out.
bool speakable(const QString &text)
{
    // The class admits ASCII letters, digits and the underscore besides the listed marks, so "50%"
    // or "Read this:" fails. The star lets an empty text pass; only the comparison with the
    // expected words catches one. Doubled spaces match the pattern and so need their own test.
    static const QRegularExpression words(QStringLiteral("^[\\w ,.?']*$"));
    return words.match(text).hasMatch() && !text.contains(QLatin1String("  "));
}

} // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name without the suffix: the
// first fills a table, the second runs once for each row. Renaming one of a pair without the other
// breaks the link.
class TestSpokenText : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void outcome_data();
    void outcome();
    void statistic_data();
    void statistic();
    void question_and_answers_data();
    void question_and_answers();
    void lines_data();
    void lines();
};

void TestSpokenText::outcome_data()
{
    // The values streamed into a row must follow the order and types of these columns, and
    // outcome() fetches them by the same names.
    QTest::addColumn<bool>("is_correct");
    QTest::addColumn<int>("gained");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<int>("correct");
    QTest::addColumn<bool>("show_correct");
    QTest::addColumn<QString>("words");

    QTest::newRow("right") << true << 10 << 0 << 1 << false << "Correct.";
    // The points, bonus included, are on screen; said, they would outlast the pause.
    QTest::newRow("right with bonus") << true << 25 << 15 << 1 << false << "Correct.";
    // The flag to reveal is set, but a right answer has nothing to reveal: the words stay the same
    // as without it.
    QTest::newRow("right, answer revealing build") << true << 40 << 30 << 0 << true << "Correct.";
    QTest::newRow("wrong") << false << 0 << 0 << 2 << false << "Wrong.";
    QTest::newRow("wrong, answer revealed") << false << 0 << 0 << 2 << true << "Wrong, it's C.";
    // Index 0 is a real answer, A, and must not be taken for "no answer to reveal".
    QTest::newRow("wrong, answer A revealed") << false << 0 << 0 << 0 << true << "Wrong, it's A.";
}

void TestSpokenText::outcome()
{
    // An outcome is said in a breath: no points, no symbols, the revealed answer by its letter.
    QFETCH(bool, is_correct);
    QFETCH(int, gained);
    QFETCH(int, bonus);
    QFETCH(int, correct);
    QFETCH(bool, show_correct);
    QFETCH(QString, words);
    AnswerOutcome outcome;
    outcome.is_correct = is_correct;
    outcome.gained = gained;
    outcome.bonus = bonus;
    outcome.correct = correct;
    // A wrong outcome needs a choice other than the correct one: correct 2 gives (2 + 1) % 3 = 0,
    // correct 0 gives 1. The remainder keeps the choice within the three answers.
    outcome.choice = is_correct ? correct : (correct + 1) % 3;
    const QString spoken = spoken_outcome(outcome, show_correct);
    QCOMPARE(spoken, words);
    // A failed comparison leaves the function, so this line sees only text equal to the table's
    // words. It thereby holds the expected words themselves to the speakable characters.
    QVERIFY(speakable(spoken));
}

void TestSpokenText::statistic_data()
{
    QTest::addColumn<Statistic>("statistic");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("words");

    QTest::newRow("score badge") << Statistic::Score << "35"
                                 << "Score, 35";
    QTest::newRow("streak badge") << Statistic::Streak << "3"
                                  << "Streak, 3";
    QTest::newRow("correct badge") << Statistic::Correct << "12"
                                   << "Correct, 12";
    QTest::newRow("wrong badge") << Statistic::Wrong << "0"
                                 << "Wrong, 0";
    // The sign becomes a separate word, with a space the shown text does not have.
    QTest::newRow("quote badge") << Statistic::Quote << "50%"
                                 << "Quote, 50 percent";
    QTest::newRow("final score") << Statistic::FinalScore << "35815"
                                 << "Final score, 35815";
    QTest::newRow("total questions") << Statistic::TotalQuestions << "2"
                                     << "Total questions, 2";
    QTest::newRow("total answered") << Statistic::TotalAnswered << "5"
                                    << "Total answered, 5";
    QTest::newRow("rounds played") << Statistic::RoundsPlayed << "3"
                                   << "Rounds played, 3";
    QTest::newRow("correct answers") << Statistic::CorrectAnswers << "4"
                                     << "Correct answers, 4";
    QTest::newRow("wrong answers") << Statistic::WrongAnswers << "1"
                                   << "Wrong answers, 1";
    // The value arrives as text and its decimals are kept: "80.0" is not cut to "80".
    QTest::newRow("success rate") << Statistic::SuccessRate << "80.0%"
                                  << "Success rate, 80.0 percent";
    QTest::newRow("best streak") << Statistic::BestStreak << "900"
                                 << "Best streak, 900";
}

void TestSpokenText::statistic()
{
    // A caption and its value: a comma where the screen puts them apart, "percent" for "%".
    QFETCH(Statistic, statistic);
    QFETCH(QString, shown);
    const QString spoken = spoken_statistic(statistic, shown);
    // QTEST takes the expected value from the named column of the current row, which is why
    // "words" is not fetched above.
    QTEST(spoken, "words");
    QVERIFY(speakable(spoken));
}

void TestSpokenText::question_and_answers_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("words");

    // The question mark already ends its sentence, so no full stop follows it. Letters come from
    // the position in the list, and each answer is closed with a full stop.
    QTest::newRow("asked") << "How many legs has a spider?" << QStringList{"8", "6", "10"}
                           << "How many legs has a spider? Answer A, 8. Answer B, 6. Answer C, 10.";
    // The question lacks an end mark and gets a full stop. The empty answer keeps its letter but
    // loses the comma, and "Lyon." does not get a second stop.
    QTest::newRow("not a question, an empty answer")
        << "Name the capital of France" << QStringList{"Paris", "", "Lyon."}
        << "Name the capital of France. Answer A, Paris. Answer B. Answer C, Lyon.";
    // The colon before the line break gives way to a full stop rather than standing beside one. A
    // break inside an answer is treated alike, even in mid-phrase: "red. and blue."
    QTest::newRow("broken over lines")
        << "Read this:\nWhich word is a verb?" << QStringList{"run", "red\nand blue", "road"}
        << "Read this. Which word is a verb? Answer A, run. "
           "Answer B, red. and blue. Answer C, road.";
}

void TestSpokenText::question_and_answers()
{
    // Arriving, the question and each answer are read as sentences; a line break is a pause.
    QFETCH(QString, question);
    QFETCH(QStringList, answers);
    QTEST(spoken_question_with_answers(question, answers), "words");
}

void TestSpokenText::lines_data()
{
    // The functions under test take different arguments, so they are called here while the table
    // is built, and lines() only compares the finished strings.
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("words");

    // Index 1 is B. On its own button the answer gets no closing full stop, unlike in the reading
    // of the whole question.
    QTest::newRow("answer button") << spoken_answer(1, QStringLiteral("Dog")) << "Answer B, Dog";
    QTest::newRow("empty answer button") << spoken_answer(2, QString()) << "Answer C";
    QTest::newRow("learned line") << spoken_learned(4, 26) << "Learned, 4 of 26 questions";
    QTest::newRow("slots line") << spoken_slots(1, 3) << "This question, 1 of 3 correct answers";
    // The count is capped at the level: 5 correct answers with 3 required are said as 3 of 3.
    QTest::newRow("slots line past the level")
        << spoken_slots(5, 3) << "This question, 3 of 3 correct answers";
    QTest::newRow("round banner") << spoken_round(2, 5, 12) << "Round 2, question 5 of 12";
    QTest::newRow("mastery level") << spoken_level(3) << "Mastery level, 3";
    QTest::newRow("answer hint") << spoken_answer_hint() << "Click an answer or press A, B or C.";
    QTest::newRow("welcome hint") << spoken_welcome_hint()
                                  << "Answer with a mouse click or press A, B or C.";
    // "PCs" is replaced by a word, while the comma inside 1,000 stays.
    QTest::newRow("popup fact") << spoken_fact(QStringLiteral(
                                       "More than 1,000 PCs have been donated to schools."))
                                << "More than 1,000 computers have been donated to schools.";
    // The empty piece vanishes without leaving a stray stop or space, and "3." keeps its single
    // full stop.
    QTest::newRow("results statistics")
        << spoken_sentences({QStringLiteral("Final score, 45"), QString(),
                             QStringLiteral("Success rate, 80.0 percent"),
                             QStringLiteral("Best streak, 3.")})
        << "Final score, 45. Success rate, 80.0 percent. Best streak, 3.";
    // A carriage return with its line feed counts as one break, and "Two." gains no second stop
    // from the separator after it. Outer spaces and trailing empty lines are dropped, so "Three"
    // ends without a stop.
    QTest::newRow("windows line ends and a line separator")
        << spoken_lines(QStringLiteral("One\r\nTwo.\u2028  Three  \n\n")) << "One. Two. Three";
}

void TestSpokenText::lines()
{
    // Every other composed line, in its exact words.
    QFETCH(QString, spoken);
    QTEST(spoken, "words");
    QVERIFY(speakable(spoken));
}

// The guiless main creates a QCoreApplication, which is enough for tests on strings alone and
// needs no display. The moc include after it is required because a Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(TestSpokenText)
#include "test_spoken_text.moc"
