// SPDX-FileCopyrightText: 2026 TALUVE online Academy
// SPDX-License-Identifier: GPL-3.0-or-later

// A container of labels read as one static text ("Score, 35"), without children: its labels
// are covered by its name and not listed on their own.
#pragma once

#include <QAccessibleWidget>

class AccessibleItem : public QAccessibleWidget {
  public:
    explicit AccessibleItem(QWidget *item);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
};
