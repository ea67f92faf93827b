// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_preview.h"

#include "screens/content_area.h"
#include "screens/question_screen.h"
#include "startup/images.h"
#include "widgets/dispose.h"
#include "widgets/theme.h"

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
    : m_bank(std::move(bank)), m_show_correct(show_correct),
      m_first_entry(std::make_shared<std::size_t>(0)),
      // The entry asked first, the others after it in bank order.
      m_session([first = m_first_entry](std::vector<std::size_t> &round) {
          const auto at = std::find(round.begin(), round.end(), *first);
          if (at != round.end())
              std::rotate(round.begin(), at, std::next(at));
      })
{
    // The program's theme, pictures and content area, with the window's background.
    theme::apply_light_theme(*qApp);
    m_logos = draw_logos(QByteArrayView(LOGO_B64.data(), qsizetype(LOGO_B64.size())));
    m_window = std::make_unique<ContentArea>();
    theme::set_background(m_window.get(), theme::BG_COLOR);
    m_window->setAutoFillBackground(true);
    // Sized as the program's window; its minimum set, as there, so that the layout does not
    // set one from the screen's contents (which the offscreen platform reports it cannot pass
    // on).
    m_window->setMinimumSize(MINIMUM_WINDOW_SIZE);
    m_window->resize(WINDOW_SIZE);
    // Widgets are laid out only once shown; the offscreen platform puts nothing on a display.
    m_window->show();
    settle();
}

QuestionPreview::~QuestionPreview() = default;

void QuestionPreview::show_entry(std::size_t entry, std::optional<int> choice, QSize size)
{
    *m_first_entry = entry;
    if (m_window->size() != size)
        m_window->resize(size);
    if (m_screen)
        dispose(m_screen);
    m_session.start(m_bank);
    m_screen = new QuestionScreen(m_session, static_cast<int>(m_bank.size()), m_logos.small,
                                  m_show_correct, m_window->frame());
    if (choice) {
        if (const std::optional<AnswerOutcome> outcome = m_session.score_answer(*choice))
            m_screen->show_answer_outcome(*outcome);
    }
    settle();
}

void QuestionPreview::resize(QSize size)
{
    m_window->resize(size);
    settle();
}

QImage QuestionPreview::grab() const
{
    return m_window->grab().toImage();
}

const QWidget &QuestionPreview::window() const
{
    return *m_window;
}
