// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: owner of the question bank, the training session, the decoded pictures and
// the screen on show. The session decides what comes next; the window shows it, one screen
// class at a time (screens/). Start-up and the screen switches are in quorvia_app.cpp, the flow
// of a session (keys, answers, the feedback pause, the popup) in question_flow.cpp.
#pragma once

#include "question.h"
#include "training_session.h"

#include <QBasicTimer>
#include <QByteArrayView>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <optional>

class QKeyEvent;
class FocusRing;
class InfoPopup;
class QuestionScreen;
class ScreenWidget;
class WelcomeScreen;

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

/// The academy logo at the sizes the screens show it; each empty when the picture fails.
struct LogoPictures {
    std::optional<QPixmap> large;  // the welcome screen's
    std::optional<QPixmap> medium; // the results screen's
    std::optional<QPixmap> small;  // the question screen's header's
};

/// The logo from base64 `b64_data` at its three sizes, from the pixels the build prepared
/// where they fit the screen's density.
LogoPictures draw_logos(QByteArrayView b64_data);

/// Decodes base64 `b64_data` holding an image file into a picture drawn at exactly `size`
/// (both sides forced). Returns nothing when any step fails; reports nothing.
std::optional<QPixmap> decode_image(QByteArrayView b64_data, QSize size);

/// The window's size when it opens, and the smallest it can be made.
constexpr QSize WINDOW_SIZE{960, 720};
constexpr QSize MINIMUM_WINDOW_SIZE{880, 660};

/// The size the window opens at on a screen whose free area (less panels) is `available`,
/// where the window manager's frame takes `frame` around it: WINDOW_SIZE where that fits, else
/// the largest that fits, in each direction, never below MINIMUM_WINDOW_SIZE.
QSize fitted_window_size(QSize available, QMargins frame);

/// The screen that fills the content area.
enum class Screen { Welcome, Quiz, Results };

class QuorviaApp : public QMainWindow {
    Q_OBJECT
  public:
    /// Runs the whole start-up. Throws BankError when the bank cannot be loaded.
    explicit QuorviaApp(const StartupInputs &inputs = StartupInputs::built_in());
    ~QuorviaApp() override;

    /// Sizes the window to fit the free area of the screen it opens on (fitted_window_size),
    /// before it is shown, and once more when the window manager's frame is first known.
    void fit_to_screen();

    // The screens and the steps of a session, each also what a control of a screen calls.
    void show_welcome();
    void start_quiz();
    void show_question();
    void select_answer(int choice);
    void next_question();
    void advance();
    void show_results();

    /// The session, to read, or to drive through its own rules before a screen is built anew.
    TrainingSession &session() { return m_session; }
    const TrainingSession &session() const { return m_session; }
    const QuestionBank &bank() const { return m_all_questions; }
    const LogoPictures &logos() const { return m_logos; }
    const std::optional<QPixmap> &icon_photo() const { return m_icon_photo; }

    /// The screen on show, as the flow knows it, and as a widget.
    Screen screen() const { return m_screen; }
    ScreenWidget *current_screen() const { return m_current; }
    /// The question screen when it is on show, else null.
    QuestionScreen *question_screen() const;
    /// The welcome screen when it is on show, else null.
    WelcomeScreen *welcome_screen() const;
    /// The content area's frame that holds the screen.
    QWidget *main_frame() const { return m_main_frame; }

    /// Whether the feedback pause runs, and its timer's id (0 when it does not).
    bool pause_running() const { return m_auto_advance.isActive(); }
    int pause_timer_id() const { return m_auto_advance.timerId(); }

  protected:
    /// The keys no widget of the window took: the game's own, which on_key decides on.
    void keyPressEvent(QKeyEvent *event) override;
    /// During the feedback pause: every key of the window, before any widget sees it.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    /// Until the frame is known: fits the window once more to the screen with it.
    void moveEvent(QMoveEvent *event) override;

  private:
    void clear();
    /// Clears the content area for `screen`; returns the frame the screen is to be built in.
    QWidget *begin_screen(Screen screen);

    void on_slider(int val);
    void show_step(SessionStep step);
    void on_key(const QKeyEvent &event);
    void start_pause();
    void stop_pause();
    void show_info_popup(int popup_number, std::function<void()> on_continue);
    void on_close(InfoPopup *popup, const std::function<void()> &on_continue);

    QuestionBank m_all_questions;
    TrainingSession m_session;
    bool m_show_correct;
    LogoPictures m_logos;
    std::optional<QPixmap> m_icon_photo;

    Screen m_screen = Screen::Welcome;
    QBasicTimer m_auto_advance; // the feedback pause; while it runs, answers are locked

    QWidget *m_main_frame = nullptr; // the content area's frame
    ScreenWidget *m_current = nullptr;
    FocusRing *m_focus_ring = nullptr;
    bool m_fit_to_frame = false; // fit_to_screen() waits for the window manager's frame
};
