// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/link_label.h"
#include "access/accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(parent)
{
    // Marked before its text is set: setting it may already make its accessible interface.
    make_accessible_link(this);
    setTextFormat(Qt::PlainText);
    setText(text);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::activate()
{
    Q_EMIT activated();
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        Q_EMIT activated();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        Q_EMIT activated();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

bool LinkLabel::event(QEvent *event)
{
    // A label that can take the focus makes itself a rich-text document as it is polished: a
    // few million instructions before the first frame, for a text this one draws plainly.
    if (event->type() == QEvent::Polish)
        return QFrame::event(event);
    return QLabel::event(event);
}

void LinkLabel::paintEvent(QPaintEvent *)
{
    // A label that takes the focus lays its text out in a rich-text document, which sets it a
    // pixel higher than a plain label draws it; drawn here as a plain label draws its text.
    QPainter painter(this);
    const int direction =
        layoutDirection() == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, contentsRect(),
                          int(QStyle::visualAlignment(layoutDirection(), alignment())) | direction,
                          palette(), isEnabled(), text(), foregroundRole());
}
