// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The question screen: statistics header, learned progress, the question and its answers, and
// the outcome of an answer shown in place. Laid out by the numbers of card_geometry.h.
#pragma once

#include "screens/answer_button.h"
#include "screens/card_fitter.h"
#include "screens/screen_widget.h"
#include "training_session.h"

#include <QList>
#include <QPixmap>

#include <optional>

class AnswerButton;
class CardFitter;
class QLabel;

class QuestionScreen : public ScreenWidget {
    Q_OBJECT
  public:
    /// The screen for `session`'s current question, its statistics read now; `bank_size` is
    /// the bank's number of questions, `logo` the header's small logo, if any. A wrong answer
    /// reveals the correct one when `show_correct` says so. `session` must outlive the screen.
    QuestionScreen(const TrainingSession &session, int bank_size,
                   const std::optional<QPixmap> &logo, bool show_correct, QWidget *frame);

    /// Shows `outcome`, the session's scoring of an answer to this question: the slots after a
    /// correct answer, the feedback line, the answer buttons' colours; all of them disabled.
    void show_answer_outcome(const AnswerOutcome &outcome);

    /// The three answer buttons, A to C.
    const QList<AnswerButton *> &answer_buttons() const { return m_answer_buttons; }
    /// The feedback line under the answers.
    QLabel *feedback() const { return m_feedback; }
    /// The mastery slots of this question, under the banner.
    QLabel *slots_label() const { return m_per_q_label; }
    /// How the card fits its texts at its size now.
    const CardFitter &fitter() const { return *m_fitter; }

  Q_SIGNALS:
    /// Answer button `choice` (0 to 2) was clicked.
    void answer_chosen(int choice);

  private:
    void build_stats_header(const std::optional<QPixmap> &logo);
    void build_progress_card(int bank_size);
    void build_question_card();
    void show_slots(int correct_count);

    const TrainingSession &m_session;
    bool m_show_correct;
    QLabel *m_per_q_label = nullptr;
    QLabel *m_feedback = nullptr;
    QList<AnswerButton *> m_answer_buttons;
    CardFitter *m_fitter = nullptr;
};
