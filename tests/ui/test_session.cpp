// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole training sessions in the real window: the question screen, answering by click and key,
// the feedback pause, the info popup and the results screen.
#include "quorvia_probe.h"
#include "screens/content_area.h"
#include "screens/info_popup.h"
#include "screens/popup_title_bar.h"
#include "widgets/rounded_box.h"
#include "widgets/theme.h"
#include "window_size.h"

#include <QAbstractEventDispatcher>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QtTest>

using namespace theme;

namespace {

// Answers the question on screen right or wrong by a click on its button.
void click_answer(QuorviaProbe &probe, bool right)
{
    // The wrong choice is the slot after the correct one, wrapping round: with correct 2 the click
    // goes to (2 + 1) % 3 = 0, button A. The current question is read before the click, so the
    // helper has to be called while that question still waits for its answer.
    const int correct = probe.session().current_question().correct;
    QTest::mouseClick(probe.answer_buttons().at(right ? correct : (correct + 1) % 3),
                      Qt::LeftButton);
}

// The button's fill, read from a grab at its left end, away from the text.
QColor button_fill(QPushButton *button)
{
    // Row height / 2 of a 58 pixel button is row 29. Column 6 lies in the gap made by the leading
    // spaces of the button text, so no glyph pixel is read in place of the fill.
    return button->grab().toImage().pixelColor(6, button->height() / 2);
}

// The outcome is a dynamic Qt property, so a button without one gives an empty string. The tests
// compare it beside the painted fill, because the property could be set while the colour stays as
// it was.
QString outcome_of(QPushButton *button)
{
    return button->property("outcome").toString();
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test of its own: it fills the table for its namesake, which then runs once per row. Each
// test builds its own TestWindow or ContentArea, so no session state passes from one to the next;
// what they share is m_urls.
class TestSession : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void first_question_screen();
    void badges_read_right_to_left();
    void bank_texts_show_literally();
    void quote_badge_rounding_data();
    void quote_badge_rounding();
    void correct_answer_outcome_data();
    void correct_answer_outcome();
    void wrong_answer_outcome_data();
    void wrong_answer_outcome();
    void answer_keys_data();
    void answer_keys();
    void pause_takes_any_key_and_locks_answers();
    void pause_ends_after_1800_ms();
    void pause_timer_is_1800_ms_precise();
    void built_in_rounds_are_not_seeded_with_a_constant();
    void rounds_follow_each_other();
    void popup_every_25_answers();
    void popup_buttons_and_close_request_data();
    void popup_buttons_and_close_request();
    void popup_is_a_dialog_that_stays_in_sight();
    void popup_position_data();
    void popup_position();
    void popup_due_at_last_answer_leads_to_results();
    void whole_session_by_keys_then_new_session();
    void empty_bank_goes_straight_to_results();
    void results_values_data();
    void results_values();
    void new_session_cancels_pause();
    void grab_screens();

  private:
    // Lives as long as the test object, so its list of opened addresses carries on from one test
    // or row to the next. A test that counts requests has to clear it first.
    UrlRecorder m_urls;
};

// Uses a bank nobody has answered yet, so each counter on the screen has a known starting value,
// and ends with one answer to see the banner move.
void TestSession::first_question_screen()
{
    TestWindow app(numbered_bank(57));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    QCOMPARE(probe.screen(), Screen::Quiz);

    QVERIFY(find_label(&app, QStringLiteral("0%")));
    QCOMPARE(text_color(find_label(&app, QStringLiteral("QUOTE"))), color(TEXT_LIGHT));
    QVERIFY(find_label(&app, QStringLiteral("LEARNED  0 / 57")));
    QVERIFY(find_label(&app, QStringLiteral("ROUND 1   \u00b7   QUESTION 1 OF 57")));
    QCOMPARE(probe.per_q_label()->text(), QStringLiteral("THIS QUESTION   0  /  0  /  0"));
    QCOMPARE(probe.feedback()->text(), QStringLiteral("Click an answer or press  A   B   C"));
    QCOMPARE(probe.feedback()->font().pixelSize(), 12);
    QCOMPARE(text_color(probe.feedback()), color(TEXT_LIGHT));

    // Refers to the session's current question, so its text and answers are compared before
    // click_answer() and expire_pause() move the session on.
    const QuestionProgress &question = probe.session().current_question();
    QLabel *text = find_label(&app, question.question);
    QVERIFY(text);
    QCOMPARE(text->font().pixelSize(), 22);
    QVERIFY(text->font().bold());
    QCOMPARE(probe.answer_buttons().size(), 3);
    // Slot i carries the letter 'A' + i, so slot 1 starts with "   B     ". The letter is put in
    // by the first arg() call, and the answer text then takes the one placeholder left.
    for (int i = 0; i < 3; ++i) {
        QPushButton *button = probe.answer_buttons()[i];
        QCOMPARE(button->text(),
                 QStringLiteral("   %1     %2").arg(QChar(u'A' + i)).arg(question.answers[i]));
        QCOMPARE(button->height(), 58);
        QCOMPARE(button->font().pixelSize(), 16);
        QVERIFY(button->isEnabled());
        QCOMPARE(button_fill(button), color(BADGE_GREY));
    }
    // Second question of the round: the banner counts on.
    click_answer(probe, true);
    // Ends the feedback pause without waiting out its 1800 ms. The next question, and with it the
    // new banner, is built only when the pause is over.
    probe.expire_pause();
    QVERIFY(find_label(&app, QStringLiteral("ROUND 1   \u00b7   QUESTION 2 OF 57")));
}

// Checks the header after real answers, so that the streak and score badges hold values other than
// zero.
void TestSession::badges_read_right_to_left()
{
    TestWindow app(numbered_bank(10));
    QVERIFY(app.show_exposed());
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    // In the string for play() each '1' is a right answer and each '0' a wrong one. Two right
    // answers give a streak of 2, which is still drawn grey below.
    play(app, QStringLiteral("11"));
    // Lets pending layout work finish; the positions read next would otherwise be those from
    // before the layout ran.
    QApplication::processEvents();
    QList<int> xs;
    // Each caption sits in a badge of its own, so its x() alone says nothing about the order.
    // Mapping to the window puts all five on one scale.
    for (const char *caption : {"SCORE", "STREAK", "CORRECT", "WRONG", "QUOTE"})
        xs.append(find_label(&app, QString::fromLatin1(caption))->mapTo(&app, QPoint(0, 0)).x());
    QVERIFY2(std::is_sorted(xs.begin(), xs.end()),
             "SCORE, STREAK, CORRECT, WRONG, QUOTE from the left");
    QLabel *quote = find_label(&app, QStringLiteral("QUOTE"));
    // The last badge ends 18 + 5 pixels inside the header card's right edge (the card ends at
    // the content area's right edge, 30 pixels inside the window).
    QWidget *quote_badge = quote->parentWidget();
    // The point (width, 0) is the badge's right edge, and the expected place is 30 + 18 + 5 = 53
    // pixels in from the window's right edge.
    QCOMPARE(quote_badge->mapTo(&app, QPoint(quote_badge->width(), 0)).x(),
             app.width() - 30 - 18 - 5);

    // Looks the badge up again on each call, because the header is built anew with each question
    // and a pointer kept from before play() would belong to the old one. The cast is unchecked, so
    // the caption's parent has to be a RoundedBox.
    const auto streak_fill = [&] {
        QWidget *badge = find_label(&app, QStringLiteral("STREAK"))->parentWidget();
        return static_cast<RoundedBox *>(badge)->fill();
    };
    QCOMPARE(streak_fill(), color(BADGE_GREY));
    // Three more right answers make the streak 5, where the badge has turned gold. The test pins
    // grey at 2 and gold at 5, not the streak in between at which the colour changes.
    play(app, QStringLiteral("111"));
    QCOMPARE(streak_fill(), color(GOLD_BG));
    // The score badge holds a caption and a value without names to tell them apart, so the value
    // is the label whose text is not the caption.
    QLabel *score_value = nullptr;
    for (QLabel *label :
         find_label(&app, QStringLiteral("SCORE"))->parentWidget()->findChildren<QLabel *>())
        if (label->text() != QStringLiteral("SCORE"))
            score_value = label;
    QCOMPARE(score_value->font().pixelSize(), 20);
    QCOMPARE(text_color(score_value), color(TEAL));
}

// The question carries tags, quotes and an ampersand, and the answers are an ampersand, an empty
// text and a tag: the cases where Qt's default text handling would change what is seen.
void TestSession::bank_texts_show_literally()
{
    // Bank texts reach the screen character for character: no markup, no shortcut ampersands.
    QuestionBank bank{{QStringLiteral("Is <b>this</b> bold & \"quoted\"?"),
                       {QStringLiteral("Q&A"), QString(), QStringLiteral("<i>x</i>")},
                       1}};
    TestWindow app(bank);
    QuorviaProbe &probe = app.probe;
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    QLabel *text = find_label(&app, bank[0].question);
    QVERIFY(text);
    // A QLabel left on automatic detection would take the <b> for rich text and show the word in
    // bold without its tags.
    QCOMPARE(text->textFormat(), Qt::PlainText);
    // In a button text a single "&" marks the next letter as a shortcut, and "&&" draws one
    // ampersand. The bank's "Q&A" therefore has to reach the button doubled.
    QCOMPARE(probe.answer_buttons()[0]->text(), QStringLiteral("   A     Q&&A"));
    // An empty answer still gets its button and letter; only the part after the prefix is missing.
    QCOMPARE(probe.answer_buttons()[1]->text(), QStringLiteral("   B     "));
    QCOMPARE(probe.answer_buttons()[2]->text(), QStringLiteral("   C     <i>x</i>"));
    // An undoubled "Q&A" would have given the button Alt+A as its shortcut.
    QVERIFY(probe.answer_buttons()[0]->shortcut().isEmpty());
}

// On paper each row ends in exactly one half: 12.5, 37.5, 27.5 and 57.5. The expected values fit a
// double quotient times 100, rounded with ties to even: 1/8 is exactly 12.5 and gives 12, 3/8 is
// 37.5 and gives 38. 23/40 cannot be held exactly, comes out just under 57.5 and gives 57.
// Multiplying before dividing would make it exactly 57.5 and give 58, so the order of the
// arithmetic matters.
void TestSession::quote_badge_rounding_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("shown");
    QTest::newRow("1 of 8") << 1 << 8 << "12%";
    QTest::newRow("3 of 8") << 3 << 8 << "38%";
    QTest::newRow("11 of 40") << 11 << 40 << "28%";
    QTest::newRow("23 of 40") << 23 << 40 << "57%";
}

void TestSession::quote_badge_rounding()
{
    QFETCH(int, correct);
    QFETCH(int, answered);
    QFETCH(QString, shown);
    // One question more than the answers keeps the session in its first round with a question
    // still on screen, so the quiz header is there to read.
    TestWindow app(numbered_bank(answered + 1));
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    // For 3 of 8 this builds "11100000". The percentage depends on the counts alone, so the order
    // is free.
    play(app, QString(correct, u'1') + QString(answered - correct, u'0'));
    QLabel *value = find_label(&app, shown);
    QVERIFY(value);
    QCOMPARE(text_color(value), color(TEXT_MEDIUM));
}

// streak_before counts the right answers given beforehand, while the row name counts the tested
// answer too. The points are 10 plus the bonus: a streak of 3 gives 10 + 5 = 15, 5 gives 10 + 15 =
// 25 and 10 gives 10 + 30 = 40.
void TestSession::correct_answer_outcome_data()
{
    QTest::addColumn<int>("streak_before");
    QTest::addColumn<QString>("feedback");
    QTest::newRow("streak 1") << 0 << "CORRECT   +10 pts";
    QTest::newRow("streak 3") << 2 << "CORRECT   +15 pts   (streak bonus +5)";
    QTest::newRow("streak 5") << 4 << "CORRECT   +25 pts   (streak bonus +15)";
    QTest::newRow("streak 10") << 9 << "CORRECT   +40 pts   (streak bonus +30)";
}

// The longest row gives 9 + 1 = 10 answers to 12 questions, so the session stays in round 1 and
// stops short of the popup at 25.
void TestSession::correct_answer_outcome()
{
    QFETCH(int, streak_before);
    TestWindow app(numbered_bank(12));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    play(app, QString(streak_before, u'1'));
    QApplication::processEvents();
    const QString learned = QStringLiteral("LEARNED  0 / 12");
    // Kept from before the click, so the loop below knows which button has to be green whatever
    // the session does with the answer.
    const int correct = probe.session().current_question().correct;

    click_answer(probe, true);
    // QTEST compares with the named column of the current row, so the column needs no QFETCH of
    // its own.
    QTEST(probe.feedback()->text(), "feedback");
    QCOMPARE(text_color(probe.feedback()), color(GREEN));
    QCOMPARE(probe.feedback()->font().pixelSize(), 12);
    QVERIFY(!probe.feedback()->font().bold());
    QCOMPARE(probe.per_q_label()->text(), QStringLiteral("THIS QUESTION   1  /  0  /  0"));
    // All three buttons lock, the chosen one included. Only the right one keeps a strong colour;
    // the other two are muted.
    for (int i = 0; i < 3; ++i) {
        QPushButton *button = probe.answer_buttons()[i];
        QVERIFY(!button->isEnabled());
        QCOMPARE(outcome_of(button),
                 i == correct ? QStringLiteral("correct") : QStringLiteral("muted"));
        QCOMPARE(button_fill(button), i == correct ? color(GREEN) : color(ANSWER_MUTED));
    }
    QVERIFY(probe.pause_running());
    // The header keeps the values from before the answer until the next question is built.
    QVERIFY(find_label(&app, learned));
    // In the "streak 3" row the badge still reads 2 although the feedback already pays the bonus
    // for 3.
    QVERIFY(find_label(&app, QString::number(streak_before)));
}

// With show_correct off the right button must look like any other wrong option and the feedback
// must not name its letter. With it on, the letter follows the slot: 2 is C and 1 is B.
void TestSession::wrong_answer_outcome_data()
{
    QTest::addColumn<bool>("show_correct");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("correct_button");
    QTest::newRow("hidden, correct A") << false << 0 << "WRONG"
                                       << "muted";
    QTest::newRow("shown, correct C") << true << 2 << "WRONG   Correct answer: C"
                                      << "correct";
    QTest::newRow("shown, correct B") << true << 1 << "WRONG   Correct answer: B"
                                      << "correct";
}

void TestSession::wrong_answer_outcome()
{
    QFETCH(bool, show_correct);
    QFETCH(int, correct);
    QFETCH(QString, correct_button);
    // A bank of one question leaves nothing for the shuffle to change, so the question on screen
    // is known and its correct slot is the one from the row.
    TestWindow app({{QStringLiteral("Which?"),
                     {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                     correct}},
                   show_correct);
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    // A wrong answer must leave the three-part line for this question as it was, so the text is
    // compared with this copy.
    const QString slots_before = probe.per_q_label()->text();
    const int choice = (correct + 1) % 3;
    QTest::mouseClick(probe.answer_buttons()[choice], Qt::LeftButton);
    QTEST(probe.feedback()->text(), "feedback");
    QCOMPARE(text_color(probe.feedback()), color(RED));
    QCOMPARE(probe.per_q_label()->text(), slots_before);
    QCOMPARE(outcome_of(probe.answer_buttons()[choice]), QStringLiteral("wrong"));
    QCOMPARE(button_fill(probe.answer_buttons()[choice]), color(RED));
    QCOMPARE(outcome_of(probe.answer_buttons()[correct]), correct_button);
    QCOMPARE(button_fill(probe.answer_buttons()[correct]),
             show_correct ? color(GREEN) : color(ANSWER_MUTED));
    // The slots 0, 1 and 2 add up to 3, so taking away the two known ones leaves the last: with
    // correct 2 and choice 0 it is 3 - 2 - 0 = 1.
    const int third = 3 - correct - choice;
    QCOMPARE(outcome_of(probe.answer_buttons()[third]), QStringLiteral("muted"));
    for (QPushButton *button : probe.answer_buttons())
        QVERIFY(!button->isEnabled());
    QCOMPARE(probe.session().total_wrong(), 1);
    QCOMPARE(probe.session().streak(), 0);
}

// Shift does not change the meaning of a letter, but the keypad modifier does: Key_1 with it is
// not an answer. The enum values are cast to int because a row's value has to match the type of
// its column.
void TestSession::answer_keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("choice"); // -1: the key does nothing
    const int none = Qt::NoModifier;
    QTest::newRow("a") << int(Qt::Key_A) << none << 0;
    QTest::newRow("shift A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << 0;
    QTest::newRow("1") << int(Qt::Key_1) << none << 0;
    QTest::newRow("b") << int(Qt::Key_B) << none << 1;
    QTest::newRow("2") << int(Qt::Key_2) << none << 1;
    QTest::newRow("c") << int(Qt::Key_C) << none << 2;
    QTest::newRow("shift C") << int(Qt::Key_C) << int(Qt::ShiftModifier) << 2;
    QTest::newRow("3") << int(Qt::Key_3) << none << 2;
    QTest::newRow("d") << int(Qt::Key_D) << none << -1;
    QTest::newRow("4") << int(Qt::Key_4) << none << -1;
    QTest::newRow("keypad 1") << int(Qt::Key_1) << int(Qt::KeypadModifier) << -1;
    QTest::newRow("return") << int(Qt::Key_Return) << none << -1;
    // Space normally presses the focused button. The row expects no answer although the key is
    // sent to answer button C itself, so the key must not reach the button's own handling.
    QTest::newRow("space") << int(Qt::Key_Space) << none << -1;
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << none << -1;
}

// Runs each key on a fresh first question, so a total of 0 or 1 answers tells at once whether the
// key counted.
void TestSession::answer_keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, choice);
    TestWindow app(numbered_bank(3));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    // Read before the key is sent, because it decides below whether the chosen slot should count
    // as right or wrong. That way the test holds for whichever question was dealt first.
    const int correct = probe.session().current_question().correct;
    // Keys reach the flow whichever widget they are sent to.
    QTest::keyClick(probe.answer_buttons()[2], Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A key without a meaning must leave no trace: neither an answer nor a running pause, which
    // would move on to the next question by itself.
    if (choice < 0) {
        QCOMPARE(probe.session().total_answered(), 0);
        QVERIFY(!probe.pause_running());
        return;
    }
    QCOMPARE(probe.session().total_answered(), 1);
    QCOMPARE(probe.session().total_correct(), choice == correct ? 1 : 0);
    QCOMPARE(outcome_of(probe.answer_buttons()[choice]),
             choice == correct ? QStringLiteral("correct") : QStringLiteral("wrong"));
}

// Follows one session through two pauses. The index tells which question is shown and the total
// how many were answered, so a key that did both jobs would show up as a total one too high.
void TestSession::pause_takes_any_key_and_locks_answers()
{
    TestWindow app(numbered_bank(5));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    QTest::keyClick(&app, Qt::Key_A);
    QCOMPARE(probe.session().total_answered(), 1);
    // A second click or answer key during the pause changes nothing.
    const int score = probe.session().score();
    // The buttons are disabled during the pause, so the click must neither score again nor end the
    // pause: the index stays 0.
    QTest::mouseClick(probe.answer_buttons()[1], Qt::LeftButton);
    QCOMPARE(probe.session().total_answered(), 1);
    QCOMPARE(probe.session().score(), score);
    QCOMPARE(probe.session().current_index(), 0);

    // "B" during the pause moves on and is used up: the next question stays unanswered.
    QTest::keyClick(&app, Qt::Key_B);
    // Had the key been passed on after ending the pause, it would have answered question 2 at
    // once, making the total 2 and starting a new pause.
    QCOMPARE(probe.session().current_index(), 1);
    QCOMPARE(probe.session().total_answered(), 1);
    QVERIFY(!probe.pause_running());
    QVERIFY(probe.answer_buttons()[0]->isEnabled());

    // A modifier pressed alone also ends the pause.
    QTest::keyClick(&app, Qt::Key_C);
    QCOMPARE(probe.session().total_answered(), 2);
    // Press and release are sent one by one. The two must move the session a single step, from
    // index 1 to 2, so the release must not count as a second key.
    QTest::keyPress(&app, Qt::Key_Control);
    QTest::keyRelease(&app, Qt::Key_Control);
    QCOMPARE(probe.session().current_index(), 2);
    QCOMPARE(probe.session().total_answered(), 2);
}

// Lets the real timer run instead of calling expire_pause(), so this covers the way from the timer
// to the next question.
void TestSession::pause_ends_after_1800_ms()
{
    TestWindow app(numbered_bank(3));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&app, Qt::Key_1);
    QVERIFY(probe.pause_running());
    QCOMPARE(probe.session().current_index(), 0);
    // The clock started before the key: however slow the machine, the next question must not
    // come before 1800 ms on it.
    QTRY_COMPARE_WITH_TIMEOUT(probe.session().current_index(), 1, 4000);
    QVERIFY(clock.elapsed() >= 1800);
    QVERIFY(!probe.pause_running());
    QVERIFY(probe.answer_buttons()[0]->isEnabled());
}

// Reads the timer from Qt's event dispatcher instead of waiting for it, so interval and type can
// be checked exactly and without delay.
void TestSession::pause_timer_is_1800_ms_precise()
{
    // The pause is one precise 1800 ms timer of the flow, armed by the answer.
    TestWindow app(numbered_bank(3));
    QuorviaProbe &probe = app.probe;
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    QVERIFY(!probe.pause_running());
    QTest::keyClick(&app, Qt::Key_B);
    QVERIFY(probe.pause_running());
    // The dispatcher lists the timers registered for one object, here the pause timer itself, so
    // timers of other widgets do not get into the list.
    const QList<QAbstractEventDispatcher::TimerInfo> timers =
        QAbstractEventDispatcher::instance()->registeredTimers(probe.pause_timer());
    const auto pause = std::find_if(timers.begin(), timers.end(), [&](const auto &timer) {
        return timer.timerId == probe.pause_timer()->timerId();
    });
    // Has to come before the iterator is used, since end() must not be dereferenced.
    QVERIFY(pause != timers.end());
    QCOMPARE(pause->interval, 1800);
    // Qt's coarse timers may be off by about five percent, some 90 ms here, and could fire before
    // 1800 ms are over. A precise timer does not fire early.
    QCOMPARE(pause->timerType, Qt::PreciseTimer);
    const int remaining = QAbstractEventDispatcher::instance()->remainingTime(pause->timerId);
    // Shows that the answer armed the timer with its full length. Up to 300 ms may pass between
    // the key and this line before the check fails.
    QVERIFY2(remaining > 1500 && remaining <= 1800, qPrintable(QString::number(remaining)));
    QCOMPARE(timers.size(), 1);
}

// The other tests can do with a repeatable order; this one makes sure that the inputs used at the
// real start do not deal the same order each time.
void TestSession::built_in_rounds_are_not_seeded_with_a_constant()
{
    // Two windows with the program's own start-up inputs deal different first rounds.
    QList<std::vector<std::size_t>> first_rounds;
    for (int window = 0; window < 2; ++window) {
        // Only the question source is replaced, by a generated bank; everything else stays as
        // built_in() sets it up.
        StartupInputs inputs = StartupInputs::built_in([] { return numbered_bank(300); });
        TestWindow app(inputs);
        find_button(&app, QStringLiteral("START TRAINING"))->click();
        // Stores a copy of the round, because the window and its session are gone at the end of
        // the loop body.
        first_rounds.append(app.probe.session().current_round());
        QCOMPARE(first_rounds.last().size(), 300u);
    }
    // With 300 questions, two independent shuffles have practically no chance of being equal. With
    // 2 questions they would agree about every other time.
    QVERIFY(first_rounds[0] != first_rounds[1]);
}

// With two questions the rounds can be followed by hand. Round 1 has the hard one wrong and the
// easy one right once; in rounds 2 and 3 both are right, so the easy one is learned with three.
// Round 4 asks the hard one alone for its third right answer.
void TestSession::rounds_follow_each_other()
{
    // At level 3 a question answered wrong in round 1 is asked again until learned in round 4.
    TestWindow app(numbered_bank(2));
    QuorviaProbe &probe = app.probe;
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    // The question dealt first is made the hard one. It is recognised by its text later, since its
    // place can change from round to round.
    const QString hard = probe.session().current_question().question;
    int asked_hard = 0;
    while (probe.screen() == Screen::Quiz) {
        const bool is_hard = probe.session().current_question().question == hard;
        asked_hard += is_hard;
        const int round = probe.session().round_number();
        // The last number is the size of the current round, not of the bank, so round 4 reads
        // "QUESTION 1 OF 1".
        QVERIFY(find_label(&app, QStringLiteral("ROUND %1   \u00b7   QUESTION %2 OF %3")
                                     .arg(round)
                                     .arg(probe.session().current_index() + 1)
                                     .arg(probe.session().current_round().size())));
        // Wrong only for the hard question in round 1. Each right answer after that brings it
        // closer to learned, so the loop comes to an end.
        click_answer(probe, !(is_hard && round == 1));
        probe.expire_pause();
    }
    QCOMPARE(asked_hard, 4);
    QCOMPARE(probe.session().round_number(), 4);
    QCOMPARE(probe.screen(), Screen::Results);
}

// Goes through six popups in one session and checks both when they come and what they say. At
// three right answers each, 60 questions need 180; the 150 answers here contain only 113 right
// ones, so the results screen cannot cut the loop short.
void TestSession::popup_every_25_answers()
{
    TestWindow app(numbered_bank(60));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    QStringList messages;
    for (int answer = 1; answer <= 150; ++answer) {
        click_answer(probe, answer % 4 != 0);
        // Alternates the two ways out of a pause. The popup at 25 therefore follows the timer's
        // way and the one at 50 follows a key, and both have to open it.
        if (answer % 2)
            probe.expire_pause();
        else
            QTest::keyClick(&app, Qt::Key_Space);
        InfoPopup *popup = open_popup(app);
        // Checked after each answer, so a popup that comes too early fails as much as one that is
        // missing.
        QCOMPARE(popup != nullptr, answer % 25 == 0);
        QCOMPARE(probe.popup_open(), popup != nullptr);
        if (!popup)
            continue;
        // After the popup at 25 the next is due at 50 and the index is 1. The index keeps counting
        // and is 6 after answer 150, while the message shown starts over after the fifth.
        QCOMPARE(probe.session().next_popup_at(), answer + 25);
        QCOMPARE(probe.session().popup_index(), answer / 25);
        // The answered question stays beneath, unchanged; keys and clicks do nothing.
        const int index = probe.session().current_index();
        // Sent to the main window, not to the popup. Neither an answer key nor a key that would
        // end a pause may get through while the popup is open.
        QTest::keyClick(&app, Qt::Key_A);
        QTest::keyClick(&app, Qt::Key_Space);
        QCOMPARE(probe.session().total_answered(), answer);
        QCOMPARE(probe.session().current_index(), index);
        for (QPushButton *button : probe.answer_buttons())
            QVERIFY(!button->isEnabled());
        // The popup has other labels too, so the message is picked out by its text being one of
        // the known ones.
        for (QLabel *label : popup->findChildren<QLabel *>()) {
            if (POPUP_MESSAGES.contains(label->text()))
                messages.append(label->text());
        }
        QTest::mouseClick(find_button(popup, QStringLiteral("CONTINUE")), Qt::LeftButton);
        QVERIFY(!probe.popup_open());
        QVERIFY(!open_popup(app));
        QCOMPARE(probe.session().total_answered(), answer);
        // Closing the popup builds the next question, whose buttons are open for an answer again.
        QVERIFY(probe.answer_buttons()[0]->isEnabled());
    }
    QCOMPARE(messages, (QStringList{POPUP_MESSAGES[0], POPUP_MESSAGES[1], POPUP_MESSAGES[2],
                                    POPUP_MESSAGES[3], POPUP_MESSAGES[4], POPUP_MESSAGES[0]}));

    // A new session starts again at the first message.
    play_to_results(app);
    find_button(&app, QStringLiteral("START NEW SESSION"))->click();
    // Set on the welcome screen, between the two sessions. With one right answer enough, the 25
    // answers below stay within the first round of 60.
    QVERIFY(probe.flow().set_required_correct(1));
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    for (int answer = 1; answer <= 25; ++answer) {
        click_answer(probe, true);
        probe.expire_pause();
    }
    // The fresh session has to count from zero again: the popup comes after its own 25 answers and
    // not at a multiple left over from the first session.
    InfoPopup *popup = open_popup(app);
    QVERIFY(popup);
    QVERIFY(find_label(popup, POPUP_MESSAGES[0]));
}

// Here the popup is treated as a window: which buttons its frame offers, and what happens when it
// is minimised all the same.
void TestSession::popup_is_a_dialog_that_stays_in_sight()
{
    // The popup is a modal dialog with a title and a close button only; minimised by a window
    // manager that does so whatever the hints say, it and the main window come back at once.
    TestWindow app(numbered_bank(30));
    QWidget *shown = reach_screen(app, QStringLiteral("popup"));
    QVERIFY(shown);
    auto *popup = qobject_cast<QDialog *>(shown);
    QVERIFY(popup);
    QCOMPARE(popup->windowModality(), Qt::ApplicationModal);
    // The parentheses matter: the test fails if either hint is set, not only if both are.
    QVERIFY(
        !(popup->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Its close button: the window manager's, or its own title bar's where it draws that.
    if (qobject_cast<InfoPopup *>(popup)->title_bar())
        QVERIFY(popup->windowFlags() & Qt::FramelessWindowHint);
    else
        QVERIFY(popup->windowFlags() & Qt::WindowCloseButtonHint);
    // The main window goes first and the popup second, so both are down and the wait has to see
    // both return. A modal popup left minimised would keep the main window locked with nothing in
    // sight to close.
    app.showMinimized();
    popup->showMinimized();
    QVERIFY(QTest::qWaitFor([&] { return !popup->isMinimized() && !app.isMinimized(); }, 2000));
    QVERIFY(popup->isVisible());
    QVERIFY(app.probe.popup_open());
}

// way is the caption of the button to click, or "close" for a plain close request.
// browser_requests is the number of addresses that this way opens by itself, so opening the
// website also has to close the popup and go on.
void TestSession::popup_buttons_and_close_request_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("browser_requests");
    QTest::newRow("continue") << "CONTINUE" << 0;
    QTest::newRow("open website") << "OPEN WEBSITE" << 1;
    QTest::newRow("window manager close") << "close" << 0;
}

// Takes one popup through its look, its link and one way out, and checks that each way leads to
// the same place: one question further, with no popup left.
void TestSession::popup_buttons_and_close_request()
{
    QFETCH(QString, way);
    QFETCH(int, browser_requests);
    TestWindow app(numbered_bank(30));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    for (int answer = 1; answer <= 25; ++answer) {
        click_answer(probe, true);
        probe.expire_pause();
    }
    InfoPopup *popup = open_popup(app);
    QVERIFY(popup);
    // Waits until the popup is on screen before its size and modality are read and clicks are sent
    // to it.
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QCOMPARE(popup->windowTitle(), QStringLiteral("TALUVE online Academy"));
    // On Wayland the popup draws its own title bar above the message; elsewhere the window
    // manager draws it.
    QCOMPARE(popup->title_bar() != nullptr, QGuiApplication::platformName() == u"wayland");
    // The title bar adds to the height and takes no room from the message: the popup is 520 x 280
    // without it and PopupTitleBar::HEIGHT taller with it.
    const int title_height = popup->title_bar() ? PopupTitleBar::HEIGHT : 0;
    QCOMPARE(popup->size(), QSize(520, 280 + title_height));
    // Equal minimum and maximum sizes mean that the popup cannot be resized.
    QCOMPARE(popup->minimumSize(), popup->maximumSize());
    QCOMPARE(popup->windowModality(), Qt::ApplicationModal);
    QCOMPARE(popup->parentWidget(), &app);
    QCOMPARE(QApplication::activeModalWidget(), popup);

    // The link label opens the site and leaves the popup open, as often as it is used.
    m_urls.opened.clear();
    QLabel *link = find_label(popup, QStringLiteral("https://academy.taluve.example"));
    QVERIFY(link);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_urls.opened.size(), 3);
    QVERIFY(probe.popup_open());
    // The index counts from 0, so 24 is the 25th question: the popup came before the step to the
    // next one, and the link does not set that step off.
    QCOMPARE(probe.session().current_index(), 24);

    // Drops the three requests made by the link, so the count below covers the tested way alone.
    m_urls.opened.clear();
    const int index_before = probe.session().current_index();
    if (way == u"close")
        popup->close();
    else
        QTest::mouseClick(find_button(popup, way), Qt::LeftButton);
    QCOMPARE(m_urls.opened.size(), browser_requests);
    QVERIFY(!probe.popup_open());
    // The pointer is used again after the popup was closed, here and below, so the popup must not
    // be destroyed inside its own closing.
    QVERIFY(!popup->isVisible());
    // The continuation ran once: exactly one question further.
    QCOMPARE(probe.session().current_index(), index_before + 1);
    QCOMPARE(probe.screen(), Screen::Quiz);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Nothing can close it a second time.
    popup->close();
    QCOMPARE(probe.session().current_index(), index_before + 1);
}

// The popup is centred on a window at (100, 50). For 960 x 720 that is x = 100 + (960 - 520) / 2 =
// 320 and y = 50 + (720 - 280) / 2 = 270. For 881 x 661 the margins are 361 and 381, whose halves
// round down to 180 and 190, giving (280, 240).
void TestSession::popup_position_data()
{
    QTest::addColumn<QSize>("window_size");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("960 x 720") << QSize(960, 720) << QPoint(320, 270);
    QTest::newRow("881 x 661, halves rounded down") << QSize(881, 661) << QPoint(280, 240);
}

// Needs a platform that lets a program place its own windows, since the expected points are screen
// coordinates.
void TestSession::popup_position()
{
    if (QGuiApplication::platformName() == u"wayland")
        QSKIP("on Wayland the compositor places every window");
    QFETCH(QSize, window_size);
    TestWindow app(numbered_bank(25));
    QuorviaProbe &probe = app.probe;
    app.setGeometry(QRect(QPoint(100, 50), window_size));
    QVERIFY(app.show_exposed());
    // A window manager may move or resize the window as it appears. Checking first keeps such a
    // change from looking like a wrongly placed popup.
    QCOMPARE(app.geometry(), QRect(QPoint(100, 50), window_size));
    QVERIFY(probe.flow().set_required_correct(1));
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    for (int answer = 1; answer <= 25; ++answer) {
        click_answer(probe, true);
        probe.expire_pause();
    }
    InfoPopup *popup = open_popup(app);
    QVERIFY(popup);
    QTEST(popup->geometry().topLeft(), "expected");
}

// With 25 questions and one right answer enough, answer 25 both learns the last question and makes
// a popup due. The popup comes first, over the quiz screen, and the results have to wait for it to
// be closed.
void TestSession::popup_due_at_last_answer_leads_to_results()
{
    TestWindow app(numbered_bank(25));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    QVERIFY(probe.flow().set_required_correct(1));
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    for (int answer = 1; answer <= 25; ++answer) {
        click_answer(probe, true);
        probe.expire_pause();
    }
    InfoPopup *popup = open_popup(app);
    QVERIFY(popup);
    QCOMPARE(probe.screen(), Screen::Quiz);
    QTest::mouseClick(find_button(popup, QStringLiteral("CONTINUE")), Qt::LeftButton);
    QCOMPARE(probe.screen(), Screen::Results);
    QVERIFY(find_label(&app, QStringLiteral("25")));
}

// With no question to ask, the quiz screen must never need a current question: the start leads to
// the results with no round dealt, so the round number stays 0. The success rate has to read 0.0%
// although there are no answers to divide by.
void TestSession::empty_bank_goes_straight_to_results()
{
    TestWindow app(QuestionBank{});
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    QVERIFY(find_label(&app, QStringLiteral("0 questions")));
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    QCOMPARE(probe.screen(), Screen::Results);
    QVERIFY(!probe.pause_running());
    QVERIFY(!probe.popup_open());
    QVERIFY(find_label(&app, QStringLiteral("KEEP PRACTICING")));
    QVERIFY(find_label(&app, QStringLiteral("0.0%")));
    QCOMPARE(probe.session().round_number(), 0);
    QCOMPARE(probe.session().total_answered(), 0);
    QCOMPARE(probe.session().score(), 0);
    find_button(&app, QStringLiteral("START NEW SESSION"))->click();
    QCOMPARE(probe.screen(), Screen::Welcome);
}

// Plays from start to finish by keyboard, with some wrong answers on the way, and then checks what
// a new session keeps and what it resets.
void TestSession::whole_session_by_keys_then_new_session()
{
    TestWindow app(numbered_bank(4));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    QVERIFY(probe.flow().set_required_correct(2));
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    const Qt::Key keys[] = {Qt::Key_A, Qt::Key_B, Qt::Key_C};
    int answers = 0;
    while (probe.screen() == Screen::Quiz) {
        const int correct = probe.session().current_question().correct;
        // Answers 1, 4, 7 and so on, counted from 0, are wrong. Four questions at two right
        // answers each need 8 right ones, which this pattern reaches after 12 answers.
        const bool right = answers % 3 != 1;
        // A wrong key is the slot before the correct one, wrapping round: with correct 0 it is (0
        // + 2) % 3 = 2, key C.
        QTest::keyClick(&app, keys[right ? correct : (correct + 2) % 3]);
        ++answers;
        // Shift alone ends the pause. It has no meaning as an answer, so it cannot also answer the
        // next question.
        QTest::keyClick(&app, Qt::Key_Shift);
        // Stops the loop if a question is never learned; without it such a failure would hang the
        // test.
        QVERIFY(answers < 100);
    }
    // The reference stays in use across the new session, so the checks below see the same session
    // object being reset.
    const TrainingSession &s = probe.session();
    QCOMPARE(s.total_answered(), answers);
    QCOMPARE(s.learned_count(), 4);
    QCOMPARE(s.total_correct(), 8);
    QCOMPARE(s.total_answered(), s.total_correct() + s.total_wrong());
    QVERIFY(find_label(&app, QStringLiteral("TRAINING COMPLETE")));

    // Keys do nothing on the results screen; the new session starts only from the welcome screen.
    QTest::keyClick(&app, Qt::Key_Return);
    QTest::keyClick(&app, Qt::Key_A);
    QCOMPARE(probe.screen(), Screen::Results);
    QTest::mouseClick(find_button(&app, QStringLiteral("START NEW SESSION")), Qt::LeftButton);
    QCOMPARE(probe.screen(), Screen::Welcome);
    // Going back to the welcome screen clears nothing yet. The old counts last until START
    // TRAINING, and the chosen level of 2 is kept.
    QCOMPARE(s.total_answered(), answers);
    QCOMPARE(s.required_correct(), 2);
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    QCOMPARE(s.total_answered(), 0);
    QCOMPARE(s.round_number(), 1);
}

// The rating changes at 60, 75 and 90 percent and the rate turns green at 70, both judged on the
// unrounded value: 142 of 203 is 69.95 and shows as 70.0% but is not green, and 188 of 209 is
// 89.95, shows as 90.0% and is still only GREAT JOB. The rows of 16 and 80 test rounding: 6.25 is
// exact and goes to the even 6.2, while 61.25 comes out just above the half in a double and gives
// 61.3.
void TestSession::results_values_data()
{
    // Each row is a session's answers, the wrong ones first, so the best streak is the number
    // of correct answers.
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QColor>("pill");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QColor>("rate_color");
    QTest::addColumn<QColor>("streak_color");
    QTest::newRow("nothing answered") << 0 << 0 << "KEEP PRACTICING" << color(GOLD_DARK) << "0.0%"
                                      << color(TEXT_DARK) << color(TEXT_DARK);
    QTest::newRow("two-question session")
        << 4 << 5 << "GREAT JOB" << color(GREEN) << "80.0%" << color(GREEN) << color(TEXT_DARK);
    QTest::newRow("exactly 90") << 9 << 10 << "EXCELLENT" << color(GREEN) << "90.0%" << color(GREEN)
                                << color(GOLD_DARK);
    QTest::newRow("exactly 75") << 3 << 4 << "GREAT JOB" << color(GREEN) << "75.0%" << color(GREEN)
                                << color(TEXT_DARK);
    QTest::newRow("exactly 70") << 7 << 10 << "WELL DONE" << color(GOLD_DARK) << "70.0%"
                                << color(GREEN) << color(GOLD_DARK);
    QTest::newRow("exactly 60") << 3 << 5 << "WELL DONE" << color(GOLD_DARK) << "60.0%"
                                << color(TEXT_DARK) << color(TEXT_DARK);
    QTest::newRow("142 of 203") << 142 << 203 << "WELL DONE" << color(GOLD_DARK) << "70.0%"
                                << color(TEXT_DARK) << color(GOLD_DARK);
    QTest::newRow("188 of 209") << 188 << 209 << "GREAT JOB" << color(GREEN) << "90.0%"
                                << color(GREEN) << color(GOLD_DARK);
    QTest::newRow("23 of 80") << 23 << 80 << "KEEP PRACTICING" << color(GOLD_DARK) << "28.7%"
                              << color(TEXT_DARK) << color(GOLD_DARK);
    QTest::newRow("49 of 80") << 49 << 80 << "WELL DONE" << color(GOLD_DARK) << "61.3%"
                              << color(TEXT_DARK) << color(GOLD_DARK);
    QTest::newRow("1 of 16") << 1 << 16 << "KEEP PRACTICING" << color(GOLD_DARK) << "6.2%"
                             << color(TEXT_DARK) << color(TEXT_DARK);
    QTest::newRow("4 of 16") << 4 << 16 << "KEEP PRACTICING" << color(GOLD_DARK) << "25.0%"
                             << color(TEXT_DARK) << color(TEXT_DARK);
    QTest::newRow("3 of 16") << 3 << 16 << "KEEP PRACTICING" << color(GOLD_DARK) << "18.8%"
                             << color(TEXT_DARK) << color(TEXT_DARK);
}

// Builds the results screen over a session driven directly, without window, clicks or pauses, so
// that rows of 200 answers and more stay quick.
void TestSession::results_values()
{
    QFETCH(int, correct);
    QFETCH(int, answered);
    // The largest row has 209 answers, fewer than 250, so no second round begins and Rounds Played
    // is 1 in each row, even with nothing answered.
    const int bank_size = 250; // every answer falls in the first round
    // The screen reads whatever session it is given, finished or not: built alone, as the
    // window builds it, over a session taken to these counts by its own rules.
    const QuestionBank bank = numbered_bank(bank_size);
    // A fixed seed makes the order of questions the same in each run.
    TrainingSession session(shuffle_with(std::mt19937_64(12345)));
    QVERIFY(session.set_required_correct(5));
    session.start(bank);
    for (int i = 0; i < answered; ++i) {
        const int right = session.current_question().correct;
        // For 9 of 10 only i = 0 is wrong and the nine right answers follow unbroken, which makes
        // the best streak 9.
        session.score_answer(i < answered - correct ? (right + 1) % 3 : right);
        // Keeps the window's order of score, popup, next question. The longer rows pass several
        // popups, and here there is no screen to show them.
        session.take_due_popup();
        session.advance();
    }
    ContentArea app;
    app.resize(WINDOW_SIZE);
    // The screen is a child of the frame and is deleted with it, so there is no delete here. The
    // session is declared before the area and therefore outlives the screen that reads it.
    new ResultsScreen(session, bank_size, std::nullopt, app.frame());
    // Taken from the session, since this test is about showing the score and not about how it adds
    // up.
    const QString score = QString::number(session.score());

    QFETCH(QString, rating);
    QLabel *rating_label = find_label(&app, rating);
    QVERIFY(rating_label);
    QCOMPARE(text_color(rating_label), color(WHITE));
    QTEST(static_cast<RoundedBox *>(rating_label->parentWidget())->fill(), "pill");
    QCOMPARE(text_color(find_label(&app, score)), color(TEAL));
    QCOMPARE(find_label(&app, score)->font().pixelSize(), 68);

    // Each statistics row holds its label and value side by side.
    const auto value_of = [&](const QString &label) -> QLabel * {
        QLabel *caption = find_label(&app, label);
        for (QLabel *candidate : caption->parentWidget()->findChildren<QLabel *>())
            if (candidate != caption)
                return candidate;
        return nullptr;
    };
    QCOMPARE(value_of(QStringLiteral("Total Questions"))->text(), QString::number(bank_size));
    QCOMPARE(value_of(QStringLiteral("Total Answered"))->text(), QString::number(answered));
    QCOMPARE(value_of(QStringLiteral("Rounds Played"))->text(), QStringLiteral("1"));
    QCOMPARE(value_of(QStringLiteral("Correct Answers"))->text(), QString::number(correct));
    QCOMPARE(value_of(QStringLiteral("Wrong Answers"))->text(),
             QString::number(answered - correct));
    QTEST(value_of(QStringLiteral("Success Rate"))->text(), "rate");
    QTEST(text_color(value_of(QStringLiteral("Success Rate"))), "rate_color");
    QCOMPARE(value_of(QStringLiteral("Best Streak"))->text(), QString::number(correct));
    QTEST(text_color(value_of(QStringLiteral("Best Streak"))), "streak_color");
    QCOMPARE(text_color(value_of(QStringLiteral("Total Answered"))), color(TEXT_DARK));
    QCOMPARE(text_color(find_label(&app, QStringLiteral("Total Answered"))), color(TEXT_MEDIUM));
}

// Calls start_quiz() on the flow directly, in the middle of a pause, which the buttons on the quiz
// screen give no way to do.
void TestSession::new_session_cancels_pause()
{
    // A session started during the pause cancels its timer: its handler never runs.
    TestWindow app(numbered_bank(3));
    QuorviaProbe &probe = app.probe;
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    QTest::keyClick(&app, Qt::Key_A);
    QVERIFY(probe.pause_running());
    probe.flow().start_quiz(app.bank);
    QVERIFY(!probe.pause_running());
    // Waits longer than the 1800 ms of the pause. A timer still running would fire in this time
    // and move the index from 0 to 1.
    QTest::qWait(2000);
    QCOMPARE(probe.screen(), Screen::Quiz);
    QCOMPARE(probe.session().current_index(), 0);
    QCOMPARE(probe.session().total_answered(), 0);
    QVERIFY(probe.answer_buttons()[0]->isEnabled());
}

// Saves pictures of the screens for viewing. Apart from one background pixel of the popup, it
// checks only that each picture could be saved.
void TestSession::grab_screens()
{
    // Grabs go where the build says, unless a run on another platform names its own folder.
    const QString dir = qEnvironmentVariable("QUORVIA_GRAB_DIR", QStringLiteral(QUORVIA_GRAB_DIR));
    // One pass per setting. With false it saves the waiting question and a wrong answer without
    // the solution; with true it saves a right answer and, on the second question, a wrong one
    // with the solution shown.
    for (bool show_correct : {false, true}) {
        QuestionBank bank{
            {QStringLiteral("What does CPU stand for?"),
             {QStringLiteral("Computer Personal Unit"),
              QStringLiteral("Central Programming Utility"),
              QStringLiteral("Central Processing Unit")},
             2},
            {QStringLiteral(
                 "What must happen before you can call a function? This question is long "
                 "on purpose, so that it wraps onto a second line of the card."),
             {QStringLiteral("The function must be defined first"),
              QString::fromUtf8("Nothing \u2014 you can call it anytime"),
              QStringLiteral("You must import it from a file")},
             0}};
        // Bank order puts the short question first and the long, wrapping one second, so each
        // picture shows the same question in every run.
        TestWindow app(in_bank_order(bank, show_correct));
        QuorviaProbe &probe = app.probe;
        QVERIFY(app.show_exposed());
        find_button(&app, QStringLiteral("START TRAINING"))->click();
        QApplication::processEvents();
        if (!show_correct)
            QVERIFY(app.grab().save(dir + QStringLiteral("/question-waiting.png")));
        click_answer(probe, show_correct);
        QApplication::processEvents();
        QVERIFY(app.grab().save(dir + (show_correct ? QStringLiteral("/question-correct.png")
                                                    : QStringLiteral("/question-wrong.png"))));
        probe.expire_pause();
        click_answer(probe, false);
        QApplication::processEvents();
        if (show_correct)
            QVERIFY(app.grab().save(dir + QStringLiteral("/question-wrong-shown.png")));
    }

    TestWindow app(numbered_bank(30));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    for (int answer = 1; answer <= 25; ++answer) {
        // Answers 5, 10, 15, 20 and 25 are wrong, so the counts behind the popup are mixed.
        click_answer(probe, answer % 5 != 0);
        probe.expire_pause();
    }
    InfoPopup *popup = open_popup(app);
    QVERIFY(popup);
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QVERIFY(popup->grab().save(dir + QStringLiteral("/popup.png")));
    const QImage popup_image = popup->grab().toImage();
    // The point (3, 3) is near the corner of the message area. Where the popup draws its own title
    // bar it has to be moved down by that height, or the bar's colour would be read.
    QCOMPARE(popup_image.pixelColor(3, 3 + (popup->title_bar() ? PopupTitleBar::HEIGHT : 0)),
             color(BG_COLOR));
    QTest::mouseClick(find_button(popup, QStringLiteral("CONTINUE")), Qt::LeftButton);

    // The rest of the session, every seventh answer wrong, to its results.
    for (int answer = 26; probe.screen() == Screen::Quiz; ++answer) {
        click_answer(probe, answer % 7 != 0);
        probe.expire_pause();
        if (InfoPopup *next = open_popup(app))
            QTest::mouseClick(find_button(next, QStringLiteral("CONTINUE")), Qt::LeftButton);
    }
    QApplication::processEvents();
    QVERIFY(app.grab().save(dir + QStringLiteral("/results.png")));
}

// Supplies main() with a QApplication and runs the slots. The class with Q_OBJECT is defined in
// this source file and not in a header, so its generated moc code has to be included after it.
QTEST_MAIN(TestSession)
#include "test_session.moc"
