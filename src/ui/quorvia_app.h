// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window: owner of the question bank, the session's flow (QuestionFlow, which owns the
// session), the decoded pictures and the screen on show. The flow decides what comes next; the
// window shows it, one screen class at a time (screens/), and hands it what the user does.
#pragma once

#include "question.h"
#include "startup/logo_pictures.h"
#include "startup/startup_inputs.h"

#include <QMainWindow>
#include <QPixmap>

#include <optional>

class QKeyEvent;
class FocusRing;
class InfoPopup;
class QuestionFlow;
class ScreenWidget;
struct AnswerOutcome;

class QuorviaApp : public QMainWindow {
    Q_OBJECT
  public:
    /// Runs the whole start-up. Throws BankError when the bank cannot be loaded.
    explicit QuorviaApp(const StartupInputs &inputs);
    ~QuorviaApp() override;

    /// Sizes the window to fit the free area of the screen it opens on (fitted_window_size),
    /// before it is shown, and once more when the window manager's frame is first known.
    void fit_to_screen();

  protected:
    /// The keys no widget of the window took: the game's own, which the flow decides on.
    void keyPressEvent(QKeyEvent *event) override;
    /// During the feedback pause: every key of the window, before any widget sees it.
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// Until the frame is known: fits the window once more to the screen with it.
    void moveEvent(QMoveEvent *event) override;

  private:
    void clear();
    /// Clears the content area; returns the frame the next screen is to be built in.
    QWidget *begin_screen();

    // The screens, each built anew by what the flow says comes next.
    void show_welcome();
    void show_question();
    void show_answer_outcome(const AnswerOutcome &outcome);
    void show_results();
    void show_info_popup(int popup_number);
    void on_close(InfoPopup *popup);
    void on_slider(int val);

    QuestionBank m_all_questions;
    QuestionFlow *m_flow;
    bool m_show_correct;
    LogoPictures m_logos;
    std::optional<QPixmap> m_icon_photo;

    QWidget *m_main_frame = nullptr; // the content area's frame
    // The screen on show (welcome, question or results, as the flow's session says); the
    // popup is a window of its own over it.
    ScreenWidget *m_current = nullptr;
    FocusRing *m_focus_ring = nullptr;
    bool m_fit_to_frame = false; // fit_to_screen() waits for the window manager's frame
};
