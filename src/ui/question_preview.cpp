// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_preview.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The most question lines tried out: far more than any card holds.
constexpr int MOST_LINES_TRIED = 60;

// Lets every posted layout request, queued show and deferred deletion run, as the event loop
// would before the next frame: the preview never enters the loop.
void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QLabel *question_label(QWidget *screen_root)
{
    return screen_root->findChild<QLabel *>(QStringLiteral("questionText"));
}

// The height `widget` needs to show whole at its width.
int needed_height(const QWidget *widget)
{
    return widget->hasHeightForWidth() ? widget->heightForWidth(widget->width())
                                       : widget->minimumSizeHint().height();
}

// Whether everything on the question card shows whole. When the card is short of height, its
// layout squeezes its tallest rows first, the button row and the question text: a squeezed
// text loses its last lines, and squeezed buttons first lose their spacing, then their ends
// (the last one reaching out of the row) and then overlap.
bool card_shows_whole(const QWidget *card, const QList<QPushButton *> &buttons)
{
    const QWidget *button_row = buttons.isEmpty() ? nullptr : buttons.front()->parentWidget();
    for (const QWidget *element : card->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (element->isHidden())
            continue;
        if (element->geometry().bottom() > card->rect().bottom())
            return false;
        if (element != button_row && element->height() < needed_height(element))
            return false;
    }
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QRect place = buttons[i]->geometry();
        if (place.bottom() > button_row->rect().bottom())
            return false;
        if (i + 1 < buttons.size() && place.bottom() >= buttons[i + 1]->geometry().top())
            return false;
    }
    return true;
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

ScreenRoom QuestionPreview::room()
{
    ScreenRoom room;
    for (qsizetype i = 0; i < m_app->m_answer_buttons.size() && i < 3; ++i) {
        const QPushButton *button = m_app->m_answer_buttons[i];
        // The text drawn from the left edge of the button, its '&' doubled and drawn as one.
        room.answer_width[i] =
            button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        room.button_room[i] = button->contentsRect().width();
    }
    const QLabel *text = question_label(m_app->m_screen_root);
    // The label's height for n lines is n times the font's height.
    room.question_lines = text->heightForWidth(text->width()) / text->fontMetrics().height();
    room.question_lines_room = question_lines_room();
    return room;
}

int QuestionPreview::question_lines_room()
{
    const QSize size = m_app->size();
    const auto known = m_lines_room.find({size.width(), size.height()});
    if (known != m_lines_room.end())
        return known->second;

    // The screen's layout depends on the question only through its number of lines: try
    // ever more lines of one letter each in the question's place until something is cut off.
    QLabel *text = question_label(m_app->m_screen_root);
    const QWidget *card = text->parentWidget();
    const QString question = text->text();
    int room = 0;
    QString lines = QStringLiteral("X");
    for (int count = 1; count <= MOST_LINES_TRIED; ++count, lines += QStringLiteral("\nX")) {
        text->setText(lines);
        settle();
        if (!card_shows_whole(card, m_app->m_answer_buttons))
            break;
        room = count;
    }
    text->setText(question);
    settle();
    m_lines_room[{size.width(), size.height()}] = room;
    return room;
}
