// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/action_button.h"

#include <QKeyEvent>

void ActionButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // What QPushButton does for a dialog's buttons; outside a dialog it would pass Enter on.
        click();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // A plain button would move the focus to its neighbour in the Tab chain.
        event->ignore();
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

ActionButton *make_button(const theme::ButtonLook &look, const QString &text, QWidget *parent)
{
    auto *button = new ActionButton(text, parent);
    button->setObjectName(look.object_name);
    button->setFont(theme::font(look.font_size, true));
    button->setFixedSize(look.size);
    button->setFocusPolicy(Qt::NoFocus); // a screen makes it a keyboard stop
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(text);
    return button;
}
