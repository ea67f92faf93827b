// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/accessible_item.h"

// Presents the container as a leaf: the child queries agree that there is none, whether asked by
// count, index, interface or position.
AccessibleItem::AccessibleItem(QWidget *item) : QAccessibleWidget(item, QAccessible::StaticText) {}

int AccessibleItem::childCount() const
{
    return 0;
}

QAccessibleInterface *AccessibleItem::child(int) const
{
    return nullptr;
}

int AccessibleItem::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *AccessibleItem::childAt(int, int) const
{
    return nullptr;
}
