// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Session rules: scoring, bonuses, rounds, mastery, the quote and the slots text.
#include "quote_format.h"
#include "scoring_rules.h"
#include "training_session.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <numeric>

namespace {

// Builds a question whose three options are the text plus " A", " B" and " C". `correct` is an
// index into them, so it must be 0 to 2; answer_current() counts on there being exactly three.
Question make_question(const QString &text, int correct)
{
    return Question{
        text,
        {text + QStringLiteral(" A"), text + QStringLiteral(" B"), text + QStringLiteral(" C")},
        correct};
}

// The correct option cycles through 0, 1, 2 (Q4 has option 1), so a test run over several
// questions does not depend on one fixed position. Size 0 gives an empty bank.
QuestionBank make_bank(int size)
{
    QuestionBank bank;
    for (int i = 0; i < size; ++i)
        bank.push_back(make_question(QStringLiteral("Q%1").arg(i), i % 3));
    return bank;
}

// A fixed seed repeats the same deals on every run of a build. Apart from
// round_is_uniform_permutation(), the tests using it assert nothing that depends on which order
// comes out.
TrainingSession seeded(std::uint64_t seed)
{
    return TrainingSession(shuffle_with(std::mt19937_64(seed)));
}

// Deals the rounds in the given orders, one per round; each must be an order of the round.
RoundShuffle scripted(std::vector<std::vector<std::size_t>> orders)
{
    // The script and the position in it live inside the closure, which is why the lambda is
    // mutable. Each call deals one entry, so the position carries over from round to round.
    return [orders = std::move(orders),
            next = std::size_t(0)](std::vector<std::size_t> &round) mutable {
        // A failed check here returns from the lambda only: the round then keeps the order it came
        // in and the session goes on, with the test marked as failed.
        QVERIFY(next < orders.size());
        std::vector<std::size_t> dealt = orders[next++];
        std::vector<std::size_t> sorted = dealt;
        std::sort(sorted.begin(), sorted.end());
        // This holds only if the session hands over the round in ascending order. It also checks
        // the round's membership: a scripted {1} fails unless question 1 alone is still to be
        // learned.
        QCOMPARE(sorted, round);
        round = std::move(dealt);
    };
}

// Answers the current question correctly or wrongly.
AnswerOutcome answer_current(TrainingSession &session, bool right)
{
    const int correct = session.current_question().correct;
    // The modulo keeps the wrong choice within the three options: for correct = 2 it picks 0, for
    // correct = 0 it picks 1. An index out of range would be refused rather than scored as wrong.
    const std::optional<AnswerOutcome> outcome =
        session.score_answer(right ? correct : (correct + 1) % 3);
    // QVERIFY cannot be used in a function that returns a value, since it expands to a plain
    // return. Aborting also keeps an empty optional from being dereferenced below.
    if (!outcome)
        qFatal("the session refused an answer to the question it asks");
    return *outcome;
}

// Ends the pause after an answer, passing any popup due; false once the session is finished.
bool next(TrainingSession &session)
{
    // The popup's index is dropped here. Taking it still matters, because that is what moves
    // popup_index() and next_popup_at() on; when none is due the call returns nothing and
    // advance() goes on from the answered state.
    session.take_due_popup();
    return session.advance() != SessionStep::Finished;
}

// Recomputes what the session keeps as running counters and compares the two. A failed check
// leaves this helper only, so the calling test carries on, already marked as failed.
void check_invariants(const TrainingSession &s)
{
    QCOMPARE(s.total_answered(), s.total_correct() + s.total_wrong());
    QVERIFY(s.best_streak() >= s.streak());
    int learned = 0;
    for (const QuestionProgress &q : s.questions()) {
        // A count cannot pass the level, because a question that reaches it is left out of the
        // following rounds.
        QVERIFY(q.correct_count <= s.required_correct());
        // The comparison adds 1 for a learned question and 0 for any other.
        learned += q.correct_count >= s.required_correct();
    }
    QCOMPARE(s.learned_count(), learned);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot named like another plus `_data` is
// not a test itself: it fills the table, and its partner runs once per row. A new test has to be
// declared among these slots to run at all.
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
    void answer_lock_and_popup_cadence();
    void popup_due_before_the_session_finishes();
    void level_is_checked_data();
    void level_is_checked();
};

// Reads a session before start() is called: the level already has its default, and the quote is 0
// rather than a division by zero answers.
void TestTrainingSession::start_up_values()
{
    const TrainingSession s = seeded(1);
    QCOMPARE(s.required_correct(), 3);
    QVERIFY(s.questions().empty());
    QVERIFY(s.current_round().empty());
    QCOMPARE(s.round_number(), 0);
    QCOMPARE(s.next_popup_at(), POPUP_EVERY);
    QCOMPARE(s.popup_index(), 0);
    QCOMPARE(s.success_quote(), 0.0);
}

void TestTrainingSession::twelve_correct_answers_then_a_wrong_one()
{
    // The worked example: streak, bonus, gained and score after each of twelve correct answers.
    const int bonus[] = {0, 0, 5, 5, 15, 15, 15, 15, 15, 30, 30, 30};
    // Each entry adds 10 plus the bonus to the one before: the third is 20 + 10 + 5 = 35, the
    // fifth 50 + 10 + 15 = 75, the tenth 175 + 10 + 30 = 215.
    const int score[] = {10, 20, 35, 50, 75, 100, 125, 150, 175, 215, 255, 295};
    TrainingSession s = seeded(7);
    // The level must be above 1 here. At level 1 the twelfth right answer would learn the last
    // question and finish the session, leaving none to answer wrongly; at level 5 the wrong answer
    // opens round 2.
    QVERIFY(s.set_required_correct(5));
    QCOMPARE(s.start(make_bank(12)), SessionStep::NewRound);
    for (int i = 0; i < 12; ++i) {
        const AnswerOutcome outcome = answer_current(s, true);
        QVERIFY(outcome.is_correct);
        QCOMPARE(s.streak(), i + 1);
        QCOMPARE(outcome.bonus, bonus[i]);
        QCOMPARE(outcome.gained, 10 + bonus[i]);
        QCOMPARE(s.score(), score[i]);
        check_invariants(s);
        QVERIFY(next(s));
    }
    const AnswerOutcome wrong = answer_current(s, false);
    QVERIFY(!wrong.is_correct);
    QCOMPARE(wrong.gained, 0);
    QCOMPARE(wrong.bonus, 0);
    // A wrong answer costs no points; it only ends the streak, while the best streak stays.
    QCOMPARE(s.score(), 295);
    QCOMPARE(s.streak(), 0);
    QCOMPARE(s.best_streak(), 12);
    QVERIFY(next(s));
    // The streak restarts at 1, so the bonus of 30 is gone and the plain 10 points remain.
    QCOMPARE(answer_current(s, true).gained, 10);
    check_invariants(s);
}

// The rows sit on both sides of each step: 2 and 3, 4 and 5, 9 and 10. The row for 40 shows that
// the bonus stops growing after 10.
void TestTrainingSession::bonus_at_streak_data()
{
    QTest::addColumn<int>("streak");
    QTest::addColumn<int>("gained");
    for (auto [streak, gained] :
         {std::pair{1, 10}, {2, 10}, {3, 15}, {4, 15}, {5, 25}, {9, 25}, {10, 40}, {40, 40}})
        QTest::addRow("streak %d", streak) << streak << gained;
}

// At level 1 a bank of `streak` questions takes exactly `streak` right answers, so the last one
// has the streak under test.
void TestTrainingSession::bonus_at_streak()
{
    QFETCH(int, streak);
    QFETCH(int, gained);
    TrainingSession s = seeded(3);
    QVERIFY(s.set_required_correct(1));
    QCOMPARE(s.start(make_bank(streak)), SessionStep::NewRound);
    AnswerOutcome last;
    for (int i = 0; i < streak; ++i) {
        last = answer_current(s, true);
        // The result is ignored because the call after the last answer is expected to report the
        // end of the session.
        next(s);
    }
    QCOMPARE(last.gained, gained);
    QCOMPARE(last.bonus, gained - POINTS_CORRECT);
}

// Traced: round 1 has P right (10) and Q wrong; round 2 has Q right (20) and P right (30), which
// learns P; round 3 holds Q alone, right at streak 3 for 15, making 45. Four of five answers are
// right, hence 80.0.
void TestTrainingSession::two_question_session()
{
    // The worked two-question session at level 2, with its orders: P, Q then Q, P then Q.
    TrainingSession s(scripted({{0, 1}, {1, 0}, {1}}));
    QVERIFY(s.set_required_correct(2));
    QCOMPARE(
        s.start({make_question(QStringLiteral("P"), 0), make_question(QStringLiteral("Q"), 1)}),
        SessionStep::NewRound);
    QCOMPARE(s.round_number(), 1);
    QCOMPARE(s.current_round(), (std::vector<std::size_t>{0, 1}));
    QCOMPARE(answer_current(s, true).gained, 10);
    QCOMPARE(s.questions()[0].correct_count, 1);
    // advance() is called directly where the kind of step matters, since next() tells only
    // finished from not finished. No popup can be due within five answers.
    QCOMPARE(s.advance(), SessionStep::NextQuestion);
    answer_current(s, false);
    QCOMPARE(s.score(), 10);
    QCOMPARE(s.streak(), 0);

    QCOMPARE(s.advance(), SessionStep::NewRound);
    QCOMPARE(s.round_number(), 2);
    QCOMPARE(s.current_round(), (std::vector<std::size_t>{1, 0}));
    QCOMPARE(answer_current(s, true).gained, 10);
    QVERIFY(next(s));
    QCOMPARE(answer_current(s, true).gained, 10);
    QCOMPARE(s.score(), 30);
    QCOMPARE(s.learned_count(), 1);

    QCOMPARE(s.advance(), SessionStep::NewRound);
    QCOMPARE(s.round_number(), 3);
    QCOMPARE(s.current_round(), std::vector<std::size_t>{1});
    // The streak runs on across rounds: the two right answers of round 2 and this one make three,
    // which brings the first bonus of 5.
    QCOMPARE(answer_current(s, true).gained, 15);
    QCOMPARE(s.advance(), SessionStep::Finished);
    QCOMPARE(s.phase(), SessionPhase::Finished);
    QCOMPARE(s.total_answered(), 5);
    QCOMPARE(s.total_correct(), 4);
    QCOMPARE(s.total_wrong(), 1);
    QCOMPARE(s.round_number(), 3);
    QCOMPARE(s.best_streak(), 3);
    QCOMPARE(s.score(), 45);
    QCOMPARE(s.learned_count(), 2);
    QCOMPARE(s.success_quote(), 80.0);
    check_invariants(s);
}

void TestTrainingSession::all_correct_sessions_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("bank_size");
    QTest::addColumn<int>("final_score");
    QTest::addRow("level 1") << 1 << 7 << 10 + 10 + 15 + 15 + 25 + 25 + 25;
    // 900 answers: the first nine give 10 + 10 + 15 + 15 + 5 * 25 = 175, and the other 891 give 40
    // each, 35640, together 35815.
    QTest::addRow("level 3, bank of 300") << 3 << 300 << 35815;
    // 5 * 4 = 20 answers, split by streak into 4 + 5 + 11, for 615 points.
    QTest::addRow("level 5") << 5 << 4 << 10 + 10 + 15 + 15 + 5 * 25 + 11 * 40;
}

void TestTrainingSession::all_correct_sessions()
{
    // With every answer right a session lasts exactly `level` rounds of the whole bank.
    QFETCH(int, level);
    QFETCH(int, bank_size);
    QFETCH(int, final_score);
    TrainingSession s = seeded(5);
    QVERIFY(s.set_required_correct(level));
    QCOMPARE(s.start(make_bank(bank_size)), SessionStep::NewRound);
    // start() has already dealt the first round, so a question is waiting before the first next().
    do {
        // The round keeps its full length while it is being answered; progress shows in the
        // current index, not in a shrinking list.
        QCOMPARE(static_cast<int>(s.current_round().size()), bank_size);
        answer_current(s, true);
    } while (next(s));
    QCOMPARE(s.round_number(), level);
    QCOMPARE(s.total_answered(), level * bank_size);
    QCOMPARE(s.learned_count(), bank_size);
    QCOMPARE(s.best_streak(), level * bank_size);
    QCOMPARE(s.score(), final_score);
    check_invariants(s);
}

void TestTrainingSession::mastery_is_cumulative()
{
    // A question answered wrong in round 1 and right afterwards is learned in round 4 at level 3.
    TrainingSession s = seeded(9);
    // Relies on the default level of 3, as none is set. With a single question every answer ends a
    // round.
    QCOMPARE(s.start({make_question(QStringLiteral("only"), 2)}), SessionStep::NewRound);
    answer_current(s, false);
    for (int round = 2; round <= 4; ++round) {
        QVERIFY(next(s));
        QCOMPARE(s.round_number(), round);
        QCOMPARE(s.current_round(), std::vector<std::size_t>{0});
        answer_current(s, true);
        // Rounds 2, 3 and 4 bring the count to 1, 2 and 3. The wrong answer of round 1 adds
        // nothing but still uses up a round.
        QCOMPARE(s.learned_count(), round == 4 ? 1 : 0);
    }
    QVERIFY(!next(s));
    QCOMPARE(s.round_number(), 4);
}

// With nothing to ask, start() itself reports the end, no round is counted, and an answer is
// refused instead of being scored against a question that does not exist.
void TestTrainingSession::empty_bank_has_no_round()
{
    TrainingSession s = seeded(1);
    QCOMPARE(s.start({}), SessionStep::Finished);
    QCOMPARE(s.phase(), SessionPhase::Finished);
    QCOMPARE(s.round_number(), 0);
    QCOMPARE(s.total_answered(), 0);
    QCOMPARE(s.success_quote(), 0.0);
    QVERIFY(!s.score_answer(0));
}

void TestTrainingSession::new_session_resets_all_but_level()
{
    // A finished session of 26 answers, one popup taken; the next starts over at the new level.
    TrainingSession s = seeded(2);
    QVERIFY(s.set_required_correct(1));
    QCOMPARE(s.start(make_bank(25)), SessionStep::NewRound);
    answer_current(s, false);
    // Round 1 is one wrong and 24 right answers. The 25th makes the popup due, which next() takes;
    // round 2 then asks the missed question again as answer 26.
    while (next(s))
        answer_current(s, true);
    QCOMPARE(s.total_answered(), 26);
    QCOMPARE(s.popup_index(), 1);
    QCOMPARE(s.next_popup_at(), 2 * POPUP_EVERY);

    // Accepted because the previous session has finished; while one runs the level is locked.
    QVERIFY(s.set_required_correct(4));
    QCOMPARE(s.start(make_bank(3)), SessionStep::NewRound);
    QCOMPARE(s.required_correct(), 4);
    for (int counter : {s.total_answered(), s.total_correct(), s.total_wrong(), s.learned_count(),
                        s.score(), s.streak(), s.best_streak(), s.popup_index()})
        QCOMPARE(counter, 0);
    QCOMPARE(s.next_popup_at(), POPUP_EVERY);
    QCOMPARE(s.questions().size(), 3u);
    for (const QuestionProgress &q : s.questions())
        QCOMPARE(q.correct_count, 0);
    QCOMPARE(s.round_number(), 1);
    QCOMPARE(s.current_index(), 0);
}

// Progress belongs to a question's place in the bank, not to its text. If twins were merged, one
// right answer would finish this session.
void TestTrainingSession::duplicate_texts_are_separate_questions()
{
    TrainingSession s = seeded(4);
    QVERIFY(s.set_required_correct(1));
    const Question twin = make_question(QStringLiteral("same"), 1);
    QCOMPARE(s.start({twin, twin}), SessionStep::NewRound);
    QCOMPARE(s.questions().size(), 2u);
    QCOMPARE(s.current_round().size(), 2u);
    answer_current(s, true);
    QCOMPARE(s.learned_count(), 1);
    QVERIFY(next(s));
    answer_current(s, true);
    QCOMPARE(s.learned_count(), 2);
    QVERIFY(!next(s));
}

void TestTrainingSession::round_is_uniform_permutation()
{
    // Every order of a round is equally likely: a chi-square test over all 24 orders of four.
    TrainingSession s = seeded(20240601);
    const int draws = 24000;
    std::map<std::vector<std::size_t>, int> seen;
    for (int i = 0; i < draws; ++i) {
        // start() also works while a session is running. The generator carries on from one start
        // to the next; if it restarted, all draws would give the same order.
        QCOMPARE(s.start(make_bank(4)), SessionStep::NewRound);
        ++seen[s.current_round()];
    }
    // This has to come before the sum below, which visits only the orders that were dealt: a
    // missing order would leave out its term of 1000 instead of raising the result.
    QCOMPARE(seen.size(), 24u);
    // 1000 deals per order. An order dealt 1030 times adds 30 * 30 / 1000 = 0.9 to the sum.
    const double expected = draws / 24.0;
    double chi_square = 0;
    for (const auto &[order, count] : seen)
        chi_square += (count - expected) * (count - expected) / expected;
    // 23 degrees of freedom: 49.7 is the 0.1% critical value.
    QVERIFY2(chi_square < 49.7, qPrintable(QStringLiteral("chi-square %1").arg(chi_square)));

    // Two sessions seeded differently shuffle differently.
    TrainingSession a = seeded(1), b = seeded(2);
    a.start(make_bank(20));
    b.start(make_bank(20));
    QVERIFY(a.current_round() != b.current_round());

    // Seeded from the system's entropy, two generators deal differently.
    TrainingSession c(shuffle_with(entropy_generator())), d(shuffle_with(entropy_generator()));
    // With 300 questions, two equal orders by chance are practically impossible, so this check
    // does not fail at random although the seeds differ on each run.
    c.start(make_bank(300));
    d.start(make_bank(300));
    QVERIFY(c.current_round() != d.current_round());

    // The program's shuffle, seeded at its first round: two programs deal differently, and
    // one program's rounds go on from one generator rather than restarting it.
    const RoundShuffle first = entropy_shuffle(), second = entropy_shuffle();
    std::vector<std::size_t> in_order(300);
    std::iota(in_order.begin(), in_order.end(), std::size_t{0});
    std::vector<std::size_t> e = in_order, f = in_order;
    // Both deals below go through this one object, so the second continues from the generator
    // state the first left behind.
    RoundShuffle dealer = first;
    dealer(e);
    second(f);
    QVERIFY(e != f);
    // Starts from the sorted order again, not from `e`: a restarted generator would turn the same
    // input into `e` once more, and the comparison below would catch it.
    std::vector<std::size_t> again = in_order;
    dealer(again);
    QVERIFY(again != e);
    // Differing from `e` is not enough; the deal must also neither lose nor repeat an index.
    QVERIFY(std::is_permutation(again.begin(), again.end(), in_order.begin()));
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
    // 23 / 40 * 100 in doubles lands just under 57.5 and so rounds to 57. Multiplying first, 2300
    // / 40, gives exactly 57.5, which half to even takes to 58, so this row pins the order of the
    // arithmetic in the quote.
    QTest::addRow("23 of 40, below the half") << 23 << 40 << "57"
                                              << "57.5";
    // 6.25 is exact in binary, so the tie goes to the even digit, 6.2; the next row's 18.75 goes
    // to 18.8 by the same rule.
    QTest::addRow("1 of 16") << 1 << 16 << "6"
                             << "6.2";
    QTest::addRow("3 of 16") << 3 << 16 << "19"
                             << "18.8";
    // 28.75 on paper, but the computed quote falls just below it and gives 28.7. In the next row
    // 61.25 comes out just above and gives 61.3.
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
    // A bank big enough that the answers fit in its first round.
    TrainingSession s = seeded(1);
    // The spare question also gives the row with no answers a bank that is not empty.
    s.start(make_bank(answered + 1));
    for (int i = 0; i < answered; ++i) {
        // The right answers come first, then the wrong ones: 1 of 8 is one right and seven wrong.
        // The quote depends on the two totals only.
        answer_current(s, i < correct);
        QVERIFY(next(s));
    }
    QCOMPARE(s.total_answered(), answered);
    QTEST(quote_whole(s.success_quote()), "whole");
    QTEST(quote_one_decimal(s.success_quote()), "one_decimal");
}

// One slot per level, filled from the left: level 3 with count 2 gives two ones and a zero. The
// last two rows pin the limits: never fewer than one slot, and a count of 7 at level 2 fills just
// the two there are.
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
    // The leading `::` is needed: inside the class the test slot of the same name hides the
    // function under test.
    QTEST(::slots_text(level, count), "expected");
}

void TestTrainingSession::answer_lock_and_popup_cadence()
{
    // One answer per question asked; a popup is due after every 25th answer and taken once;
    // moving on is possible only after an answer.
    TrainingSession s = seeded(8);
    QVERIFY(s.set_required_correct(1));
    QCOMPARE(s.phase(), SessionPhase::NotStarted);
    QVERIFY(!s.score_answer(0));
    QCOMPARE(s.start(make_bank(60)), SessionStep::NewRound);
    // Before an answer advance() returns NextQuestion yet stays put, so its result alone does not
    // show that the session moved; the index check does.
    QCOMPARE(s.advance(), SessionStep::NextQuestion);
    QCOMPARE(s.current_index(), 0);
    // The options are 0 to 2. A choice outside them is refused without using up the question,
    // which the loop then answers as its first.
    QVERIFY(!s.score_answer(3));
    QVERIFY(!s.score_answer(-1));
    for (int answer = 1; answer <= 60; ++answer) {
        QCOMPARE(s.phase(), SessionPhase::AwaitingAnswer);
        QVERIFY(!s.take_due_popup());
        answer_current(s, true);
        QCOMPARE(s.phase(), SessionPhase::Answered);
        const int score = s.score();
        // Even the right option is refused the second time, so a repeated answer cannot add points
        // or raise the count.
        QVERIFY(!s.score_answer(s.current_question().correct));
        QCOMPARE(s.score(), score);
        QCOMPARE(s.total_answered(), answer);
        const std::optional<int> popup = s.take_due_popup();
        QCOMPARE(popup.has_value(), answer % POPUP_EVERY == 0);
        if (popup) {
            // Popup indexes count from 0: answer 25 gives 25 / 25 - 1 = 0, answer 50 gives 1.
            QCOMPARE(*popup, answer / POPUP_EVERY - 1);
            QCOMPARE(s.phase(), SessionPhase::PopupOpen);
            QVERIFY(!s.take_due_popup());
            QVERIFY(!s.score_answer(0));
            QCOMPARE(s.next_popup_at(), answer + POPUP_EVERY);
        }
        // After answers 25 and 50 this leaves the open popup, otherwise the answered state; both
        // lead straight to the next question.
        QCOMPARE(s.advance(), answer < 60 ? SessionStep::NextQuestion : SessionStep::Finished);
    }
    // Answers 25 and 50 brought popups; the next would be due at 75, beyond the 60 asked.
    QCOMPARE(s.popup_index(), 2);
    QCOMPARE(s.phase(), SessionPhase::Finished);
    // Advancing a finished session changes nothing and reports the end again.
    QCOMPARE(s.advance(), SessionStep::Finished);
    QCOMPARE(s.total_answered(), 60);
}

void TestTrainingSession::popup_due_before_the_session_finishes()
{
    // A 25th answer that learns the last question still brings its popup, message 0, first:
    // the session reports Finished only on the advance after the popup.
    TrainingSession s = seeded(4);
    QVERIFY(s.set_required_correct(1));
    QCOMPARE(s.start(make_bank(POPUP_EVERY)), SessionStep::NewRound);
    for (int answer = 1; answer < POPUP_EVERY; ++answer) {
        answer_current(s, true);
        QVERIFY(!s.take_due_popup());
        QCOMPARE(s.advance(), SessionStep::NextQuestion);
    }
    answer_current(s, true);
    // Every question is learned at this point, yet the phase is still Answered: learning the last
    // one does not end the session by itself, advance() does.
    QCOMPARE(s.learned_count(), POPUP_EVERY);
    QCOMPARE(s.phase(), SessionPhase::Answered);
    QCOMPARE(s.take_due_popup(), std::optional<int>(0));
    QCOMPARE(s.phase(), SessionPhase::PopupOpen);
    QCOMPARE(s.advance(), SessionStep::Finished);
    QCOMPARE(s.phase(), SessionPhase::Finished);
    QCOMPARE(s.total_answered(), POPUP_EVERY);
}

// The rows test both edges of the range, 0 against 1 and 5 against 6, and a negative level.
void TestTrainingSession::level_is_checked_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("taken");
    QTest::addRow("0") << 0 << false;
    QTest::addRow("1") << 1 << true;
    QTest::addRow("5") << 5 << true;
    QTest::addRow("6") << 6 << false;
    QTest::addRow("-3") << -3 << false;
}

void TestTrainingSession::level_is_checked()
{
    // The level takes 1 to 5 before and after a session, and nothing while one runs.
    QFETCH(int, level);
    QFETCH(bool, taken);
    TrainingSession s = seeded(6);
    QCOMPARE(s.set_required_correct(level), taken);
    // A refused level leaves the earlier one in place, here the default.
    QCOMPARE(s.required_correct(), taken ? level : DEFAULT_REQUIRED_CORRECT);

    QVERIFY(s.set_required_correct(1));
    s.start(make_bank(2));
    // Refused while a question waits, and again after the answer below, so both states of a
    // running session are covered.
    QVERIFY(!s.set_required_correct(2));
    answer_current(s, true);
    QVERIFY(!s.set_required_correct(2));
    QVERIFY(next(s));
    answer_current(s, true);
    QVERIFY(!next(s));
    QCOMPARE(s.set_required_correct(level), taken);
    // The fallback is 1 this time, not the default: the level set for the session outlasts it, and
    // a refused value leaves it alone.
    QCOMPARE(s.required_correct(), taken ? level : 1);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestTrainingSession)
#include "test_training_session.moc"
