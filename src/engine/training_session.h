// The state of one training session and its rules: rounds over the unlearned questions in a
// fresh random order, scoring with streak bonuses, cumulative mastery and the success quote.
// Widget-free; the window owns one instance and drives it.
#pragma once

#include "question.h"

#include <QString>

#include <array>
#include <cstdint>
#include <random>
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

class TrainingSession {
  public:
    /// A session at its start-up values whose shuffles draw from a generator seeded with `seed`.
    explicit TrainingSession(std::uint64_t seed);

    int required_correct;
    std::vector<QuestionProgress> questions;
    std::vector<std::size_t> current_round; // indices into questions, in asking order
    int current_index = 0;
    int round_number = 0;
    int total_answered = 0;
    int total_correct = 0;
    int total_wrong = 0;
    int learned_count = 0;
    int score = 0;
    int streak = 0;
    int best_streak = 0;
    int next_popup_at;
    int popup_index = 0;

    /// Rebuilds `questions` from the bank and resets every counter but required_correct.
    void reset(const QuestionBank &bank);

    /// Starts the next round over the unlearned questions, shuffled. Returns false, changing
    /// nothing, when every question is learned and the session is over.
    bool begin_round();

    /// The question being asked: current_round at current_index. Only valid while one is shown.
    QuestionProgress &current_question();
    const QuestionProgress &current_question() const;

    /// Applies `choice` (0 to 2) to the current question and the counters.
    AnswerOutcome score_answer(int choice);

    /// Correct answers as a percentage of answers given; 0 when nothing has been answered.
    double success_quote() const;

  private:
    std::mt19937_64 m_rng;
};

/// The mastery slots for `correct_count` at level `required_correct`: one "1" or "0" per
/// required correct answer (at least one slot), joined by "  /  ".
QString slots_text(int required_correct, int correct_count);

/// A seed drawn from the system's entropy source, once per call.
std::uint64_t entropy_seed();
