// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fitted_card.h"

#include "theme.h"
#include "widgets.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <QToolTip>

AnswerButton::AnswerButton(const QString &letter, const QString &answer, QWidget *parent)
    : QPushButton(literal_button_text(answer_prefix(letter) + answer), parent), m_letter(letter),
      m_answer(answer)
{
}

void AnswerButton::set_fit(const AnswerFit &fit)
{
    m_fit = fit;
    setToolTip(fit.shown == AnswerShown::Shortened ? m_answer : QString());
    update();
}

void AnswerButton::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
}

bool AnswerButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        // The toolkit shows a plain tooltip on one line, as wide as the text.
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), wrapped_tooltip(toolTip(), QToolTip::font()), this);
        return true;
    }
    return QPushButton::event(event);
}

void AnswerButton::paintEvent(QPaintEvent *event)
{
    if (m_fit.shown == AnswerShown::AsDesigned)
        QPushButton::paintEvent(event);
    else
        paint_fitted();
    paint_edge();
}

void AnswerButton::paint_edge()
{
    // Inside the button's own rounded shape, so that it takes no room and moves no text.
    const QColor edge = theme::color(theme::ANSWER_EDGE);
    const QString outcome = property("outcome").toString();
    if (!edge.isValid() || (outcome != u"idle" && outcome != u"muted"))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr qreal half = theme::ANSWER_EDGE_WIDTH / 2.0;
    painter.setPen(QPen(edge, theme::ANSWER_EDGE_WIDTH));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half),
                            theme::ANSWER_RADIUS - half, theme::ANSWER_RADIUS - half);
}

void AnswerButton::paint_fitted()
{
    // The button with only its letter, drawn where and as every answer button draws it; then
    // the answer's lines after it, as one block centred in the button's height.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString prefix = answer_prefix(m_letter);
    option.text = prefix;
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int left = contents.left() + QFontMetrics(font()).horizontalAdvance(prefix);
    const int line_height = answer_line_height(m_fit.pixel_size);
    const int block = line_height * int(m_fit.lines.size());
    int top = contents.top() + (contents.height() - block) / 2;
    painter.setFont(theme::font(m_fit.pixel_size, false));
    for (const QString &line : m_fit.lines) {
        style()->drawItemText(&painter, QRect(left, top, contents.right() + 1 - left, line_height),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, option.palette,
                              isEnabled(), line, QPalette::ButtonText);
        top += line_height;
    }
}

void QuestionLabel::set_breaks_words(bool breaks_words)
{
    m_breaks_words = breaks_words;
    updateGeometry();
    update();
}

int QuestionLabel::heightForWidth(int width) const
{
    if (!m_breaks_words)
        return QLabel::heightForWidth(width);
    const QMargins margins = contentsMargins();
    QTextLayout layout(text(), font());
    return lay_out_breaking_words(layout, width - margins.left() - margins.right(),
                                  Qt::AlignHCenter) +
           margins.top() + margins.bottom();
}

QSize QuestionLabel::minimumSizeHint() const
{
    // Any width will do once words may break; the height follows the width.
    if (!m_breaks_words)
        return QLabel::minimumSizeHint();
    return {0, fontMetrics().height()};
}

void QuestionLabel::paintEvent(QPaintEvent *event)
{
    if (!m_breaks_words) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect();
    QTextLayout layout(text(), font());
    lay_out_breaking_words(layout, area.width(), Qt::AlignHCenter);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, area.topLeft());
}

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
