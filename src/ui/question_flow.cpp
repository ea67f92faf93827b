// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// The flow of a session as the window drives it: keys, answers, the feedback pause and the
// popup. The session decides what is allowed and what comes next; these steps draw it.
#include "quorvia_app.h"

#include "info_popup.h"
#include "keyboard_path.h"
#include "question_screen.h"
#include "scoring_rules.h"
#include "screen_widget.h"
#include "widgets.h"

#include <QApplication>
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

void QuorviaApp::start_quiz()
{
    show_step(m_session.start(m_all_questions));
}

void QuorviaApp::show_step(SessionStep step)
{
    if (step == SessionStep::Finished)
        show_results();
    else
        show_question();
}

void QuorviaApp::on_key(const QKeyEvent &event)
{
    // The welcome and results screens leave keys to their controls (the keyboard path).
    if (m_screen != Screen::Quiz || m_session.phase() == SessionPhase::PopupOpen)
        return;
    if (m_auto_advance.isActive()) {
        // Any key, Tab included, ends the pause and is used up by it.
        next_question();
        return;
    }
    // Tab and Shift+Tab never come here: Qt moves the focus through the answers, to be read.
    if (const int choice = answer_for_key(key_symbol(event)); choice >= 0)
        select_answer(choice);
}

void QuorviaApp::select_answer(int choice)
{
    if (m_screen != Screen::Quiz)
        return;
    const std::optional<AnswerOutcome> outcome = m_session.score_answer(choice);
    if (!outcome)
        return; // already answered: the answer lock
    question_screen()->show_answer_outcome(*outcome);
    start_pause();
}

void QuorviaApp::start_pause()
{
    m_auto_advance.start(FEEDBACK_PAUSE_MS, Qt::PreciseTimer, this);
    qApp->installEventFilter(this);
}

void QuorviaApp::stop_pause()
{
    m_auto_advance.stop();
    qApp->removeEventFilter(this);
}

void QuorviaApp::next_question()
{
    stop_pause();
    if (const std::optional<int> popup = m_session.take_due_popup()) {
        show_info_popup(*popup, [this] { advance(); });
        return;
    }
    advance();
}

void QuorviaApp::advance()
{
    show_step(m_session.advance());
}

void QuorviaApp::show_info_popup(int popup_number, std::function<void()> on_continue)
{
    auto *popup = new InfoPopup(this, POPUP_MESSAGES[popup_number % POPUP_MESSAGES.size()]);
    connect(popup, &InfoPopup::close_requested, popup,
            [this, popup, on_continue] { on_close(popup, on_continue); });
    // The popup itself takes the focus, not a button: a key pressed as it opens presses nothing.
    focus_on_arrival(popup);
    popup->show();
}

void QuorviaApp::on_close(InfoPopup *popup, const std::function<void()> &on_continue)
{
    // Only the first close request counts: a later one finds the popup already closed.
    if (m_session.phase() != SessionPhase::PopupOpen)
        return;
    const std::function<void()> resume = on_continue; // outlives the popup's connections
    dispose(popup);
    // The focus comes back to this window, where the next screen puts it; left alone, a screen
    // reader would stay on the destroyed popup.
    activateWindow();
    resume();
}
