// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Random input bursts over whole sessions at every mastery level, with the session's rules
// checked after every event, and screen switches that must leave nothing behind.
#include "quorvia_probe.h"
#include "scoring_rules.h"
#include "screens/info_popup.h"
#include "widgets/link_label.h"

#include <QDesktopServices>
#include <QFile>
#include <QRandomGenerator>
#include <QSlider>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <map>

namespace {

// Finds the popup now on screen, or null. Hidden popups may still be children of the window until
// they are deleted, so visibility decides, not existence. With several visible the last one found
// is returned, and count tells the caller how many there were.
InfoPopup *visible_popup(QuorviaApp &app, int *count = nullptr)
{
    InfoPopup *found = nullptr;
    int visible = 0;
    for (InfoPopup *popup : app.findChildren<InfoPopup *>()) {
        if (popup->isVisible()) {
            found = popup;
            ++visible;
        }
    }
    if (count)
        *count = visible;
    return found;
}

#if defined(__SANITIZE_ADDRESS__)
// C linkage makes this the sanitizer runtime's own function, although the declaration stands in an
// unnamed namespace.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

// Under AddressSanitizer freed blocks wait in its quarantine and stay resident, so the resident
// size grows whatever the program does: the live heap stands in for it there.
long memory_in_use_kib()
{
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
}
#else
// The resident size of the process.
long memory_in_use_kib()
{
    // This file exists on Linux; where it cannot be opened the result is -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of zero, so the whole content is read in one go and then
    // split.
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line such as "VmRSS:   5120 kB" loses its six-character label and its blanks, then is
        // cut at the space, giving 5120.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}
#endif

} // namespace

class TestStress : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void key_mash_over_whole_sessions();
    void screen_switches_leak_nothing();

  private:
    UrlRecorder m_urls;
};

void TestStress::key_mash_over_whole_sessions()
{
    // The seed is logged before anything can fail; put in place of the generated one, it gives the
    // same sequence of draws again.
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("random seed %u", seed);
    QRandomGenerator random(seed);

    TestWindow app(numbered_bank(11));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    // Bound once and read after every event, through all the restarts, so it must keep referring
    // to the session the window is using.
    const TrainingSession &s = probe.session();

    // The draws below use the lengths of these three arrays as plain numbers: 6, 10 and 4. Change
    // an array and its bound must change with it, or keys are left out or read past the end.
    const Qt::Key answer_keys[] = {Qt::Key_A, Qt::Key_B, Qt::Key_C,
                                   Qt::Key_1, Qt::Key_2, Qt::Key_3};
    const Qt::Key other_keys[] = {Qt::Key_D,      Qt::Key_4,   Qt::Key_Return, Qt::Key_Space,
                                  Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Left,   Qt::Key_F1,
                                  Qt::Key_Z,      Qt::Key_0};
    const Qt::Key modifiers[] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta};

    int events = 0;
    // Indexed by the level itself, hence one element more than the highest level.
    int sessions_finished[MAX_REQUIRED_CORRECT + 1] = {};
    int level = MIN_REQUIRED_CORRECT;

    // The model the window must agree with.
    int expected_score = 0;
    int expected_streak = 0;
    int answers_seen = 0;
    // The round belongs to the key because the same index comes up again in later rounds.
    std::map<std::pair<int, int>, int> answers_per_question; // (round, index) -> answers

    // Needs the welcome screen, where the slider is. The model is reset together with the session,
    // otherwise the first comparison after a restart would fail on old totals.
    const auto start_session = [&] {
        auto *slider = app.findChild<QSlider *>();
        slider->setValue(level);
        QTest::mouseClick(find_button(&app, QStringLiteral("START TRAINING")), Qt::LeftButton);
        expected_score = 0;
        expected_streak = 0;
        answers_seen = 0;
        answers_per_question.clear();
    };
    start_session();

    // The level passes the maximum only once 20000 events are done and a session at the highest
    // level has ended, so the loop does not stop in the middle of a session.
    while (events < 20000 || level <= MAX_REQUIRED_CORRECT) {
        QVERIFY2(events < 200000, "sessions must end");

        InfoPopup *popup = visible_popup(app);
        // The ranges are weights in percent: 30 answer keys, 8 other keys, 6 modifiers, 26 clicks
        // on answers, 15 on the pause, and the last 15 on the popup, or a space key when none is
        // open.
        const int kind = random.bounded(100);
        if (kind < 30) {
            QTest::keyClick(&app, answer_keys[random.bounded(6)],
                            random.bounded(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (kind < 38) {
            QTest::keyClick(&app, other_keys[random.bounded(10)]);
        } else if (kind < 44) {
            const Qt::Key key = modifiers[random.bounded(4)];
            QTest::keyPress(&app, key);
            QTest::keyRelease(&app, key);
        } else if (kind < 70) {
            // Some screens have no answer buttons; the turn then passes without input. A disabled
            // button may be drawn too.
            if (!probe.answer_buttons().isEmpty())
                QTest::mouseClick(probe.answer_buttons()[random.bounded(3)], Qt::LeftButton);
        } else if (kind < 85) {
            if (probe.pause_running())
                probe.expire_pause();
            else {
                // An expiry of a timer that is not pending changes nothing.
                QTimerEvent stale(987654);
                QCoreApplication::sendEvent(&app, &stale);
            }
        } else if (popup) {
            const int way = random.bounded(5);
            if (way == 0)
                QTest::mouseClick(find_button(popup, QStringLiteral("CONTINUE")), Qt::LeftButton);
            else if (way == 1)
                QTest::mouseClick(find_button(popup, QStringLiteral("OPEN WEBSITE")),
                                  Qt::LeftButton);
            else if (way == 2)
                popup->close();
            else if (way == 3)
                QTest::keyClick(popup, answer_keys[random.bounded(6)]);
            else
                QTest::mouseClick(popup->findChildren<LinkLabel *>().first(), Qt::LeftButton);
        } else {
            QTest::keyClick(&app, Qt::Key_Space);
        }
        // Turns that found nothing to act on count as well, which keeps the upper limit effective.
        ++events;
        // Let finished screens go, as the event loop would between two inputs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Follow the answer in the model, if this event gave one.
        if (s.total_answered() != answers_seen) {
            // One event may give one answer at most.
            QCOMPARE(s.total_answered(), answers_seen + 1);
            // An answer never moves on by itself: the answered question is the one on screen.
            QCOMPARE(probe.screen(), Screen::Quiz);
            const int answers_here =
                ++answers_per_question[std::pair(s.round_number(), s.current_index())];
            QVERIFY2(answers_here == 1, "a question answered twice");
            // A wrong answer sets the streak to zero, so a streak above zero means the last answer
            // was right. Only this yes or no is taken from the session; the length of the streak
            // and the score are worked out here independently.
            const bool right = s.streak() > 0;
            expected_streak = right ? expected_streak + 1 : 0;
            // The bonus is taken for the streak that already includes this answer, so the
            // increment above must come first.
            if (right)
                expected_score += POINTS_CORRECT + streak_bonus(expected_streak);
            answers_seen = s.total_answered();
        }

        // Rules that hold after every event.
        QCOMPARE(s.total_answered(), s.total_correct() + s.total_wrong());
        QVERIFY(s.best_streak() >= s.streak());
        QCOMPARE(s.streak(), expected_streak);
        QCOMPARE(s.score(), expected_score);
        // Counted afresh from the questions, to catch a learned total that has drifted from them.
        int learned = 0;
        for (const QuestionProgress &q : s.questions()) {
            QVERIFY(q.correct_count <= s.required_correct());
            learned += q.correct_count >= s.required_correct();
        }
        QCOMPARE(s.learned_count(), learned);
        int open_popups = 0;
        // Looked up again, because the event may have opened or closed a popup and the deletions
        // sent above may have freed the one found earlier.
        popup = visible_popup(app, &open_popups);
        QVERIFY(open_popups <= 1);
        QCOMPARE(probe.popup_open(), open_popups == 1);
        if (popup) {
            // The first condition is needed because zero answers would also divide evenly.
            QVERIFY(s.total_answered() > 0 && s.total_answered() % POPUP_EVERY == 0);
            // The index counts popups from one: at twice POPUP_EVERY answers it is 2.
            QCOMPARE(s.popup_index(), s.total_answered() / POPUP_EVERY);
        }
        // The emptiness check must come before the first button is read. A disabled button on the
        // quiz screen marks the question as answered.
        const bool answered = probe.screen() == Screen::Quiz && !probe.answer_buttons().isEmpty() &&
                              !probe.answer_buttons()[0]->isEnabled();
        // The pause runs exactly while an answered question is shown with no popup over it; an
        // open popup holds it.
        QCOMPARE(probe.pause_running(), answered && !popup);

        if (probe.screen() == Screen::Results) {
            QCOMPARE(s.learned_count(), static_cast<int>(s.questions().size()));
            QCOMPARE(s.required_correct(), level);
            ++sessions_finished[level];
            // Levels go round: with a maximum of 3 they run 1, 2, 3, 1. Past 20000 events,
            // finishing the highest level gives one more than the maximum, which ends the loop.
            level = level == MAX_REQUIRED_CORRECT && events >= 20000
                        ? MAX_REQUIRED_CORRECT + 1
                        : level % MAX_REQUIRED_CORRECT + 1;
            QTest::mouseClick(find_button(&app, QStringLiteral("START NEW SESSION")),
                              Qt::LeftButton);
            QCOMPARE(probe.screen(), Screen::Welcome);
            // After the last session no new one starts, as the slider has no such level.
            if (level <= MAX_REQUIRED_CORRECT)
                start_session();
        }
    }
    // Each level must have been played to its results at least once.
    for (int l = MIN_REQUIRED_CORRECT; l <= MAX_REQUIRED_CORRECT; ++l)
        QVERIFY2(sessions_finished[l] > 0,
                 qPrintable(QStringLiteral("no session at level %1").arg(l)));
    // The browser requests are only reported, not checked.
    qInfo("%d events, %d browser requests", events, int(m_urls.opened.size()));
}

void TestStress::screen_switches_leak_nothing()
{
    TestWindow app(numbered_bank(20));
    QuorviaProbe &probe = app.probe;
    QVERIFY(app.show_exposed());
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    const auto switch_screens = [&](int count) {
        for (int i = 0; i < count; ++i) {
            probe.flow().start_quiz(app.bank); // the first question's screen, built anew
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    };
    switch_screens(100); // allocator and caches warm up
    const qsizetype objects = probe.main_frame()->findChildren<QObject *>().size();

    // A leak grows memory in every batch of switches; the allocator and the toolkit's caches
    // may grow once now and then, so the quietest of three batches is the one judged.
    long least_growth = std::numeric_limits<long>::max();
    for (int batch = 0; batch < 3; ++batch) {
        const long before = memory_in_use_kib();
        switch_screens(500);
        QCOMPARE(probe.main_frame()->findChildren<QObject *>().size(), objects);
        least_growth = std::min(least_growth, memory_in_use_kib() - before);
    }
    QVERIFY2(least_growth < 1024,
             qPrintable(QStringLiteral("memory in use grew by %1 KiB or more in every 500 switches")
                            .arg(least_growth)));
}

// Widgets need a full QApplication, which this main creates.
QTEST_MAIN(TestStress)
#include "test_stress.moc"
