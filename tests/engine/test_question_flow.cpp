// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The flow from question to question driven without a window, as the window drives it: keys,
// answers, the pause and the popup's cadence, read from its signals and its session.
#include "question_flow.h"
#include "scoring_rules.h"

#include <QSignalSpy>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest>

namespace {

// Every round in bank order; the correct answer of question n is n % 3.
QuestionBank bank_of(int size)
{
    QuestionBank bank;
    for (int i = 0; i < size; ++i)
        bank.push_back({QStringLiteral("Q%1").arg(i),
                        {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                        i % 3});
    return bank;
}

RoundShuffle bank_order()
{
    return [](std::vector<std::size_t> &) {};
}

QTimer *pause_timer(QuestionFlow &flow)
{
    return flow.findChild<QTimer *>();
}

// The pause's timer firing now, as the event loop would deliver it.
void expire_pause(QuestionFlow &flow)
{
    QTimer *timer = pause_timer(flow);
    QTimerEvent expiry(timer->timerId());
    QCoreApplication::sendEvent(timer, &expiry);
}

// The right answer to the question asked.
int right(const QuestionFlow &flow)
{
    return flow.session().current_question().correct;
}

} // namespace

class TestQuestionFlow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void keys_while_a_question_is_asked_data();
    void keys_while_a_question_is_asked();
    void keys_do_nothing_outside_a_session();
    void pause_is_one_precise_timer_that_any_key_ends();
    void answer_lock_during_the_pause();
    void popup_cadence_and_its_close();
    void popup_after_the_last_answer_leads_to_the_results();
};

void TestQuestionFlow::keys_while_a_question_is_asked_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("choice"); // -1: the key answers nothing
    QTest::newRow("A") << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
    QTest::newRow("a with Shift") << int(Qt::Key_A) << int(Qt::ShiftModifier) << 0;
    QTest::newRow("1") << int(Qt::Key_1) << int(Qt::NoModifier) << 0;
    QTest::newRow("B") << int(Qt::Key_B) << int(Qt::NoModifier) << 1;
    QTest::newRow("2") << int(Qt::Key_2) << int(Qt::NoModifier) << 1;
    QTest::newRow("C") << int(Qt::Key_C) << int(Qt::NoModifier) << 2;
    QTest::newRow("3") << int(Qt::Key_3) << int(Qt::NoModifier) << 2;
    QTest::newRow("D") << int(Qt::Key_D) << int(Qt::NoModifier) << -1;
    QTest::newRow("4") << int(Qt::Key_4) << int(Qt::NoModifier) << -1;
    QTest::newRow("keypad 1") << int(Qt::Key_1) << int(Qt::KeypadModifier) << -1;
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << -1;
}

void TestQuestionFlow::keys_while_a_question_is_asked()
{
    // A or 1, B or 2, C or 3 answer the question asked; every other key does nothing.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, choice);
    QuestionFlow flow(bank_order());
    flow.start_quiz(bank_of(3));
    QSignalSpy scored(&flow, &QuestionFlow::answer_scored);
    flow.on_key(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(scored.size(), choice >= 0 ? 1 : 0);
    QCOMPARE(flow.pause_running(), choice >= 0);
    if (choice >= 0)
        QCOMPARE(scored[0][0].value<AnswerOutcome>().choice, choice);
}

void TestQuestionFlow::keys_do_nothing_outside_a_session()
{
    // Before a session and after its end no key answers or moves anything.
    QuestionFlow flow(bank_order());
    QSignalSpy asked(&flow, &QuestionFlow::question_asked);
    QSignalSpy scored(&flow, &QuestionFlow::answer_scored);
    flow.on_key(Qt::Key_A, Qt::NoModifier);
    flow.on_key(Qt::Key_Return, Qt::NoModifier);
    QCOMPARE(asked.size() + scored.size(), 0);

    QVERIFY(flow.set_required_correct(1));
    QSignalSpy finished(&flow, &QuestionFlow::finished);
    flow.start_quiz(bank_of(1));
    flow.select_answer(right(flow));
    flow.on_key(Qt::Key_Space, Qt::NoModifier);
    QCOMPARE(finished.size(), 1);
    flow.on_key(Qt::Key_A, Qt::NoModifier);
    QCOMPARE(scored.size(), 1);
    QCOMPARE(flow.session().total_answered(), 1);
}

void TestQuestionFlow::pause_is_one_precise_timer_that_any_key_ends()
{
    // The answer starts a precise single 1800 ms pause; any key then ends it and is used up.
    QuestionFlow flow(bank_order());
    flow.start_quiz(bank_of(3));
    QSignalSpy started(&flow, &QuestionFlow::pause_started);
    QSignalSpy ended(&flow, &QuestionFlow::pause_ended);
    QSignalSpy asked(&flow, &QuestionFlow::question_asked);
    flow.select_answer(right(flow));
    QTimer *timer = pause_timer(flow);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), FEEDBACK_PAUSE_MS);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QCOMPARE(started.size(), 1);

    flow.on_key(Qt::Key_B, Qt::NoModifier); // ends the pause, answers nothing
    QVERIFY(!flow.pause_running());
    QCOMPARE(ended.size(), 1);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(flow.session().current_index(), 1);
    QCOMPARE(flow.session().phase(), SessionPhase::AwaitingAnswer);
    QCOMPARE(flow.session().total_answered(), 1);

    // The timer firing ends it the same way.
    flow.select_answer(right(flow));
    expire_pause(flow);
    QCOMPARE(ended.size(), 2);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(flow.session().current_index(), 2);
}

void TestQuestionFlow::answer_lock_during_the_pause()
{
    // A second answer, by click or key, during the pause changes no counter.
    QuestionFlow flow(bank_order());
    flow.start_quiz(bank_of(3));
    QSignalSpy scored(&flow, &QuestionFlow::answer_scored);
    flow.select_answer(right(flow));
    flow.select_answer((right(flow) + 1) % 3);
    QCOMPARE(scored.size(), 1);
    QCOMPARE(flow.session().total_answered(), 1);
    QCOMPARE(flow.session().total_wrong(), 0);
}

void TestQuestionFlow::popup_cadence_and_its_close()
{
    // After every 25th answer the popup is due when the pause ends; the flow waits for it to
    // close, ignoring keys meanwhile, and goes on once however often it is told.
    QuestionFlow flow(bank_order());
    flow.start_quiz(bank_of(60));
    QSignalSpy due(&flow, &QuestionFlow::popup_due);
    QSignalSpy asked(&flow, &QuestionFlow::question_asked);
    for (int answer = 1; answer <= 50; ++answer) {
        flow.select_answer(right(flow));
        expire_pause(flow);
        QCOMPARE(due.size(), answer / 25);
        if (answer % 25)
            continue;
        QCOMPARE(due.last()[0].toInt(), answer / 25 - 1);
        QCOMPARE(flow.session().phase(), SessionPhase::PopupOpen);
        const qsizetype asked_before = asked.size();
        flow.on_key(Qt::Key_A, Qt::NoModifier);
        flow.select_answer(right(flow));
        QCOMPARE(flow.session().total_answered(), answer);
        QCOMPARE(asked.size(), asked_before);
        flow.popup_closed();
        flow.popup_closed();
        QCOMPARE(asked.size(), asked_before + 1);
        QCOMPARE(flow.session().current_index(), answer);
    }
}

void TestQuestionFlow::popup_after_the_last_answer_leads_to_the_results()
{
    // A session whose last answer is the 25th opens the popup first; the results follow it.
    QuestionFlow flow(bank_order());
    QVERIFY(flow.set_required_correct(1));
    QSignalSpy due(&flow, &QuestionFlow::popup_due);
    QSignalSpy finished(&flow, &QuestionFlow::finished);
    flow.start_quiz(bank_of(25));
    for (int answer = 1; answer <= 25; ++answer) {
        flow.select_answer(right(flow));
        expire_pause(flow);
    }
    QCOMPARE(due.size(), 1);
    QCOMPARE(finished.size(), 0);
    flow.popup_closed();
    QCOMPARE(finished.size(), 1);
}

QTEST_GUILESS_MAIN(TestQuestionFlow)
#include "test_question_flow.moc"
