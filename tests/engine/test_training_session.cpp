// Session rules: scoring, bonuses, rounds, mastery, the quote and the slots text.
#include "quote_format.h"
#include "scoring_rules.h"
#include "training_session.h"

#include <QtTest>

#include <map>

namespace {

Question make_question(const QString &text, int correct)
{
    return Question{
        text,
        {text + QStringLiteral(" A"), text + QStringLiteral(" B"), text + QStringLiteral(" C")},
        correct};
}

QuestionBank make_bank(int size)
{
    QuestionBank bank;
    for (int i = 0; i < size; ++i)
        bank.push_back(make_question(QStringLiteral("Q%1").arg(i), i % 3));
    return bank;
}

// Answers the current question correctly or wrongly and moves on like the window does.
AnswerOutcome answer_current(TrainingSession &session, bool right)
{
    const int correct = session.current_question().correct;
    return session.score_answer(right ? correct : (correct + 1) % 3);
}

bool next(TrainingSession &session)
{
    ++session.current_index;
    if (session.current_index < static_cast<int>(session.current_round.size()))
        return true;
    return session.begin_round();
}

void check_invariants(const TrainingSession &s)
{
    QCOMPARE(s.total_answered, s.total_correct + s.total_wrong);
    QVERIFY(s.best_streak >= s.streak);
    int learned = 0;
    for (const QuestionProgress &q : s.questions) {
        QVERIFY(q.correct_count <= s.required_correct);
        learned += q.correct_count >= s.required_correct;
    }
    QCOMPARE(s.learned_count, learned);
}

} // namespace

class TestTrainingSession : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void start_up_values();
    void twelve_correct_answers_then_a_wrong_one();
    void bonus_at_streak_data();
    void bonus_at_streak();
    void two_question_session();
    void all_correct_sessions_data();
    void all_correct_sessions();
    void mastery_is_cumulative();
    void empty_bank_has_no_round();
    void new_session_resets_all_but_level();
    void duplicate_texts_are_separate_questions();
    void round_is_uniform_permutation();
    void success_quote_and_rounding_data();
    void success_quote_and_rounding();
    void slots_text_data();
    void slots_text();
};

void TestTrainingSession::start_up_values()
{
    const TrainingSession s(1);
    QCOMPARE(s.required_correct, 3);
    QVERIFY(s.questions.empty());
    QVERIFY(s.current_round.empty());
    QCOMPARE(s.round_number, 0);
    QCOMPARE(s.next_popup_at, POPUP_EVERY);
    QCOMPARE(s.popup_index, 0);
    QCOMPARE(s.success_quote(), 0.0);
}

void TestTrainingSession::twelve_correct_answers_then_a_wrong_one()
{
    // The worked example: streak, bonus, gained and score after each of twelve correct answers.
    const int bonus[] = {0, 0, 5, 5, 15, 15, 15, 15, 15, 30, 30, 30};
    const int score[] = {10, 20, 35, 50, 75, 100, 125, 150, 175, 215, 255, 295};
    TrainingSession s(7);
    s.required_correct = 5;
    s.reset(make_bank(12));
    QVERIFY(s.begin_round());
    for (int i = 0; i < 12; ++i) {
        const AnswerOutcome outcome = answer_current(s, true);
        QVERIFY(outcome.is_correct);
        QCOMPARE(s.streak, i + 1);
        QCOMPARE(outcome.bonus, bonus[i]);
        QCOMPARE(outcome.gained, 10 + bonus[i]);
        QCOMPARE(s.score, score[i]);
        check_invariants(s);
        QVERIFY(next(s));
    }
    const AnswerOutcome wrong = answer_current(s, false);
    QVERIFY(!wrong.is_correct);
    QCOMPARE(wrong.gained, 0);
    QCOMPARE(wrong.bonus, 0);
    QCOMPARE(s.score, 295);
    QCOMPARE(s.streak, 0);
    QCOMPARE(s.best_streak, 12);
    QVERIFY(next(s));
    QCOMPARE(answer_current(s, true).gained, 10);
    check_invariants(s);
}

void TestTrainingSession::bonus_at_streak_data()
{
    QTest::addColumn<int>("streak");
    QTest::addColumn<int>("gained");
    for (auto [streak, gained] :
         {std::pair{1, 10}, {2, 10}, {3, 15}, {4, 15}, {5, 25}, {9, 25}, {10, 40}, {40, 40}})
        QTest::addRow("streak %d", streak) << streak << gained;
}

void TestTrainingSession::bonus_at_streak()
{
    QFETCH(int, streak);
    QFETCH(int, gained);
    TrainingSession s(3);
    s.required_correct = 1;
    s.reset(make_bank(streak));
    QVERIFY(s.begin_round());
    AnswerOutcome last;
    for (int i = 0; i < streak; ++i) {
        last = answer_current(s, true);
        next(s);
    }
    QCOMPARE(last.gained, gained);
    QCOMPARE(last.bonus, gained - POINTS_CORRECT);
}

void TestTrainingSession::two_question_session()
{
    // The worked two-question session at level 2, with its orders: P, Q then Q, P then Q.
    TrainingSession s(11);
    s.required_correct = 2;
    s.reset({make_question(QStringLiteral("P"), 0), make_question(QStringLiteral("Q"), 1)});
    QVERIFY(s.begin_round());
    QCOMPARE(s.round_number, 1);
    QCOMPARE(s.current_round.size(), 2u);
    s.current_round = {0, 1};
    QCOMPARE(answer_current(s, true).gained, 10);
    QCOMPARE(s.questions[0].correct_count, 1);
    QVERIFY(next(s));
    answer_current(s, false);
    QCOMPARE(s.score, 10);
    QCOMPARE(s.streak, 0);

    QVERIFY(next(s));
    QCOMPARE(s.round_number, 2);
    QCOMPARE(s.current_round.size(), 2u);
    s.current_round = {1, 0};
    QCOMPARE(answer_current(s, true).gained, 10);
    QVERIFY(next(s));
    QCOMPARE(answer_current(s, true).gained, 10);
    QCOMPARE(s.score, 30);
    QCOMPARE(s.learned_count, 1);

    QVERIFY(next(s));
    QCOMPARE(s.round_number, 3);
    QCOMPARE(s.current_round, std::vector<std::size_t>{1});
    QCOMPARE(answer_current(s, true).gained, 15);
    QVERIFY(!next(s));
    QCOMPARE(s.total_answered, 5);
    QCOMPARE(s.total_correct, 4);
    QCOMPARE(s.total_wrong, 1);
    QCOMPARE(s.round_number, 3);
    QCOMPARE(s.best_streak, 3);
    QCOMPARE(s.score, 45);
    QCOMPARE(s.learned_count, 2);
    QCOMPARE(s.success_quote(), 80.0);
    check_invariants(s);
}

void TestTrainingSession::all_correct_sessions_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("bank_size");
    QTest::addColumn<int>("final_score");
    QTest::addRow("level 1") << 1 << 7 << 10 + 10 + 15 + 15 + 25 + 25 + 25;
    QTest::addRow("level 3, bank of 300") << 3 << 300 << 35815;
    QTest::addRow("level 5") << 5 << 4 << 10 + 10 + 15 + 15 + 5 * 25 + 11 * 40;
}

void TestTrainingSession::all_correct_sessions()
{
    // With every answer right a session lasts exactly `level` rounds of the whole bank.
    QFETCH(int, level);
    QFETCH(int, bank_size);
    QFETCH(int, final_score);
    TrainingSession s(5);
    s.required_correct = level;
    s.reset(make_bank(bank_size));
    QVERIFY(s.begin_round());
    do {
        QCOMPARE(static_cast<int>(s.current_round.size()), bank_size);
        answer_current(s, true);
    } while (next(s));
    QCOMPARE(s.round_number, level);
    QCOMPARE(s.total_answered, level * bank_size);
    QCOMPARE(s.learned_count, bank_size);
    QCOMPARE(s.best_streak, level * bank_size);
    QCOMPARE(s.score, final_score);
    check_invariants(s);
}

void TestTrainingSession::mastery_is_cumulative()
{
    // A question answered wrong in round 1 and right afterwards is learned in round 4 at level 3.
    TrainingSession s(9);
    s.reset({make_question(QStringLiteral("only"), 2)});
    QVERIFY(s.begin_round());
    answer_current(s, false);
    for (int round = 2; round <= 4; ++round) {
        QVERIFY(next(s));
        QCOMPARE(s.round_number, round);
        QCOMPARE(s.current_round, std::vector<std::size_t>{0});
        answer_current(s, true);
        QCOMPARE(s.learned_count, round == 4 ? 1 : 0);
    }
    QVERIFY(!next(s));
    QCOMPARE(s.round_number, 4);
}

void TestTrainingSession::empty_bank_has_no_round()
{
    TrainingSession s(1);
    s.reset({});
    QVERIFY(!s.begin_round());
    QCOMPARE(s.round_number, 0);
    QCOMPARE(s.total_answered, 0);
    QCOMPARE(s.success_quote(), 0.0);
}

void TestTrainingSession::new_session_resets_all_but_level()
{
    TrainingSession s(2);
    s.required_correct = 1;
    s.reset(make_bank(3));
    QVERIFY(s.begin_round());
    answer_current(s, false);
    next(s);
    answer_current(s, true);
    s.next_popup_at = 50;
    s.popup_index = 1;
    s.required_correct = 4;
    s.reset(make_bank(3));
    QCOMPARE(s.required_correct, 4);
    for (int counter : {s.total_answered, s.total_correct, s.total_wrong, s.learned_count, s.score,
                        s.streak, s.best_streak, s.round_number, s.popup_index})
        QCOMPARE(counter, 0);
    QCOMPARE(s.next_popup_at, POPUP_EVERY);
    for (const QuestionProgress &q : s.questions)
        QCOMPARE(q.correct_count, 0);
    QVERIFY(s.begin_round());
    QCOMPARE(s.round_number, 1);
}

void TestTrainingSession::duplicate_texts_are_separate_questions()
{
    TrainingSession s(4);
    s.required_correct = 1;
    const Question twin = make_question(QStringLiteral("same"), 1);
    s.reset({twin, twin});
    QCOMPARE(s.questions.size(), 2u);
    QVERIFY(s.begin_round());
    QCOMPARE(s.current_round.size(), 2u);
    answer_current(s, true);
    QCOMPARE(s.learned_count, 1);
    QVERIFY(next(s));
    answer_current(s, true);
    QCOMPARE(s.learned_count, 2);
    QVERIFY(!next(s));
}

void TestTrainingSession::round_is_uniform_permutation()
{
    // Every order of a round is equally likely: a chi-square test over all 24 orders of four.
    TrainingSession s(20240601);
    s.reset(make_bank(4));
    const int draws = 24000;
    std::map<std::vector<std::size_t>, int> seen;
    for (int i = 0; i < draws; ++i) {
        QVERIFY(s.begin_round());
        ++seen[s.current_round];
    }
    QCOMPARE(seen.size(), 24u);
    const double expected = draws / 24.0;
    double chi_square = 0;
    for (const auto &[order, count] : seen)
        chi_square += (count - expected) * (count - expected) / expected;
    // 23 degrees of freedom: 49.7 is the 0.1% critical value.
    QVERIFY2(chi_square < 49.7, qPrintable(QStringLiteral("chi-square %1").arg(chi_square)));

    // Two sessions seeded differently shuffle differently.
    TrainingSession a(1), b(2);
    a.reset(make_bank(20));
    b.reset(make_bank(20));
    a.begin_round();
    b.begin_round();
    QVERIFY(a.current_round != b.current_round);
}

void TestTrainingSession::success_quote_and_rounding_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("one_decimal");
    QTest::addRow("nothing answered") << 0 << 0 << "0"
                                      << "0.0";
    QTest::addRow("1 of 8, half to even") << 1 << 8 << "12"
                                          << "12.5";
    QTest::addRow("3 of 8, half to even") << 3 << 8 << "38"
                                          << "37.5";
    QTest::addRow("11 of 40, above the half") << 11 << 40 << "28"
                                              << "27.5";
    QTest::addRow("23 of 40, below the half") << 23 << 40 << "57"
                                              << "57.5";
    QTest::addRow("1 of 16") << 1 << 16 << "6"
                             << "6.2";
    QTest::addRow("3 of 16") << 3 << 16 << "19"
                             << "18.8";
    QTest::addRow("23 of 80") << 23 << 80 << "29"
                              << "28.7";
    QTest::addRow("49 of 80") << 49 << 80 << "61"
                              << "61.3";
    QTest::addRow("142 of 203") << 142 << 203 << "70"
                                << "70.0";
    QTest::addRow("all") << 5 << 5 << "100"
                         << "100.0";
}

void TestTrainingSession::success_quote_and_rounding()
{
    QFETCH(int, correct);
    QFETCH(int, answered);
    TrainingSession s(1);
    s.total_correct = correct;
    s.total_wrong = answered - correct;
    s.total_answered = answered;
    QTEST(quote_whole(s.success_quote()), "whole");
    QTEST(quote_one_decimal(s.success_quote()), "one_decimal");
}

void TestTrainingSession::slots_text_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::addRow("level 3, none") << 3 << 0 << "0  /  0  /  0";
    QTest::addRow("level 3, two") << 3 << 2 << "1  /  1  /  0";
    QTest::addRow("level 1, none") << 1 << 0 << "0";
    QTest::addRow("level 5, all") << 5 << 5 << "1  /  1  /  1  /  1  /  1";
    QTest::addRow("level 0 still one slot") << 0 << 0 << "0";
    QTest::addRow("count above level") << 2 << 7 << "1  /  1";
}

void TestTrainingSession::slots_text()
{
    QFETCH(int, level);
    QFETCH(int, count);
    QTEST(::slots_text(level, count), "expected");
}

QTEST_GUILESS_MAIN(TestTrainingSession)
#include "test_training_session.moc"
