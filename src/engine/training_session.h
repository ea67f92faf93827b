// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// One training session and every rule that moves it on: rounds over the unlearned questions in a
// fresh random order, scoring with streak bonuses, cumulative mastery, the answer lock, the info
// popup's cadence and the success quote. Widget-free: the window asks it what to show and draws.
#pragma once

#include "question.h"
#include "round_order.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

/// The session's own copy of one bank question, with its correct answers so far.
struct QuestionProgress {
    QString question;
    std::array<QString, 3> answers;
    int correct = 0;
    int correct_count = 0;
};

/// What scoring one answer yields.
struct AnswerOutcome {
    int choice = 0;
    int correct = 0;
    bool is_correct = false;
    int gained = 0; // POINTS_CORRECT plus bonus when correct, 0 when wrong
    int bonus = 0;  // 0, 5, 15 or 30; 0 when wrong
};

/// Where a session stands between two of its operations.
enum class SessionPhase {
    NotStarted,     // no session yet: the level may be set
    AwaitingAnswer, // a question is asked and open for one answer
    Answered,       // the answer is in; the feedback pause runs until advance()
    PopupOpen,      // a due info popup was taken; advance() once it closes
    Finished,       // every question learned (or the bank empty); the level may be set
};

/// What the window shows after start() or advance().
enum class SessionStep {
    NextQuestion, // the next question of the running round
    NewRound,     // the first question of a new round
    Finished,     // the results
};

class TrainingSession {
  public:
    /// A session at its start-up values whose rounds are ordered by `shuffle`.
    explicit TrainingSession(RoundShuffle shuffle);

    /// Sets the mastery level. Refused, changing nothing, outside 1 to 5 and while a session
    /// runs, so a session keeps the level it started with.
    bool set_required_correct(int level);

    /// Starts a session over `bank`: every counter but the level back to zero, then the first
    /// round. Finished at once when the bank is empty.
    SessionStep start(const QuestionBank &bank);

    /// Scores `choice` (0 to 2) for the question asked. Refused, changing nothing, unless a
    /// question is awaiting its answer: the answer lock.
    std::optional<AnswerOutcome> score_answer(int choice);

    /// After an answer: whether the info popup is due now. A due popup is taken once; the
    /// returned number counts the session's popups from 0 and picks its message.
    std::optional<int> take_due_popup();

    /// After an answer (and its popup, if one was taken): the next question of the round, else
    /// a new shuffled round of the unlearned questions, else the end of the session.
    SessionStep advance();

    SessionPhase phase() const { return m_phase; }
    bool is_running() const;

    int required_correct() const { return m_required_correct; }
    const std::vector<QuestionProgress> &questions() const { return m_questions; }
    const std::vector<std::size_t> &current_round() const { return m_current_round; }
    int current_index() const { return m_current_index; }
    int round_number() const { return m_round_number; }
    int total_answered() const { return m_total_answered; }
    int total_correct() const { return m_total_correct; }
    int total_wrong() const { return m_total_wrong; }
    int learned_count() const { return m_learned_count; }
    int score() const { return m_score; }
    int streak() const { return m_streak; }
    int best_streak() const { return m_best_streak; }
    int next_popup_at() const { return m_next_popup_at; }
    int popup_index() const { return m_popup_index; }

    /// The question being asked: current_round at current_index. Only valid from the first
    /// question of a session until it is finished.
    const QuestionProgress &current_question() const;

    /// Correct answers as a percentage of answers given; 0 when nothing has been answered.
    double success_quote() const;

    /// The mastery slots of a question with `correct_count` correct answers at this level.
    QString slots_text(int correct_count) const;

  private:
    bool begin_round();

    RoundShuffle m_shuffle;
    SessionPhase m_phase = SessionPhase::NotStarted;
    int m_required_correct;
    std::vector<QuestionProgress> m_questions;
    std::vector<std::size_t> m_current_round; // indices into m_questions, in asking order
    int m_current_index = 0;
    int m_round_number = 0;
    int m_total_answered = 0;
    int m_total_correct = 0;
    int m_total_wrong = 0;
    int m_learned_count = 0;
    int m_score = 0;
    int m_streak = 0;
    int m_best_streak = 0;
    int m_next_popup_at;
    int m_popup_index = 0;
};

/// The mastery slots for `correct_count` at level `required_correct`: one "1" or "0" per
/// required correct answer (at least one slot), joined by "  /  ".
QString slots_text(int required_correct, int correct_count);
