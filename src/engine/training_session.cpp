// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "training_session.h"

#include "scoring_rules.h"

#include <algorithm>

// Runs a quiz as a state machine over m_phase. start copies the bank, then begin_round collects
// the questions still short of the required correct answers, shuffles their indices and opens the
// first. From there score_answer, take_due_popup when one is due, and advance follow in that
// order, each checking the phase before it changes anything. A wrongly answered question is not
// asked again within its round but is collected for the next one, and the session finishes when
// nothing is left to collect.
TrainingSession::TrainingSession(RoundShuffle shuffle)
    : m_shuffle(std::move(shuffle)), m_required_correct(DEFAULT_REQUIRED_CORRECT),
      m_next_popup_at(POPUP_EVERY)
{
}

bool TrainingSession::is_running() const
{
    return m_phase != SessionPhase::NotStarted && m_phase != SessionPhase::Finished;
}

bool TrainingSession::set_required_correct(int level)
{
    if (is_running() || level < MIN_REQUIRED_CORRECT || level > MAX_REQUIRED_CORRECT)
        return false;
    m_required_correct = level;
    return true;
}

SessionStep TrainingSession::start(const QuestionBank &bank)
{
    m_questions.clear();
    m_questions.reserve(bank.size());
    for (const Question &entry : bank)
        m_questions.push_back({entry.question, entry.answers, entry.correct, 0});

    m_total_answered = 0;
    m_total_correct = 0;
    m_total_wrong = 0;
    m_learned_count = 0;
    m_score = 0;
    m_streak = 0;
    m_best_streak = 0;
    m_round_number = 0;
    m_next_popup_at = POPUP_EVERY;
    m_popup_index = 0;
    return begin_round() ? SessionStep::NewRound : SessionStep::Finished;
}

bool TrainingSession::begin_round()
{
    std::vector<std::size_t> unlearned;
    for (std::size_t i = 0; i < m_questions.size(); ++i) {
        // Correct answers add up across rounds and a wrong one takes none away: at level 3, a
        // question answered correctly twice stays in until its third.
        if (m_questions[i].correct_count < m_required_correct)
            unlearned.push_back(i);
    }
    if (unlearned.empty()) {
        // The round count, round and position stay: the results read the rounds played.
        m_phase = SessionPhase::Finished;
        return false;
    }

    ++m_round_number;
    m_shuffle(unlearned);
    m_current_round = std::move(unlearned);
    m_current_index = 0;
    m_phase = SessionPhase::AwaitingAnswer;
    return true;
}

const QuestionProgress &TrainingSession::current_question() const
{
    // Until advance() this is still the question just answered. Once the session finishes,
    // m_current_index equals the round's size, so the lookup would run out of range.
    return m_questions[m_current_round[static_cast<std::size_t>(m_current_index)]];
}

std::optional<AnswerOutcome> TrainingSession::score_answer(int choice)
{
    if (m_phase != SessionPhase::AwaitingAnswer || choice < 0 || choice > 2)
        return std::nullopt;
    m_phase = SessionPhase::Answered;

    QuestionProgress &question = m_questions[m_current_round[std::size_t(m_current_index)]];
    AnswerOutcome outcome;
    outcome.choice = choice;
    outcome.correct = question.correct;
    outcome.is_correct = choice == question.correct;

    ++m_total_answered;
    if (outcome.is_correct) {
        ++m_total_correct;
        ++m_streak;
        m_best_streak = std::max(m_best_streak, m_streak);
        // The streak already includes this answer: the third correct one in a row earns 10 + 5 =
        // 15 points.
        outcome.bonus = streak_bonus(m_streak);
        outcome.gained = POINTS_CORRECT + outcome.bonus;
        m_score += outcome.gained;
        ++question.correct_count;
        // Equality counts a question once, on the answer that reaches the level; begin_round then
        // leaves it out of later rounds.
        if (question.correct_count == m_required_correct)
            ++m_learned_count;
    } else {
        ++m_total_wrong;
        m_streak = 0;
    }
    return outcome;
}

std::optional<int> TrainingSession::take_due_popup()
{
    if (m_phase != SessionPhase::Answered || m_total_answered < m_next_popup_at)
        return std::nullopt;
    // The 25th answer moves the threshold to 50, and the phase change below makes a second call
    // for the same answer return nothing.
    m_next_popup_at += POPUP_EVERY;
    m_phase = SessionPhase::PopupOpen;
    return m_popup_index++;
}

SessionStep TrainingSession::advance()
{
    if (m_phase == SessionPhase::AwaitingAnswer)
        return SessionStep::NextQuestion; // nothing answered yet: stay on this question
    if (m_phase != SessionPhase::Answered && m_phase != SessionPhase::PopupOpen)
        return SessionStep::Finished;

    ++m_current_index;
    if (m_current_index < static_cast<int>(m_current_round.size())) {
        m_phase = SessionPhase::AwaitingAnswer;
        return SessionStep::NextQuestion;
    }
    return begin_round() ? SessionStep::NewRound : SessionStep::Finished;
}

double TrainingSession::success_quote() const
{
    if (m_total_answered == 0)
        return 0.0;
    return static_cast<double>(m_total_correct) / m_total_answered * 100.0;
}

QString TrainingSession::slots_text(int correct_count) const
{
    return ::slots_text(m_required_correct, correct_count);
}

QString slots_text(int required_correct, int correct_count)
{
    const int slots = std::max(1, required_correct);
    QString text;
    // An upper bound of one digit and a five-character separator per slot: 3 slots reserve 18 and
    // use 13.
    text.reserve(slots * 6);
    for (int i = 0; i < slots; ++i) {
        if (i > 0)
            text += QStringLiteral("  /  ");
        text += i < correct_count ? QLatin1Char('1') : QLatin1Char('0');
    }
    return text;
}
