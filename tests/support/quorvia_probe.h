// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Test access to the window's state and steps, and helpers to find widgets by text.
#pragma once

#include "popup_messages.h"
#include "question_flow.h"
#include "quorvia_app.h"
#include "screens/answer_button.h"
#include "screens/info_popup.h"
#include "screens/question_screen.h"
#include "screens/results_screen.h"
#include "screens/screen_widget.h"
#include "screens/welcome_screen.h"
#include "window_threads.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>
#include <QtTest>

/// The screen on show in the content area.
enum class Screen { None, Welcome, Quiz, Results };

/// The window's state as the tests read it, through the widgets it shows and the flow it
/// drives (its child QuestionFlow), as the window's own code reaches them; empty where the
/// screen that holds a widget is not on show.
class QuorviaProbe {
  public:
    explicit QuorviaProbe(QuorviaApp &app) : m_app(app) {}

    /// The window's flow, to drive as the window does.
    QuestionFlow &flow() const { return *m_app.findChild<QuestionFlow *>(); }
    const TrainingSession &session() const { return flow().session(); }
    /// The content area's frame that holds the screen.
    QWidget *main_frame() const { return m_app.findChild<QWidget *>(QStringLiteral("main_frame")); }
    /// The screen on show: a screen left is out of the frame at once.
    ScreenWidget *current_screen() const
    {
        return main_frame()->findChild<ScreenWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }
    Screen screen() const
    {
        ScreenWidget *shown = current_screen();
        if (qobject_cast<WelcomeScreen *>(shown))
            return Screen::Welcome;
        if (qobject_cast<QuestionScreen *>(shown))
            return Screen::Quiz;
        if (qobject_cast<ResultsScreen *>(shown))
            return Screen::Results;
        return Screen::None;
    }
    QuestionScreen *question_screen() const
    {
        return qobject_cast<QuestionScreen *>(current_screen());
    }
    bool pause_running() const { return flow().pause_running(); }
    /// The feedback pause's timer.
    QTimer *pause_timer() const { return flow().findChild<QTimer *>(); }
    QList<QPushButton *> answer_buttons() const
    {
        QList<QPushButton *> buttons;
        if (const QuestionScreen *question = question_screen()) {
            for (AnswerButton *button : question->answer_buttons())
                buttons.append(button);
        }
        return buttons;
    }
    QLabel *feedback() const
    {
        const QuestionScreen *question = question_screen();
        return question ? question->feedback() : nullptr;
    }
    QLabel *per_q_label() const
    {
        const QuestionScreen *question = question_screen();
        return question ? question->slots_label() : nullptr;
    }
    QLabel *rep_value() const
    {
        const auto *welcome = qobject_cast<WelcomeScreen *>(current_screen());
        return welcome ? welcome->level_label() : nullptr;
    }
    bool popup_open() const { return session().phase() == SessionPhase::PopupOpen; }

    /// Delivers the pending auto-advance timer's expiry at once, as the event loop would.
    void expire_pause()
    {
        QTimer *timer = pause_timer();
        QTimerEvent expiry(timer->timerId());
        QCoreApplication::sendEvent(timer, &expiry);
    }

  private:
    QuorviaApp &m_app;
};

/// The popup on show over `app`, if any.
inline InfoPopup *open_popup(QuorviaApp &app)
{
    for (InfoPopup *popup : app.findChildren<InfoPopup *>()) {
        if (popup->isVisible())
            return popup;
    }
    return nullptr;
}

/// Starts a session over `bank` in `app`'s flow, as START TRAINING does, and plays `answers`
/// through it ('1' right, '0' wrong), each pause ended at once and each popup closed with
/// CONTINUE; the window shows the next question asked, or the results.
inline void play(QuorviaApp &app, const QuestionBank &bank, const QString &answers)
{
    QuorviaProbe probe(app);
    probe.flow().start_quiz(bank);
    for (QChar answer : answers) {
        const int correct = probe.session().current_question().correct;
        probe.flow().select_answer(answer == u'1' ? correct : (correct + 1) % 3);
        probe.expire_pause();
        if (InfoPopup *popup = open_popup(app)) {
            for (QPushButton *button : popup->findChildren<QPushButton *>())
                if (button->text() == u"CONTINUE")
                    button->click();
        }
    }
}

/// The labels and buttons under `root` whose text is exactly `text`.
inline QLabel *find_label(QWidget *root, const QString &text)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

inline QPushButton *find_button(QWidget *root, const QString &text)
{
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

inline QColor text_color(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

/// A bank of `size` questions "Question n" whose correct answer cycles A, B, C.
inline QuestionBank numbered_bank(int size)
{
    QuestionBank bank;
    for (int i = 0; i < size; ++i) {
        const QString text = QStringLiteral("Question %1").arg(i + 1);
        bank.push_back({text,
                        {text + QStringLiteral(" first"), text + QStringLiteral(" second"),
                         text + QStringLiteral(" third")},
                        i % 3});
    }
    return bank;
}

/// Two questions; the first is the one about the CPU, whose answer is A.
inline QuestionBank cpu_bank()
{
    return {{QStringLiteral("What does CPU stand for?"),
             {QStringLiteral("Central Processing Unit"), QStringLiteral("Computer Personal Unit"),
              QStringLiteral("Central Programming Utility")},
             0},
            {QStringLiteral("Which key answers B?"),
             {QStringLiteral("A or 1"), QStringLiteral("B or 2"), QStringLiteral("C or 3")},
             1}};
}

/// Records the addresses the program asks the desktop to open, instead of starting a browser,
/// for as long as it lives.
class UrlRecorder : public QObject {
    Q_OBJECT
  public:
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> opened;

  public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

/// Start-up inputs with the built-in pictures, a fixed seed and `bank` in place of the loader.
inline StartupInputs inputs_with(QuestionBank bank, bool show_correct = false)
{
    StartupInputs inputs = StartupInputs::built_in([bank] { return bank; });
    inputs.shuffle = shuffle_with(std::mt19937_64(12345));
    inputs.show_correct = show_correct;
    return inputs;
}

/// Start-up inputs as inputs_with, with every round asked in bank order.
inline StartupInputs in_bank_order(QuestionBank bank, bool show_correct = false)
{
    StartupInputs inputs = inputs_with(std::move(bank), show_correct);
    inputs.shuffle = [](std::vector<std::size_t> &) {};
    return inputs;
}

/// The window started with `bank` (see inputs_with), with its probe.
class TestWindow : public QuorviaApp {
  public:
    explicit TestWindow(QuestionBank bank, bool show_correct = false)
        : TestWindow(inputs_with(std::move(bank), show_correct))
    {
    }
    explicit TestWindow(const StartupInputs &inputs)
        : QuorviaApp(inputs), probe(*this), bank(inputs.load_bank())
    {
    }
    ~TestWindow() override { hide_windows_for_destruction(); }

    /// Shows the window and waits until it is on screen.
    bool show_exposed()
    {
        show();
        return QTest::qWaitForWindowExposed(this);
    }

    QuorviaProbe probe;
    const QuestionBank bank; // the bank it started with
};

/// play() over the bank `app` started with.
inline void play(TestWindow &app, const QString &answers)
{
    play(app, app.bank, answers);
}

/// Answers every question asked right, through the window's answer buttons, ending each pause
/// at once and closing each popup with CONTINUE, until the results are on show.
inline void play_to_results(QuorviaApp &app)
{
    QuorviaProbe probe(app);
    while (probe.screen() == Screen::Quiz) {
        if (InfoPopup *popup = open_popup(app)) {
            find_button(popup, QStringLiteral("CONTINUE"))->click();
            continue;
        }
        probe.answer_buttons().at(probe.session().current_question().correct)->click();
        probe.expire_pause();
    }
}

/// Shows `app` (a bank of at least 26 questions, asked in bank order) and takes it to `screen`:
/// "welcome", "question" (the first, unanswered), "correct" or "wrong" (the first question
/// answered so, its outcome on show), "popup" (after 25 answers) or "results". Returns the
/// window that shows it, active: the popup for "popup"; null when it could not get there.
inline QWidget *reach_screen(TestWindow &app, const QString &screen)
{
    QuorviaProbe &probe = app.probe;
    app.show();
    if (!QTest::qWaitForWindowActive(&app))
        return nullptr;
    if (screen != u"welcome")
        find_button(&app, QStringLiteral("START TRAINING"))->click();
    const auto answer = [&probe](bool right) {
        const int correct = probe.session().current_question().correct;
        probe.answer_buttons().at(right ? correct : (correct + 1) % 3)->click();
    };
    QWidget *window = &app;
    if (screen == u"correct" || screen == u"wrong") {
        answer(screen == u"correct");
    } else if (screen == u"popup") {
        for (int answered = 1; answered <= 25; ++answered) {
            answer(true);
            probe.expire_pause();
        }
        window = open_popup(app);
        if (!window || !QTest::qWaitForWindowActive(window))
            return nullptr;
    } else if (screen == u"results") {
        while (probe.screen() == Screen::Quiz) {
            if (InfoPopup *popup = open_popup(app)) {
                find_button(popup, QStringLiteral("CONTINUE"))->click();
                if (!QTest::qWaitFor([&probe] { return !probe.popup_open(); }, 2000))
                    return nullptr;
                continue;
            }
            answer(true);
            probe.expire_pause();
        }
    }
    QApplication::processEvents(); // the focus on arrival
    return window;
}
