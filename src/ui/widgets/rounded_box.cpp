// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/rounded_box.h"

#include <QPainter>

// Paints a rounded rectangle in colours looked up at each paint, so after a change of contrast a
// repaint is enough. A border takes its room from inside the widget's rectangle; the outer size
// stays the same.
RoundedBox::RoundedBox(theme::Color fill, int radius, std::optional<theme::Color> border,
                       int border_width, QWidget *parent)
    : QWidget(parent), m_fill(fill), m_border(border), m_radius(radius),
      m_border_width(border_width)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void RoundedBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect());
    const QColor fill = this->fill();
    const QColor border = this->border();
    // A width alone is not enough: a palette colour may be marked as not drawn in the current
    // variant, and the fill then covers the full outline.
    if (m_border_width > 0 && border.isValid()) {
        // Border as the ring between the outline and the inset fill, so it stays crisp.
        painter.setPen(Qt::NoPen);
        painter.setBrush(border);
        painter.drawRoundedRect(outer, m_radius, m_radius);
        const qreal inset = m_border_width;
        // Keeps both curves parallel: radius 12 with a border of 2 gives 10 inside, while radius 1
        // with a border of 3 gives 0, not -2.
        const qreal inner_radius = qMax<qreal>(0, m_radius - inset);
        painter.setBrush(fill);
        painter.drawRoundedRect(outer.adjusted(inset, inset, -inset, -inset), inner_radius,
                                inner_radius);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(outer, m_radius, m_radius);
    }
}
