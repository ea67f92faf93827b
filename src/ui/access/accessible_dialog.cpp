// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/accessible_dialog.h"

#include "access/accessibility.h"

#include <QWidget>

// Sets the dialog role once, when the interface is made; focus and modality are read from the
// widget at each query.
AccessibleDialog::AccessibleDialog(QWidget *dialog) : QAccessibleWidget(dialog, QAccessible::Dialog)
{
}

QAccessible::State AccessibleDialog::state() const
{
    QAccessible::State state = with_focus(QAccessibleWidget::state(), widget());
    state.modal = widget()->isModal();
    return state;
}
