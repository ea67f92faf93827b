// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/card_fitter.h"

#include "screens/answer_button.h"
#include "screens/question_label.h"

#include "widgets/dispose.h"
#include "widgets/theme.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
CardFitter::CardFitter(QWidget *card, QuestionLabel *label, QList<AnswerButton *> buttons,
                       const Question &question)
    : QObject(card), m_card(card), m_label(label), m_buttons(std::move(buttons)),
      m_question(question)
{
    card->installEventFilter(this);
}

bool CardFitter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_card && event->type() == QEvent::Resize) {
        // A card not laid out yet has no room to speak of; its real size follows.
        const CardRoom room = card_room(m_card->size());
        if (room.button_width > 0 && room.question_width > 0 && room.question_height > 0)
            apply(room);
    }
    return QObject::eventFilter(watched, event);
}

void CardFitter::apply(const CardRoom &room)
{
    const CardFit fit = fit_card(m_question, room);
    if (fit == m_fit)
        return;
    m_fit = fit;
    // Only what differs from the card as built is set, so a card whose texts fit is the card
    // as designed, untouched.
    const QuestionFit &question = fit.question;
    // Moved into or out of its scroll area first: the application's stylesheet gives a label
    // that changes parent the font it had when first polished.
    set_scrolls(question.shown == QuestionShown::Scrolls, room.question_height);
    m_label->ensurePolished();
    if (m_label->font().pixelSize() != question.pixel_size)
        m_label->setFont(theme::font(question.pixel_size, true));
    if (m_label->breaks_words() != question.breaks_words)
        m_label->set_breaks_words(question.breaks_words);
    for (qsizetype i = 0; i < m_buttons.size() && i < 3; ++i) {
        if (m_buttons[i]->fit() != fit.answers[std::size_t(i)])
            m_buttons[i]->set_fit(fit.answers[std::size_t(i)]);
    }
    m_card->layout()->activate();
}

void CardFitter::set_scrolls(bool scrolls, int height)
{
    if (scrolls && !m_scroll) {
        // The question's own room, with a scroll bar always shown; the card shows through.
        m_scroll = new QScrollArea(m_card);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_scroll->setWidgetResizable(true);
        m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_scroll->setFocusPolicy(Qt::NoFocus);
        m_scroll->viewport()->setAutoFillBackground(false);
        delete m_card->layout()->replaceWidget(m_label, m_scroll); // the label's old item
        m_scroll->setWidget(m_label);
        m_label->setAutoFillBackground(false);
        m_scroll->show();
    } else if (!scrolls && m_scroll) {
        m_scroll->takeWidget();
        m_label->setParent(m_card);
        delete m_card->layout()->replaceWidget(m_scroll, m_label); // the scroll area's item
        m_label->show();
        dispose(m_scroll);
        m_scroll = nullptr;
    }
    if (m_scroll)
        m_scroll->setFixedHeight(height);
}
