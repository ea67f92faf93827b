// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Test access to the window's state and steps, and helpers to find widgets by text.
#pragma once

#include "fitted_card.h"
#include "info_popup.h"
#include "question_screen.h"
#include "quorvia_app.h"
#include "welcome_screen.h"
#include "window_threads.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTimerEvent>
#include <QUrl>
#include <QtTest>

/// The window's state as the tests read it, through the window's and the screens' public
/// interfaces; empty where the screen that holds a widget is not on show.
class QuorviaProbe {
  public:
    explicit QuorviaProbe(QuorviaApp &app) : m_app(app) {}

    /// The window's session, to read, or to drive through its own rules.
    TrainingSession &session() { return m_app.session(); }
    const QuestionBank &bank() const { return m_app.bank(); }
    Screen screen() const { return m_app.screen(); }
    bool pause_running() const { return m_app.pause_running(); }
    int pause_timer_id() const { return m_app.pause_timer_id(); }
    QList<QPushButton *> answer_buttons() const
    {
        QList<QPushButton *> buttons;
        if (const QuestionScreen *question = m_app.question_screen()) {
            for (AnswerButton *button : question->answer_buttons())
                buttons.append(button);
        }
        return buttons;
    }
    QWidget *main_frame() const { return m_app.main_frame(); }
    QLabel *feedback() const
    {
        const QuestionScreen *question = m_app.question_screen();
        return question ? question->feedback() : nullptr;
    }
    QLabel *per_q_label() const
    {
        const QuestionScreen *question = m_app.question_screen();
        return question ? question->slots_label() : nullptr;
    }
    QLabel *rep_value() const
    {
        const WelcomeScreen *welcome = m_app.welcome_screen();
        return welcome ? welcome->level_label() : nullptr;
    }
    bool popup_open() const { return m_app.session().phase() == SessionPhase::PopupOpen; }
    const std::optional<QPixmap> &logo_large() const { return m_app.logos().large; }
    const std::optional<QPixmap> &logo_medium() const { return m_app.logos().medium; }
    const std::optional<QPixmap> &logo_small() const { return m_app.logos().small; }
    const std::optional<QPixmap> &icon_photo() const { return m_app.icon_photo(); }

    void show_question() { m_app.show_question(); }

    /// Delivers the pending auto-advance timer's expiry at once, as the event loop would.
    void expire_pause()
    {
        QTimerEvent expiry(m_app.pause_timer_id());
        QCoreApplication::sendEvent(&m_app, &expiry);
    }

  private:
    QuorviaApp &m_app;
};

/// Answers the session's current question right or wrong through its own rules, and moves on
/// past any popup due. Returns what the session does next.
inline SessionStep answer_and_advance(TrainingSession &session, bool right)
{
    const int correct = session.current_question().correct;
    session.score_answer(right ? correct : (correct + 1) % 3);
    session.take_due_popup();
    return session.advance();
}

/// The popup on show over `app`, if any.
inline InfoPopup *open_popup(QuorviaApp &app)
{
    for (InfoPopup *popup : app.findChildren<InfoPopup *>()) {
        if (popup->isVisible())
            return popup;
    }
    return nullptr;
}

/// Starts a session over `bank` and plays `answers` through the session's rules ('1' right,
/// '0' wrong), leaving the next question asked; the window is not redrawn.
inline void play(TrainingSession &session, const QuestionBank &bank, const QString &answers)
{
    session.start(bank);
    for (QChar answer : answers)
        answer_and_advance(session, answer == u'1');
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
    StartupInputs inputs = StartupInputs::built_in();
    inputs.load_bank = [bank] { return bank; };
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
    explicit TestWindow(const StartupInputs &inputs) : QuorviaApp(inputs), probe(*this) {}
    ~TestWindow() override { hide_windows_for_destruction(); }

    /// Shows the window and waits until it is on screen.
    bool show_exposed()
    {
        show();
        return QTest::qWaitForWindowExposed(this);
    }

    QuorviaProbe probe;
};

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
