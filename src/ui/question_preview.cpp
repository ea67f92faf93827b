// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_preview.h"

#include <QApplication>

#include <algorithm>

namespace {

// Lets every posted layout request, queued show and deferred deletion run, as the event loop
// would before the next frame: the preview never enters the loop.
void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

QuestionPreview::QuestionPreview(QuestionBank bank, bool show_correct)
    : m_first_entry(std::make_shared<std::size_t>(0))
{
    StartupInputs inputs = StartupInputs::built_in();
    inputs.load_bank = [bank = std::move(bank)] { return bank; };
    // The entry asked first, the others after it in bank order.
    inputs.shuffle = [first = m_first_entry](std::vector<std::size_t> &round) {
        const auto at = std::find(round.begin(), round.end(), *first);
        if (at != round.end())
            std::rotate(round.begin(), at, std::next(at));
    };
    inputs.show_correct = show_correct;
    m_app = std::make_unique<QuorviaApp>(inputs);
    // Widgets are laid out only once shown; the offscreen platform puts nothing on a display.
    m_app->show();
    settle();
}

QuestionPreview::~QuestionPreview() = default;

void QuestionPreview::show_entry(std::size_t entry, std::optional<int> choice, QSize size)
{
    *m_first_entry = entry;
    if (m_app->size() != size)
        m_app->resize(size);
    m_app->start_quiz();
    if (choice) {
        m_app->select_answer(*choice);
        m_app->m_auto_advance.stop(); // the outcome stays, as no event loop would move on
    }
    settle();
}

void QuestionPreview::resize(QSize size)
{
    m_app->resize(size);
    settle();
}

QImage QuestionPreview::grab() const
{
    return m_app->grab().toImage();
}
