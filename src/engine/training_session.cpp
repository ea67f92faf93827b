#include "training_session.h"

#include "scoring_rules.h"

#include <algorithm>

TrainingSession::TrainingSession(std::uint64_t seed)
    : required_correct(DEFAULT_REQUIRED_CORRECT), next_popup_at(POPUP_EVERY), m_rng(seed)
{
}

void TrainingSession::reset(const QuestionBank &bank)
{
    questions.clear();
    questions.reserve(bank.size());
    for (const Question &entry : bank)
        questions.push_back({entry.question, entry.answers, entry.correct, 0});

    total_answered = 0;
    total_correct = 0;
    total_wrong = 0;
    learned_count = 0;
    score = 0;
    streak = 0;
    best_streak = 0;
    round_number = 0;
    next_popup_at = POPUP_EVERY;
    popup_index = 0;
}

bool TrainingSession::begin_round()
{
    std::vector<std::size_t> unlearned;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        if (questions[i].correct_count < required_correct)
            unlearned.push_back(i);
    }
    if (unlearned.empty())
        return false;

    ++round_number;
    std::shuffle(unlearned.begin(), unlearned.end(), m_rng);
    current_round = std::move(unlearned);
    current_index = 0;
    return true;
}

QuestionProgress &TrainingSession::current_question()
{
    return questions[current_round[static_cast<std::size_t>(current_index)]];
}

const QuestionProgress &TrainingSession::current_question() const
{
    return questions[current_round[static_cast<std::size_t>(current_index)]];
}

AnswerOutcome TrainingSession::score_answer(int choice)
{
    QuestionProgress &question = current_question();
    AnswerOutcome outcome;
    outcome.choice = choice;
    outcome.correct = question.correct;
    outcome.is_correct = choice == question.correct;

    ++total_answered;
    if (outcome.is_correct) {
        ++total_correct;
        ++streak;
        best_streak = std::max(best_streak, streak);
        outcome.bonus = streak_bonus(streak);
        outcome.gained = POINTS_CORRECT + outcome.bonus;
        score += outcome.gained;
        ++question.correct_count;
        if (question.correct_count == required_correct)
            ++learned_count;
    } else {
        ++total_wrong;
        streak = 0;
    }
    return outcome;
}

double TrainingSession::success_quote() const
{
    if (total_answered == 0)
        return 0.0;
    return static_cast<double>(total_correct) / total_answered * 100.0;
}

QString slots_text(int required_correct, int correct_count)
{
    const int slots = std::max(1, required_correct);
    QString text;
    text.reserve(slots * 6);
    for (int i = 0; i < slots; ++i) {
        if (i > 0)
            text += QStringLiteral("  /  ");
        text += i < correct_count ? QLatin1Char('1') : QLatin1Char('0');
    }
    return text;
}

std::uint64_t entropy_seed()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
