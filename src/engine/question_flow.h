// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The flow of a session from one question to the next: the answer keys, the answer lock, the
// feedback pause that any key cuts short, the info popup's cadence, and moving on to the next
// question, round or the results. No widgets: the window drives it with what the user does and
// shows what its signals say; a test drives it the same way, without a window.
#pragma once

#include "question.h"
#include "round_order.h"
#include "training_session.h"

#include <QObject>
#include <Qt>

class QTimer;

class QuestionFlow : public QObject {
    Q_OBJECT
  public:
    /// A flow over a session at its start-up values whose rounds are ordered by `shuffle`.
    explicit QuestionFlow(RoundShuffle shuffle, QObject *parent = nullptr);

    const TrainingSession &session() const { return m_session; }

    /// Sets the mastery level; refused outside 1 to 5 and while a session runs.
    bool set_required_correct(int level);

    /// Starts a session over `bank`: its first question is asked, or it is finished at once
    /// when the bank is empty.
    void start_quiz(const QuestionBank &bank);

    /// Scores `choice` (0 to 2) for the question asked and starts the feedback pause; nothing
    /// while the question is already answered (the answer lock) or none is asked.
    void select_answer(int choice);

    /// A key pressed in the window, `key` as Qt names it. While a question is asked, A or 1, B or
    /// 2, C or 3 (main row, either case) answer it; during the pause any key ends it and is used
    /// up by it; otherwise, and while the popup is open, keys do nothing.
    void on_key(int key, Qt::KeyboardModifiers modifiers);

    /// The info popup has closed: the flow goes on to the next question, round or the results.
    void popup_closed();

    /// Whether the feedback pause runs; the window then gives every key to on_key first.
    bool pause_running() const;

  Q_SIGNALS:
    /// The session asks its current question (session().current_question()).
    void question_asked();
    /// The answer to the question asked is scored; the pause has begun.
    void answer_scored(const AnswerOutcome &outcome);
    /// A popup is due: the one that counts `popup_number` from 0 in this session. The flow
    /// waits for popup_closed().
    void popup_due(int popup_number);
    /// Every question is learned, or the bank was empty.
    void finished();
    void pause_started();
    void pause_ended();

  private:
    void next_question();
    void advance();
    void show_step(SessionStep step);
    void stop_pause();

    TrainingSession m_session;
    QTimer *m_auto_advance; // the feedback pause; while it runs, answers are locked
    bool m_pausing = false; // from the answer until the pause is ended, by the timer or a key
};
