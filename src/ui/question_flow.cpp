// The flow of a session from answer to answer: starting sessions and rounds, keys, the answer
// lock, the feedback pause and the popup cadence.
#include "quorvia_app.h"

#include "scoring_rules.h"

#include <QKeyEvent>

namespace {

// The key's symbol as a letter or a main-row digit; empty for every other key, keypad digits
// included.
QString key_symbol(const QKeyEvent &event)
{
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(u'A' + (key - Qt::Key_A)));
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !(event.modifiers() & Qt::KeypadModifier))
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    return {};
}

int answer_for_key(const QString &symbol)
{
    if (symbol == u"A" || symbol == u"1")
        return 0;
    if (symbol == u"B" || symbol == u"2")
        return 1;
    if (symbol == u"C" || symbol == u"3")
        return 2;
    return -1;
}

} // namespace

void QuorviaApp::_start_quiz()
{
    session.reset(all_questions);
    _start_round();
}

void QuorviaApp::_start_round()
{
    if (!session.begin_round()) {
        show_results();
        return;
    }
    _show_question();
}

void QuorviaApp::_on_key(const QKeyEvent &event)
{
    if (screen != u"quiz" || m_popup_open)
        return;
    if (auto_advance_id != 0) {
        // Any key ends the pause and is used up by it.
        _next_question();
        return;
    }
    const int choice = answer_for_key(key_symbol(event));
    if (choice >= 0)
        _select_answer(choice);
}

void QuorviaApp::_select_answer(int choice)
{
    if (auto_advance_id != 0 || screen != u"quiz" || m_popup_open)
        return; // already answered
    const AnswerOutcome outcome = session.score_answer(choice);
    _show_answer_outcome(outcome);
    auto_advance_id = startTimer(FEEDBACK_PAUSE_MS, Qt::PreciseTimer);
}

void QuorviaApp::_next_question()
{
    if (auto_advance_id != 0) {
        killTimer(auto_advance_id);
        auto_advance_id = 0;
    }
    if (session.total_answered >= session.next_popup_at) {
        session.next_popup_at += POPUP_EVERY;
        _show_info_popup([this] { _advance(); });
        return;
    }
    _advance();
}

void QuorviaApp::_advance()
{
    ++session.current_index;
    if (session.current_index >= static_cast<int>(session.current_round.size())) {
        _start_round();
        return;
    }
    _show_question();
}
