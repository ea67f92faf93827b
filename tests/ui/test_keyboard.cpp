// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard rules, one table per screen and one for the popup: a row is a run of keys from
// the screen's arrival and what it must have done. The rows where a hasty key must do nothing
// start with that key.
#include "access/keyboard_path.h"
#include "access/qt_compat.h"
#include "quorvia_probe.h"
#include "widgets/theme.h"

#include <QAccessible>
#include <QSlider>
#include <QtTest>

namespace {

// Key names as the rows write them; "S-Tab" is Shift+Tab.
QKeyCombination key_named(const QString &name)
{
    // Built once, on the first call. "Return" is the main key and "Enter" the keypad's, so rows
    // can try both.
    static const QHash<QString, Qt::Key> keys{
        {"Tab", Qt::Key_Tab},     {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},
        {"Space", Qt::Key_Space}, {"Escape", Qt::Key_Escape}, {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
        {"Home", Qt::Key_Home},   {"End", Qt::Key_End},       {"A", Qt::Key_A},
        {"B", Qt::Key_B},         {"C", Qt::Key_C},           {"1", Qt::Key_1},
        {"2", Qt::Key_2},         {"PgUp", Qt::Key_PageUp},   {"PgDown", Qt::Key_PageDown}};
    // Qt reports Shift+Tab as Key_Backtab with Shift held, not as Key_Tab. It is answered before
    // the lookup because it is the one name that carries a modifier.
    if (name == u"S-Tab")
        return QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab);
    // A name that is not in the table comes back as Key_unknown, which press() turns into a
    // failure, so a misspelt row cannot pass as a key that did nothing.
    return QKeyCombination(keys.value(name, Qt::Key_unknown));
}

// The keys of `row`, pressed one by one on whatever has the focus, as a keyboard delivers them.
void press(QWidget *window, const QString &row)
{
    // Names are split at spaces and empty parts dropped, so "Tab Tab Left" is three clicks and
    // extra spaces press nothing.
    for (const QString &name : row.split(u' ', Qt::SkipEmptyParts)) {
        const QKeyCombination key = key_named(name);
        // The macro returns from press() alone: the failure is recorded, the remaining keys are
        // dropped, and the calling test goes on to its own checks.
        QVERIFY2(key.key() != Qt::Key_unknown, qPrintable(name));
        // Looked up again for each key, because the key before may have closed the popup or moved
        // the focus. `window` serves only while the application has no active window.
        QWidget *active = QApplication::activeWindow() ? QApplication::activeWindow() : window;
        // With no focus widget in the window, the key goes to the window itself.
        QWidget *target = active->focusWidget() ? active->focusWidget() : active;
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }
}

// What has the focus, as a screen reader names it; "none" when nothing has.
QString focus_name()
{
    // Comparing names rather than widget pointers lets one string column check two things: where
    // the focus is, and what that object is called.
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return QStringLiteral("none");
    return QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
}

// The screen's arrival: shown, active, and the focus where the screen puts it.
bool arrive(QWidget *window)
{
    // The wait gives up after a timeout, and the callers then fail at their own check instead of
    // sending keys to an inactive window.
    if (!QTest::qWaitForWindowActive(window))
        return false;
    // Lets focus changes that are still queued happen before the focus is looked at.
    QApplication::processEvents();
    return QApplication::focusWidget() != nullptr;
}

// Shows `app` (30 questions in bank order) and answers 25 right: the popup arrives. Nothing when
// it does not.
InfoPopup *play_to_popup(TestWindow &app)
{
    app.show();
    if (!QTest::qWaitForWindowActive(&app))
        return nullptr;
    // click() acts on the button directly, without the keyboard or the focus, so getting to the
    // popup does not depend on the rules under test.
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    for (int answer = 1; answer <= 25; ++answer) {
        // `correct` is the index of the right answer, used directly as the index of its button, so
        // the buttons must stand in the question's own answer order.
        app.probe.answer_buttons().at(app.probe.session().current_question().correct)->click();
        // Ends the feedback pause at once. The next turn reads the current question again, so it
        // has to have moved on by then.
        app.probe.expire_pause();
    }
    InfoPopup *popup = open_popup(app);
    // A popup that opened but did not become active with a focus counts as not arrived: the caller
    // gets null in both cases.
    return popup && arrive(popup) ? popup : nullptr;
}

// The focus name on arrival at the welcome screen. A row whose keys must do nothing expects this
// same name afterwards.
const QString WELCOME = QStringLiteral("Quorvia, Interactive Exam Training for free courses");
const QString LINK = QStringLiteral("Open the academy website");

} // namespace

// Qt Test runs each slot once for every row its `_data` twin adds, and each run builds its own
// TestWindow, so no row starts from the screen or session another one left. The rows give keys and
// expected results; the slot brings the window to its screen, hands the keys to press() and
// compares. What the rows share is the URL recorder.
class TestKeyboard : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void welcome_keys_data();
    void welcome_keys();
    void question_keys_data();
    void question_keys();
    void popup_keys_data();
    void popup_keys();
    void popup_gives_the_focus_back_data();
    void popup_gives_the_focus_back();
    void results_keys_data();
    void results_keys();
    void focus_ring_only_from_keys();

  private:
    // Lives as long as the test object, so requests from earlier rows stay in it. A test that
    // counts them clears it just before pressing its keys.
    UrlRecorder m_urls;
};

// The slider starts at 3 and runs from 1 to 5, so a row expecting level 3 also says that its keys
// left the slider alone.
void TestKeyboard::welcome_keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus"); // the focused object's accessible name
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("opened"); // website requests

    // On arrival the focus is on none of the three controls, so Return and Space have nothing to
    // press.
    QTest::newRow("hasty Return") << "Return" << WELCOME << 3 << false << 0;
    QTest::newRow("hasty Space") << "Space" << WELCOME << 3 << false << 0;
    QTest::newRow("hasty answer keys") << "A 1 Enter" << WELCOME << 3 << false << 0;
    QTest::newRow("hasty arrows") << "Left Home End" << WELCOME << 3 << false << 0;
    QTest::newRow("Tab: link") << "Tab" << LINK << 3 << false << 0;
    QTest::newRow("Tab Tab: slider") << "Tab Tab"
                                     << "Mastery level" << 3 << false << 0;
    QTest::newRow("third Tab: start") << "Tab Tab Tab"
                                      << "START TRAINING" << 3 << false << 0;
    // There are three stops, link, slider and button, so the fourth Tab is on the link again.
    QTest::newRow("Tab wraps") << "Tab Tab Tab Tab" << LINK << 3 << false << 0;
    QTest::newRow("Shift+Tab: start") << "S-Tab"
                                      << "START TRAINING" << 3 << false << 0;
    QTest::newRow("Shift+Tab back") << "S-Tab S-Tab"
                                    << "Mastery level" << 3 << false << 0;
    QTest::newRow("Return on link") << "Tab Return" << LINK << 3 << false << 1;
    QTest::newRow("Space on link") << "Tab Space" << LINK << 3 << false << 1;
    QTest::newRow("Left") << "Tab Tab Left"
                          << "Mastery level" << 2 << false << 0;
    QTest::newRow("Down Down") << "Tab Tab Down Down"
                               << "Mastery level" << 1 << false << 0;
    // Three steps down from 3 go 2, 1, 1: the last is held at the lower end.
    QTest::newRow("no lower than 1") << "Tab Tab Left Left Left"
                                     << "Mastery level" << 1 << false << 0;
    QTest::newRow("Right Up") << "Tab Tab Right Up"
                              << "Mastery level" << 5 << false << 0;
    QTest::newRow("Home") << "Tab Tab Home"
                          << "Mastery level" << 1 << false << 0;
    QTest::newRow("End") << "Tab Tab End"
                         << "Mastery level" << 5 << false << 0;
    // A page step is as long as an arrow step here: 3 becomes 4, and 2 with Page Down.
    QTest::newRow("Page Up") << "Tab Tab PgUp"
                             << "Mastery level" << 4 << false << 0;
    QTest::newRow("Page Down") << "Tab Tab PgDown"
                               << "Mastery level" << 2 << false << 0;
    QTest::newRow("Return on slider") << "Tab Tab Return"
                                      << "Mastery level" << 3 << false << 0;
    // Arrow keys on the button neither move the focus to another control nor reach the slider.
    QTest::newRow("arrows on the button") << "S-Tab Left Home"
                                          << "START TRAINING" << 3 << false << 0;
    // In the rows that start the quiz the focus column is not compared: welcome_keys checks it
    // only while the welcome screen stays.
    QTest::newRow("Space starts") << "S-Tab Space"
                                  << "" << 3 << true << 0;
    QTest::newRow("Return starts") << "S-Tab Return"
                                   << "" << 3 << true << 0;
    // Shows that the chosen level goes into the session: Home sets 1, Tab moves on to the button,
    // the keypad's Enter presses it, and the running session still requires 1.
    QTest::newRow("level 1, then start") << "Tab Tab Home Tab Enter"
                                         << "" << 1 << true << 0;
}

void TestKeyboard::welcome_keys()
{
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    TestWindow app(numbered_bank(3));
    QuorviaProbe &probe = app.probe;
    app.show();
    QVERIFY(arrive(&app));
    // Cleared after the window has arrived, so that only requests made by the row's keys are
    // counted.
    m_urls.opened.clear();
    press(&app, keys);
    QFETCH(bool, started);
    QCOMPARE(probe.screen(), started ? Screen::Quiz : Screen::Welcome);
    // QTEST compares with the row's column of that name. The session is asked on both screens, so
    // the level is checked before and after a start.
    QTEST(probe.session().required_correct(), "level");
    QTEST(int(m_urls.opened.size()), "opened");
    if (!started) {
        QCOMPARE(focus_name(), focus);
        // The number shown beside the slider must agree with the session, not just with the row.
        QCOMPARE(probe.rep_value()->text(), QString::number(probe.session().required_correct()));
    }
}

// The focus column holds the start of a name, as the group's goes on after its first answer. Each
// row begins on question 1, whose index in the round is 0.
void TestKeyboard::question_keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("answered");  // answers scored
    QTest::addColumn<bool>("pausing");  // the feedback pause runs
    QTest::addColumn<int>("question");  // index in the round of the question on show
    QTest::addColumn<QString>("focus"); // prefix of the focused object's accessible name

    // Question 1's correct answer is A (numbered_bank, asked in bank order).
    const QString group = QStringLiteral("Question 1. Answer A, Question 1 first. ");
    const QString a = QStringLiteral("Answer A, Question 1 first");
    QTest::newRow("hasty Return") << "Return" << 0 << false << 0 << group;
    QTest::newRow("hasty Space") << "Space" << 0 << false << 0 << group;
    QTest::newRow("Escape") << "Escape" << 0 << false << 0 << group;
    QTest::newRow("Tab: answer A") << "Tab" << 0 << false << 0 << a;
    QTest::newRow("Tab Tab: answer B")
        << "Tab Tab" << 0 << false << 0 << "Answer B, Question 1 second";
    // Going backwards from the group enters at the last answer, which is C as each question has
    // three.
    QTest::newRow("Shift+Tab: answer C")
        << "S-Tab" << 0 << false << 0 << "Answer C, Question 1 third";
    // Return and Space do not choose even a focused answer; the letter and digit keys do.
    QTest::newRow("Return on answer never answers") << "Tab Return" << 0 << false << 0 << a;
    QTest::newRow("Space on answer never answers") << "Tab Space" << 0 << false << 0 << a;
    // The outcome is announced where the toolkit can, the focus staying on the group; else the
    // outcome line takes the focus to be read. A focused answer is about to be disabled: there
    // the outcome line takes the focus from it with every toolkit.
    const auto outcome_focus = [&](const QString &outcome) {
        return qt_compat::HAS_ANNOUNCEMENTS ? group : outcome;
    };
    QTest::newRow("A answers") << "A" << 1 << true << 0 << outcome_focus("Correct.");
    // Digits count from 1, so "2" is answer B, which is wrong because A is correct.
    QTest::newRow("2 answers") << "2" << 1 << true << 0 << outcome_focus("Wrong.");
    // Written out rather than passed through outcome_focus: the second Tab put the focus on answer
    // B, so the outcome line takes it whatever the toolkit can announce.
    QTest::newRow("answer from a focused answer") << "Tab Tab C" << 1 << true << 0 << "Wrong.";
    QTest::newRow("Tab ends the pause") << "A Tab" << 1 << false << 1 << "Question 2. ";
    QTest::newRow("Space ends the pause") << "B Space" << 1 << false << 1 << "Question 2. ";
    // The second key is used up by ending the pause. One answer is scored, not two, and question 2
    // waits unanswered.
    QTest::newRow("answer key ends the pause, no answer")
        << "A B" << 1 << false << 1 << "Question 2. ";
}

void TestKeyboard::question_keys()
{
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    // Bank order matters here: the rows name question 1 and count on its correct answer being A.
    TestWindow app(in_bank_order(numbered_bank(3)));
    QuorviaProbe &probe = app.probe;
    app.show();
    QVERIFY(QTest::qWaitForWindowActive(&app));
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    // Waits for the question to take the focus, so that the first key of the row lands on the
    // group and not on the screen that was left.
    QVERIFY(arrive(&app));
    press(&app, keys);
    QApplication::processEvents(); // the next question's focus, when one came
    QTEST(probe.session().total_answered(), "answered");
    QTEST(probe.pause_running(), "pausing");
    QTEST(int(probe.session().current_index()), "question");
    QVERIFY2(focus_name().startsWith(focus), qPrintable(focus_name()));
}

// While the popup stays open the focus column names something in it. Once it closes, it names
// question 26, the one after the 25 answered on the way.
void TestKeyboard::popup_keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("opened"); // website requests
    QTest::addColumn<QString>("focus");

    const QString popup = QStringLiteral("TALUVE online Academy");
    const QString next = QStringLiteral("Question 26. ");
    QTest::newRow("hasty Return") << "Return" << true << 0 << popup;
    QTest::newRow("hasty Space") << "Space" << true << 0 << popup;
    // Keys that would answer a question must not get through to the quiz behind the popup.
    QTest::newRow("answer keys") << "A 1" << true << 0 << popup;
    QTest::newRow("Tab: open website") << "Tab" << true << 0 << "OPEN WEBSITE";
    QTest::newRow("Tab Tab: continue") << "Tab Tab" << true << 0 << "CONTINUE";
    QTest::newRow("Shift+Tab: continue") << "S-Tab" << true << 0 << "CONTINUE";
    QTest::newRow("Tab wraps") << "Tab Tab Tab" << true << 0 << "OPEN WEBSITE";
    QTest::newRow("continue by Return") << "S-Tab Return" << false << 0 << next;
    QTest::newRow("continue by Space") << "Tab Tab Space" << false << 0 << next;
    // Opening the website closes the popup as well, so this row expects one request and the next
    // question.
    QTest::newRow("open website by Return") << "Tab Return" << false << 1 << next;
    QTest::newRow("Escape") << "Escape" << false << 0 << next;
    QTest::newRow("Escape from a button") << "Tab Escape" << false << 0 << next;
}

void TestKeyboard::popup_keys()
{
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    TestWindow app(in_bank_order(numbered_bank(30)));
    QuorviaProbe &probe = app.probe;
    InfoPopup *popup = play_to_popup(app);
    QVERIFY(popup);
    m_urls.opened.clear();
    press(popup, keys);
    QFETCH(bool, open);
    QCOMPARE(probe.popup_open(), open);
    QTEST(int(m_urls.opened.size()), "opened");
    // Still the 25 from play_to_popup: no key pressed in the popup, or closing it, may score an
    // answer.
    QCOMPARE(probe.session().total_answered(), 25);
    if (!open) // the focus is back in the main window, on the next question
        QVERIFY(QTest::qWaitForWindowActive(&app));
    // Retried until it holds or times out, since the focus may arrive only after the window has
    // become active.
    QTRY_VERIFY2(focus_name().startsWith(focus), qPrintable(focus_name()));
}

void TestKeyboard::popup_gives_the_focus_back_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("window's close button") << "close";
    QTest::newRow("click") << "click";
    QTest::newRow("screen reader's press") << "press";
}

void TestKeyboard::popup_gives_the_focus_back()
{
    // However the popup closes, the main window is active again and the next question's group
    // has the focus: a screen reader reads it.
    QFETCH(QString, way);
    TestWindow app(in_bank_order(numbered_bank(30)));
    QuorviaProbe &probe = app.probe;
    InfoPopup *popup = play_to_popup(app);
    QVERIFY(popup);
    QPushButton *resume = find_button(popup, QStringLiteral("CONTINUE"));
    // Three separate routes to the same end: the window's own close, a real mouse click, and the
    // action a screen reader triggers through the accessibility interface.
    if (way == u"close")
        popup->close();
    else if (way == u"click")
        QTest::mouseClick(resume, Qt::LeftButton);
    else
        QAccessible::queryAccessibleInterface(resume)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!probe.popup_open()); // the press action clicks a moment later
    QVERIFY(QTest::qWaitForWindowActive(&app));
    QTRY_VERIFY2(focus_name().startsWith(QStringLiteral("Question 26. ")),
                 qPrintable(focus_name()));
}

void TestKeyboard::results_keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("welcome");
    QTest::addColumn<QString>("focus");

    const QString results = QStringLiteral("TRAINING COMPLETE, EXCELLENT");
    QTest::newRow("hasty Return") << "Return" << false << results;
    QTest::newRow("hasty Space") << "Space Space Space" << false << results;
    QTest::newRow("answer keys") << "A 1" << false << results;
    QTest::newRow("Tab: new session") << "Tab" << false << "START NEW SESSION";
    // The results screen has a single stop, so a further Tab comes back to the same button.
    QTest::newRow("Tab again stays") << "Tab Tab" << false << "START NEW SESSION";
    QTest::newRow("Shift+Tab: new session") << "S-Tab" << false << "START NEW SESSION";
    QTest::newRow("Return starts over") << "Tab Return" << true << WELCOME;
    QTest::newRow("Space starts over") << "S-Tab Space" << true << WELCOME;
    // The first Space starts over. The other two arrive on the welcome screen, where they must not
    // start a session, as with a key held down too long.
    QTest::newRow("held Space on the welcome screen") << "Tab Space Space Space" << true << WELCOME;
}

void TestKeyboard::results_keys()
{
    QFETCH(QString, keys);
    QFETCH(QString, focus);
    TestWindow app(in_bank_order(numbered_bank(1)));
    QuorviaProbe &probe = app.probe;
    app.show();
    QVERIFY(QTest::qWaitForWindowActive(&app));
    find_button(&app, QStringLiteral("START TRAINING"))->click();
    // Runs until the screen changes rather than for a fixed number of answers, so it does not
    // depend on how many correct ones the level asks for.
    while (probe.screen() == Screen::Quiz) {
        probe.answer_buttons().at(probe.session().current_question().correct)->click();
        probe.expire_pause();
    }
    QVERIFY(arrive(&app));
    press(&app, keys);
    QApplication::processEvents();
    QFETCH(bool, welcome);
    QCOMPARE(probe.screen(), welcome ? Screen::Welcome : Screen::Results);
    QCOMPARE(focus_name(), focus);
}

void TestKeyboard::focus_ring_only_from_keys()
{
    // Clicks focus no control and show no ring; Tab shows it around the focused control, in
    // the ring's colour, and it goes when the focus leaves.
    TestWindow app(numbered_bank(3));
    app.show();
    QVERIFY(arrive(&app));
    // Finds the ring by its class name at run time and counts it only when visible. If the class
    // were renamed this would give null, which the checks for no ring would accept; the check on
    // `shown` is the one that would fail.
    const auto ring = [&]() -> QWidget * {
        for (QWidget *child : app.findChildren<QWidget *>()) {
            if (QByteArray(child->metaObject()->className()) == "FocusRing" && child->isVisible())
                return child;
        }
        return nullptr;
    };
    auto *slider = app.findChild<QSlider *>();
    // Near the left end of the slider, at half its height.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(3, slider->height() / 2));
    QTest::mouseClick(find_label(&app, QString::fromUtf8("Quorvia")), Qt::LeftButton);
    QVERIFY(!ring());
    // Neither click moved the focus from where the screen had put it on arrival.
    QCOMPARE(focus_name(), WELCOME);

    press(&app, QStringLiteral("Tab Tab"));
    QWidget *shown = ring();
    QVERIFY(shown);
    // Around the slider's knob.
    const QRect around = focus_ring_outline(slider).translated(slider->mapTo(&app, QPoint(0, 0)));
    QVERIFY(shown->geometry().contains(around));
    // contains() is also true for equal rectangles, so the two checks together require the ring to
    // be larger than the knob's outline. Both are compared in the window's coordinates.
    QVERIFY(!around.contains(shown->geometry()));
    const QImage image = app.grab().toImage();
    QVERIFY(image.save(QDir(QStringLiteral(QUORVIA_GRAB_DIR))
                           .filePath(QStringLiteral("welcome-keyboard-focus.png"))));
    // The middle of the ring's top edge, one pixel down, lies in its stroke. The colour must match
    // exactly, and window coordinates are used as image pixels, which holds at a device pixel
    // ratio of 1.
    QCOMPARE(image.pixelColor(shown->geometry().center().x(), shown->geometry().top() + 1),
             theme::color(theme::FOCUS_RING));

    press(&app, QStringLiteral("Tab Return")); // START TRAINING: the question's group has focus
    QApplication::processEvents();
    QVERIFY(!ring());
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
