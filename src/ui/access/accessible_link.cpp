// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/accessible_link.h"

#include "access/accessibility.h"
#include "access/activatable.h"

#include <QLabel>

// Keeps Qt's answers for the widget and adds what a link needs: the focus flags, a fallback name
// and a press action.
AccessibleLink::AccessibleLink(QWidget *link) : QAccessibleWidget(link, QAccessible::Link) {}

QAccessible::State AccessibleLink::state() const
{
    return with_focus(QAccessibleWidget::state(), widget());
}

QString AccessibleLink::text(QAccessible::Text kind) const
{
    const QString text = QAccessibleWidget::text(kind);
    // A name set on the widget wins; the label's text stands in only for an empty one.
    if (kind == QAccessible::Name && text.isEmpty()) {
        if (const auto *label = qobject_cast<const QLabel *>(object()))
            return label->text();
    }
    return text;
}

QStringList AccessibleLink::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleLink::doAction(const QString &action)
{
    // Null when the widget is no Activatable; a press then goes to Qt's own handling, like other
    // actions.
    auto *activatable = dynamic_cast<Activatable *>(object());
    if (action == pressAction() && activatable)
        activatable->activate();
    else
        QAccessibleWidget::doAction(action);
}
