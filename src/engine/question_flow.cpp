// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_flow.h"

#include "scoring_rules.h"

#include <QTimer>

namespace {

// The answer a key stands for: a letter A to C or a main-row digit 1 to 3, in either case;
// -1 for every other key, keypad digits included.
int answer_for_key(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_A:
        return 0;
    case Qt::Key_B:
        return 1;
    case Qt::Key_C:
        return 2;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
        return modifiers & Qt::KeypadModifier ? -1 : key - Qt::Key_1;
    default:
        return -1;
    }
}

} // namespace

QuestionFlow::QuestionFlow(RoundShuffle shuffle, QObject *parent)
    : QObject(parent), m_session(std::move(shuffle)), m_auto_advance(new QTimer(this))
{
    m_auto_advance->setSingleShot(true);
    m_auto_advance->setTimerType(Qt::PreciseTimer);
    m_auto_advance->setInterval(FEEDBACK_PAUSE_MS);
    connect(m_auto_advance, &QTimer::timeout, this, &QuestionFlow::next_question);
}

bool QuestionFlow::set_required_correct(int level)
{
    return m_session.set_required_correct(level);
}

void QuestionFlow::start_quiz(const QuestionBank &bank)
{
    stop_pause();
    show_step(m_session.start(bank));
}

void QuestionFlow::select_answer(int choice)
{
    const std::optional<AnswerOutcome> outcome = m_session.score_answer(choice);
    if (!outcome)
        return; // already answered, or no question asked: the answer lock
    Q_EMIT answer_scored(*outcome);
    m_auto_advance->start();
    m_pausing = true;
    Q_EMIT pause_started();
}

void QuestionFlow::on_key(int key, Qt::KeyboardModifiers modifiers)
{
    // No session on show (welcome, results), or the popup open: keys are the controls' alone.
    if (!m_session.is_running() || m_session.phase() == SessionPhase::PopupOpen)
        return;
    if (pause_running()) {
        // Any key, Tab included, ends the pause and is used up by it.
        next_question();
        return;
    }
    if (const int choice = answer_for_key(key, modifiers); choice >= 0)
        select_answer(choice);
}

void QuestionFlow::popup_closed()
{
    // Only once per popup: a later call finds it closed.
    if (m_session.phase() == SessionPhase::PopupOpen)
        advance();
}

bool QuestionFlow::pause_running() const
{
    return m_auto_advance->isActive();
}

void QuestionFlow::next_question()
{
    stop_pause();
    if (const std::optional<int> popup = m_session.take_due_popup()) {
        Q_EMIT popup_due(*popup);
        return;
    }
    advance();
}

void QuestionFlow::advance()
{
    show_step(m_session.advance());
}

void QuestionFlow::show_step(SessionStep step)
{
    if (step == SessionStep::Finished)
        Q_EMIT finished();
    else
        Q_EMIT question_asked();
}

void QuestionFlow::stop_pause()
{
    // The timer that has just fired is no longer active: the pause is over all the same.
    if (!m_pausing)
        return;
    m_pausing = false;
    m_auto_advance->stop();
    Q_EMIT pause_ended();
}
