// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/question_label.h"

#include "screens/text_fit.h"

#include <QPainter>
#include <QTextLayout>
void QuestionLabel::set_breaks_words(bool breaks_words)
{
    m_breaks_words = breaks_words;
    // The flag changes both heightForWidth() and minimumSizeHint(), so the layout has to ask for
    // them again. The repaint is asked for separately because the lines can break differently
    // while the size stays the same.
    updateGeometry();
    update();
}

int QuestionLabel::heightForWidth(int width) const
{
    if (!m_breaks_words)
        return QLabel::heightForWidth(width);
    const QMargins margins = contentsMargins();
    QTextLayout layout(text(), font());
    // Uses the same layout call and the same inner width as paintEvent(), so the height reserved
    // here is the height the drawn lines need.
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
    // The lines exist only after this call; draw() on a layout without lines would paint nothing.
    lay_out_breaking_words(layout, area.width(), Qt::AlignHCenter);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, area.topLeft());
}
