// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/announce.h"

#include "access/qt_compat.h"

#include <QLabel>

void announce(QLabel *label, const QString &words, bool focus_must_move)
{
    label->setAccessibleName(words);
    if (!focus_must_move && qt_compat::announce(label, words))
        return;
    // Screen readers read what takes the focus; an alert or a label's new name they pass over.
    // Tab focus only, so no click focuses the label.
    label->setFocusPolicy(Qt::TabFocus);
    label->setFocus(Qt::OtherFocusReason);
}
