// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: owner of the question bank, the training session, the decoded pictures and
// the widgets of the screen on show. The session decides what comes next; the window draws it.
// Its screen builders and handlers live in one source file per screen (welcome_screen.cpp,
// question_screen.cpp, question_flow.cpp, info_popup.cpp, results_screen.cpp); start-up and the
// shared steps in main_window.cpp.
#pragma once

#include "question.h"
#include "training_session.h"

#include <QBasicTimer>
#include <QByteArrayView>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <optional>

class QKeyEvent;
class QLabel;
class QPushButton;
class QSlider;
class QVBoxLayout;
class FocusRing;
class InfoPopup;

/// What start-up takes from outside; the defaults are the program's own, tests replace them.
struct StartupInputs {
    std::function<QuestionBank()> load_bank;
    QByteArrayView logo_b64;
    QByteArrayView icon_b64;
    RoundShuffle shuffle;
    bool show_correct; // whether a wrong answer reveals the correct one

    /// The built-in bank loader and pictures, and rounds shuffled from the system's entropy.
    static StartupInputs built_in();
};

/// Decodes base64 `b64_data` holding an image file into a picture drawn at exactly `size`
/// (both sides forced). Returns nothing when any step fails; reports nothing.
std::optional<QPixmap> decode_image(QByteArrayView b64_data, QSize size);

/// The window's size when it opens, and the smallest it can be made.
constexpr QSize WINDOW_SIZE{960, 720};
constexpr QSize MINIMUM_WINDOW_SIZE{880, 660};

/// The screen that fills the content area.
enum class Screen { Welcome, Quiz, Results };

class QuorviaApp : public QMainWindow {
    Q_OBJECT
  public:
    /// Runs the whole start-up. Throws BankError when the bank cannot be loaded.
    explicit QuorviaApp(const StartupInputs &inputs = StartupInputs::built_in());
    ~QuorviaApp() override;

    void show_welcome();
    void show_results();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

  private:
    friend class QuorviaProbe;      // read access for the tests
    friend class QuorviaBenchProbe; // the benchmarks drive the private steps
    friend class QuestionPreview;   // the bank tool draws and measures one entry

    void clear();
    /// Clears the content area and starts `screen` in it: a fresh container with a vertical
    /// stack, returned for the builder to fill.
    QVBoxLayout *begin_screen(Screen screen);

    // Welcome screen
    QSlider *build_mastery_card(QVBoxLayout *stack, QWidget *shell);
    void on_slider(int val);

    // Session flow
    void start_quiz();
    void show_step(SessionStep step);
    void on_key(const QKeyEvent &event);
    void on_popup_key(InfoPopup *popup, const QKeyEvent &event);
    void select_answer(int choice);
    void next_question();
    void advance();

    // Question screen
    void show_question();
    void build_stats_header(QVBoxLayout *stack, QWidget *root);
    void build_progress_card(QVBoxLayout *stack, QWidget *root);
    void build_question_card(QVBoxLayout *stack, QWidget *root);
    void show_answer_outcome(const AnswerOutcome &outcome);
    void show_slots(int correct_count);

    // Info popup
    void show_info_popup(int popup_number, std::function<void()> on_continue);
    void on_close(InfoPopup *popup, const std::function<void()> &on_continue);

    QuestionBank m_all_questions;
    TrainingSession m_session;
    bool m_show_correct;
    std::optional<QPixmap> m_logo_large;
    std::optional<QPixmap> m_logo_medium;
    std::optional<QPixmap> m_logo_small;
    std::optional<QPixmap> m_icon_photo;

    Screen m_screen = Screen::Welcome;
    QBasicTimer m_auto_advance; // the feedback pause; while it runs, answers are locked

    // The content area and the widgets of the screen on show that later handlers change.
    QWidget *m_main_frame = nullptr;
    QWidget *m_screen_root = nullptr;
    QLabel *m_rep_value = nullptr;
    QLabel *m_per_q_label = nullptr;
    QLabel *m_feedback = nullptr;
    QList<QPushButton *> m_answer_buttons;
    QList<QWidget *> m_focus_chain; // the screen's keyboard stops, in reading order
    FocusRing *m_focus_ring = nullptr;
};
