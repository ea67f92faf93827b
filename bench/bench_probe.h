// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// Benchmark access to the window's private steps: start a session, answer, end the pause.
#pragma once

#include "info_popup.h"
#include "quorvia_app.h"

#include <QApplication>

class QuorviaBenchProbe {
  public:
    explicit QuorviaBenchProbe(QuorviaApp &app) : m_app(app) {}

    TrainingSession &session() { return m_app.m_session; }
    const QuestionBank &bank() const { return m_app.m_all_questions; }
    Screen screen() const { return m_app.m_screen; }
    QWidget *main_frame() const { return m_app.m_main_frame; }

    void start_quiz() { m_app.start_quiz(); }
    void show_question() { m_app.show_question(); }
    void clear() { m_app.clear(); }

    /// One turn: answers the question on screen with `choice`, ends the feedback pause at once
    /// and, when an academy fact opens, closes it; the next screen is then built.
    void answer_and_move_on(int choice)
    {
        m_app.select_answer(choice);
        m_app.next_question();
        if (m_app.m_session.phase() == SessionPhase::PopupOpen) {
            // The close request, as the window manager's close button sends it: continues.
            for (InfoPopup *popup : m_app.findChildren<InfoPopup *>()) {
                if (popup->isVisible())
                    popup->close();
            }
        }
    }

  private:
    QuorviaApp &m_app;
};
