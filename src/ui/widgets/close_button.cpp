// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/close_button.h"

#include "widgets/theme.h"

#include <QPainter>

// Paints a white cross by hand, over a darker square while the pointer is on the button. The hover
// attribute set here makes entering and leaving repaint it, which the pointer test in the painting
// relies on.
CloseButton::CloseButton(int side, QWidget *parent) : QAbstractButton(parent)
{
    setFixedSize(side, side);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(QStringLiteral("Close"));
    setAccessibleDescription(QStringLiteral("Closes this message and goes on with the training"));
}

void CloseButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (underMouse())
        painter.fillRect(rect(), theme::color(theme::TEAL_DARK));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme::color(theme::WHITE), 2));
    // A side of 32 leaves a cross of 10 by 10; the side must exceed 22 for any to remain.
    const QRectF cross = QRectF(rect()).adjusted(11, 11, -11, -11);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.bottomLeft(), cross.topRight());
}
