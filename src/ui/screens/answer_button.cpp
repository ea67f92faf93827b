// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/answer_button.h"

#include "widgets/labels.h"
#include "widgets/theme.h"
#include "widgets/tooltip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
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
