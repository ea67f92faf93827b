// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/accessible_group.h"

#include "access/accessibility.h"

// Fixes the section role at construction and adds the focus flags to Qt's own state at each query.
AccessibleGroup::AccessibleGroup(QWidget *group) : QAccessibleWidget(group, QAccessible::Section) {}

QAccessible::State AccessibleGroup::state() const
{
    return with_focus(QAccessibleWidget::state(), widget());
}
